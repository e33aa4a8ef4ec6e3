/*
 * Checks that recorded answers survive a trip through CSV unchanged and that a faulty file is
 * refused as a whole. The round trip plays two tests with the real drill into one store, exports
 * them, imports the bytes into a second store and compares the exports, the boxes and the number
 * of blanks. Another test pins the format of a row byte for byte. A table of faulty bodies then
 * checks the line number in the message and that the store stays empty.
 */
#include "history/history_csv.h"

#include "bank/bank.h"
#include "drill/drill.h"
#include "tests/drill/fake_view.h"
#include "tests/history/record_probe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using history::HistoryStore;

using history::builtInTemplate;

// EXPECT instead of ASSERT, because a function that returns a value cannot use ASSERT; after a
// failure the caller gets an empty array. The streamed error() is evaluated only when the check
// fails.
QByteArray exported(const HistoryStore& store)
{
    const auto out = history::exportCsv(store);
    EXPECT_TRUE(out) << out.error().message;
    return out ? *out : QByteArray();
}

class HistoryCsvTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Two tests through the real drill, with answers full of CSV's own characters.
    void recordTests(HistoryStore& store)
    {
        fixtures::FakeView view;
        // A fixed seed, so that a failure can be repeated.
        bank::RandomEngine engine{11};
        drill::Drill drill(bank::sentenceBank(), engine, view, &store);
        // One entry per hazard: nothing at all, the separator, the quote character, a line break
        // inside a field, and text outside ASCII.
        const std::string typed[] = {"", "a, b", "say \"in\"", "line\r\nbreak",
                                     "caf\xc3\xa9 \xe4\xb8\xad"};
        for (int scheme = 1; scheme <= 2; ++scheme) {
            drill.chooseScheme(scheme);
            drill.newTest();
            for (int k = 0; k < 20; ++k) {
                drill.nextQuestion();
                // Leaves questions 6 and 13 unanswered. They still count towards the 40 rows,
                // while question 19, the last, is answered, so neither test ends on an open
                // question.
                if (k % 7 == 6) continue;  // skipped
                // Every third question is answered correctly, the others with an entry of typed.
                // The line break, typed[3], is due at k = 3, 8, 13 and 18, but 3 and 18 are
                // correct answers and 13 is skipped, so it goes in once per test, at k = 8.
                view.question = k % 3 == 0 ? drill.fields().CurrentAnswer : typed[k % 5];
                drill.answer();
            }
        }
    }

    QTemporaryDir folder;
};

TEST_F(HistoryCsvTest, ExportImportExportIsIdentical)
{
    HistoryStore original(folder.filePath(QStringLiteral("a.sqlite")));
    ASSERT_EQ(original.open(), std::nullopt);
    recordTests(original);
    const auto first = exported(original);
    ASSERT_EQ(first.count("\r\n"), 1 + 40 + 2);  // header, rows, the typed line breaks

    HistoryStore moved(folder.filePath(QStringLiteral("b.sqlite")));
    ASSERT_EQ(moved.open(), std::nullopt);
    const auto added = history::importCsv(moved, first, builtInTemplate);
    ASSERT_TRUE(added) << added.error().message;
    EXPECT_EQ(*added, 40);
    EXPECT_EQ(exported(moved), first);

    // Rows already there are skipped.
    const auto again = history::importCsv(moved, first, builtInTemplate);
    // Importing the same bytes twice must be harmless: no row is added and the export stays the
    // same.
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0);
    EXPECT_EQ(exported(moved), first);

    // The boxes come out as the drill left them.
    EXPECT_EQ(fixtures::boxesByTemplate(moved, drill::kBuiltInBankName),
              fixtures::boxesByTemplate(original, drill::kBuiltInBankName));
    // The CSV has no column for blanks, so the import has to work them out from the other columns;
    // the count shows that none is lost or doubled.
    EXPECT_EQ(fixtures::RecordProbe(moved.path())
                  .value(QStringLiteral("SELECT count(*) FROM blank"))
                  .toInt(),
              fixtures::RecordProbe(original.path())
                  .value(QStringLiteral("SELECT count(*) FROM blank"))
                  .toInt());
}

TEST(HistoryCsv, WritesRfc4180Rows)
{
    history::HistoryRow row;
    row.test = 3;
    row.startedUtc = 1797956405;  // 2026-12-22T16:20:05Z
    row.kind = drill::TestKind::Practice;
    row.bank = QStringLiteral("built-in");
    row.scheme = 2;
    row.position = 7;
    row.templateIndex = 41;
    row.question = QStringLiteral("Meet me ___ noon, \"sharp\".");
    row.answer = QStringLiteral("Meet me at noon, \"sharp\".");
    // A bare \n, not \r\n: the field must be quoted for it, and the break kept as typed.
    row.typed = QStringLiteral("line\nbreak");
    row.outcome = drill::Outcome::NoAnswer;
    // Written as seconds with three decimals, so 4050 becomes 4.050 and reads back as 4050.
    row.milliseconds = 4050;
    QByteArray out = history::csvHeaderLine();
    history::appendCsvRow(out, row);
    EXPECT_EQ(
        out.toStdString(),
        "test,started,kind,bank,scheme,position,template,question,answer,typed,outcome,"
        "seconds\r\n"
        "3,2026-12-22T16:20:05Z,practice,built-in,2,7,41,\"Meet me ___ noon, \"\"sharp\"\".\","
        "\"Meet me at noon, \"\"sharp\"\".\",\"line\nbreak\",no answer,4.050\r\n");
    const auto back = history::readHistoryCsv(out);
    ASSERT_TRUE(back) << back.error().message;
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ(back->at(0).typed, row.typed);
    EXPECT_EQ(back->at(0).startedUtc, row.startedUtc);
    EXPECT_EQ(back->at(0).milliseconds, 4050);
}

struct Malformed {
    const char* name;
    std::string body;  // after a good header
    int line;
};

class MalformedCsv : public ::testing::TestWithParam<Malformed> {};

// Holds position 1 of test 1. The faulty rows use position 2 of the same test, except where the
// position itself is the fault; PositionTwice simply repeats this row.
const std::string kGood =
    "1,2026-12-22T16:20:05Z,test,built-in,1,1,5,Q ___.,Q in.,Q in.,correct,1.5\r\n";

TEST_P(MalformedCsv, IsRefusedWithTheLineOfItsFirstFault)
{
    const auto bytes = QByteArray::fromStdString(std::string(history::kCsvHeader) + "\r\n" + kGood +
                                                 GetParam().body);
    const auto reading = history::readHistoryCsv(bytes);
    ASSERT_FALSE(reading);
    const auto& message = reading.error().message;
    EXPECT_TRUE(message.starts_with("line " + std::to_string(GetParam().line) + ":")) << message;

    QTemporaryDir folder;
    HistoryStore store(folder.filePath(QStringLiteral("r.sqlite")));
    ASSERT_EQ(store.open(), std::nullopt);
    // The import must fail with the same message as plain reading, and before it stores anything.
    const auto added = history::importCsv(store, bytes, builtInTemplate);
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().message, message);
    EXPECT_FALSE(store.testForReview());  // not even the good row went in
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedCsv,
    ::testing::Values(
        Malformed{"TooFewFields", "1,2026-12-22T16:20:05Z,test\r\n", 3},
        Malformed{"BadTime", "1,2026-12-22 16:20:05,test,built-in,1,2,5,Q,A,T,correct,1\r\n", 3},
        Malformed{"LocalTime", "1,2026-12-22T16:20:05+01:00,test,built-in,1,2,5,Q,A,T,false,1\r\n",
                  3},
        Malformed{"BadKind", "1,2026-12-22T16:20:05Z,exam,built-in,1,2,5,Q,A,T,correct,1\r\n", 3},
        Malformed{"BadScheme", "1,2026-12-22T16:20:05Z,test,built-in,4,2,5,Q,A,T,correct,1\r\n", 3},
        Malformed{"BadOutcome", "1,2026-12-22T16:20:05Z,test,built-in,1,2,5,Q,A,T,right,1\r\n", 3},
        Malformed{"BadSeconds", "1,2026-12-22T16:20:05Z,test,built-in,1,2,5,Q,A,T,false,-1\r\n", 3},
        Malformed{"PositionZero", "1,2026-12-22T16:20:05Z,test,built-in,1,0,5,Q,A,T,false,1\r\n",
                  3},
        Malformed{"PositionTwice", kGood, 3},
        Malformed{"TestDisagrees",
                  "1,2026-12-22T16:20:05Z,practice,built-in,1,2,5,Q,A,T,false,1\r\n", 3},
        Malformed{"UnclosedQuote",
                  "1,2026-12-22T16:20:05Z,test,built-in,1,2,5,\"Q\r\nA,T,false,1\r\n", 3},
        // A quoted line break counts as a line: the fault after it is on line 4.
        Malformed{"FaultAfterQuotedBreak",
                  "1,2026-12-22T16:20:05Z,test,built-in,1,2,5,\"Q\r\nQ\",A,T,false,1\r\n"
                  "1,2026-12-22T16:20:05Z,test,built-in,1,3,5,Q,A,T,maybe,1\r\n",
                  5},
        Malformed{"NotUtf8", "1,2026-12-22T16:20:05Z,test,built-in,1,2,5,Q\xff,A,T,false,1\r\n",
                  3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryCsvHeader, MustBeExact)
{
    for (const char* bytes : {"", "test,started\r\n",
                              "Test,started,kind,bank,scheme,position,template,"
                              "question,answer,typed,outcome,seconds\r\n"}) {
        const auto reading = history::readHistoryCsv(bytes);
        ASSERT_FALSE(reading) << bytes;
        EXPECT_TRUE(reading.error().message.starts_with("line 1:"));
    }
}

TEST(HistoryCsvImport, RefusesAnUnknownTemplate)
{
    QTemporaryDir folder;
    HistoryStore store(folder.filePath(QStringLiteral("r.sqlite")));
    ASSERT_EQ(store.open(), std::nullopt);
    // The row is well formed, and the index 9999 is a fault only for a bank without such a
    // template, so it takes the lookup passed to importCsv to find it.
    const auto bytes = QByteArray::fromStdString(
        std::string(history::kCsvHeader) + "\r\n" +
        "1,2026-12-22T16:20:05Z,test,built-in,1,1,9999,Q,A,T,correct,1\r\n");
    const auto added = history::importCsv(store, bytes, builtInTemplate);
    ASSERT_FALSE(added);
    // The message has to name the index, or the user could not find the row.
    EXPECT_NE(added.error().message.find("9999"), std::string::npos);
    EXPECT_FALSE(store.testForReview());
}

}  // namespace
