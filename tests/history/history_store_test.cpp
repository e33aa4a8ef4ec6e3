/*
 * Checks the SQLite file that keeps a learner's tests, questions, blanks and boxes. Most tests
 * feed a HistoryStore through open, testStarted and questionCounted, then look at the outcome
 * through the store's own queries and through RecordProbe, which runs SQL on the same file. Older
 * records are imitated by altering a new one with the probe and opening it again. Damaged, full,
 * foreign and forgotten files check what is set aside, kept or begun anew. Two tests start this
 * same program with --record-child as a further writer, so its main must handle that argument.
 */
#include "history/history_store.h"

#include "bank/bank.h"
#include "history/record_file.h"
#include "tests/history/record_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

namespace {

using namespace quorvel;
using drill::Outcome;
using fixtures::fileBytes;
using fixtures::RecordProbe;
using fixtures::writeFile;
using history::HistoryStore;

// Fixed instead of read from the clock, so that offsets such as kNow - 100 or kNow + 60 put
// answers in a known order.
constexpr std::int64_t kNow = 1'800'000'000;

// The announced length stays 20 however many questions a test then counts; the test with two
// windows counts 200 under it and meets no problem.
drill::TestStart aTest(drill::TestKind kind = drill::TestKind::Test)
{
    return {kNow, kind, 20, 1, drill::kBuiltInBankName};
}

// Makes a question whose typed text and blanks fit its outcome: the right sentence, one with "on"
// for "in", or nothing. There is no range check, so templateIndex must exist in the built-in bank;
// makeRecord(300) needs index 300.
drill::CountedQuestion counted(int position, int templateIndex, Outcome outcome,
                               std::int64_t at = kNow)
{
    drill::CountedQuestion question;
    question.position = position;
    question.templateIndex = templateIndex;
    // Boxes are kept by the sentence's text, so this must be the bank's own wording. The question
    // and answer below are the same for all templates.
    question.templateText = std::string(bank::sentenceBank().templates[templateIndex]);
    question.question = "It lies ___ the box.";
    question.answer = "It lies in the box.";
    question.typed = outcome == Outcome::Correct ? question.answer
                     : outcome == Outcome::False ? "It lies on the box."
                                                 : "";
    question.outcome = outcome;
    question.milliseconds = 1500;
    question.countedUtc = at;
    // Expected entry, typed entry, and whether the blank was wrong. Correct and unanswered
    // questions carry no blanks.
    if (outcome == Outcome::False) question.blanks = {{"in", "on", true}};
    return question;
}

// Public members, since the fault makers further down are free functions that call makeRecord on
// the running test.
class HistoryStoreTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Points the standard locations at test folders, so that no learner's real data is
        // touched.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
    }

    // A record holding `questions` counted questions of one test, closed.
    void makeRecord(int questions)
    {
        // The store is local, so its destructor closes the file before the caller reads, cuts or
        // overwrites the bytes.
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest());
        // k serves as position and template index alike. Odd ones are correct and even ones false,
        // so makeRecord(3) holds right, wrong, right.
        for (int k = 1; k <= questions; ++k)
            store.questionCounted(counted(k, k, k % 2 ? Outcome::Correct : Outcome::False));
    }
    qint64 rows(const QString& table, const QString& file = {}) const
    {
        return RecordProbe(file.isEmpty() ? path : file)
            .value(QStringLiteral("SELECT count(*) FROM ") + table)
            .toLongLong();
    }

    QTemporaryDir folder;
    // Must be declared after folder, which its initialiser uses. The Quorvel folder does not exist
    // yet; open has to create it.
    QString path = folder.filePath(QStringLiteral("Quorvel/history.sqlite"));
    QStringList problems;
};

TEST_F(HistoryStoreTest, KeepsTestsQuestionsBlanksAndBoxes)
{
    HistoryStore store(path);
    store.setProblemHandler([this](const QString& message) { problems << message; });
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());  // a test nobody answered leaves no row
    store.testStarted(aTest());
    store.questionCounted(counted(1, 10, Outcome::Correct));
    store.questionCounted(counted(2, 11, Outcome::False));
    store.questionCounted(counted(3, 12, Outcome::NoAnswer));
    store.testStarted(aTest(drill::TestKind::Practice));
    store.questionCounted(counted(1, 11, Outcome::Correct, kNow + 60));
    EXPECT_TRUE(problems.isEmpty());

    // Two answered tests, three questions in the first and one in the second, and a blank for the
    // one false answer.
    EXPECT_EQ(rows(QStringLiteral("test")), 2);
    EXPECT_EQ(rows(QStringLiteral("question")), 4);
    EXPECT_EQ(rows(QStringLiteral("blank")), 1);
    RecordProbe probe(path);
    // Write-ahead logging lets a reader look at the file while another connection writes to it.
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
    EXPECT_EQ(probe.value(QStringLiteral("SELECT typed || '|' || expected FROM blank")).toString(),
              "on|in");

    // Template 10 was right at first sight and goes to box 5. Template 11 fell to box 1 when
    // missed and rose to 2 in the practice test. Template 12, left unanswered, is in box 1.
    const auto boxes = fixtures::boxesByTemplate(store, drill::kBuiltInBankName);
    const auto text = [](int index) { return std::string(bank::sentenceBank().templates[index]); };
    EXPECT_EQ(boxes, (std::map<std::string, int>{{text(10), 5}, {text(11), 2}, {text(12), 1}}));
    EXPECT_TRUE(store.boxes("another bank").empty());

    // The review shows the latest test, here the practice test with its single question.
    const auto review = store.testForReview();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->kind, drill::TestKind::Practice);
    ASSERT_EQ(review->questions.size(), 1u);
    EXPECT_EQ(review->questions[0].templateIndex, 11);
}

TEST_F(HistoryStoreTest, KeepsTheSentencesOfTwoBanksApart)
{
    // A teacher's bank may hold a sentence of the built-in one, word for word.
    const std::string teachers = "Time and place, class 3B 0a1b2c3d";
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    store.questionCounted(counted(1, 10, Outcome::False));
    auto other = aTest();
    other.bank = teachers;
    store.testStarted(other);
    store.questionCounted(counted(1, 10, Outcome::Correct));
    store.questionCounted(counted(2, 11, Outcome::NoAnswer));

    const auto text = [](int index) { return std::string(bank::sentenceBank().templates[index]); };
    // Template 10 was missed in one bank and right in the other. Were the boxes kept by text
    // alone, the two answers would move one shared box and neither result would come out as
    // expected.
    EXPECT_EQ(fixtures::boxesByTemplate(store, drill::kBuiltInBankName),
              (std::map<std::string, int>{{text(10), 1}}));
    EXPECT_EQ(fixtures::boxesByTemplate(store, teachers),
              (std::map<std::string, int>{{text(10), 5}, {text(11), 1}}));

    std::vector<QString> banks;
    // The callback runs once per row, and the rows arrive in the order in which they were counted.
    ASSERT_TRUE(store.exportRows([&banks](const auto& row) { banks.push_back(row.bank); }));
    EXPECT_EQ(banks,
              (std::vector<QString>{QStringLiteral("built-in"), QString::fromStdString(teachers),
                                    QString::fromStdString(teachers)}));
}

// A false answer whose blanks held these entries where these were expected.
drill::CountedQuestion falseAnswer(int position,
                                   std::vector<std::pair<std::string, std::string>> blanks)
{
    // The position also serves as template index and as seconds after kNow, so a higher position
    // means a later answer. The order of equally frequent slips depends on this.
    auto question = counted(position, position, Outcome::False, kNow + position);
    // Drops the in/on blank that counted puts into a false answer, which would otherwise add a
    // slip to each count.
    question.blanks.clear();
    for (const auto& [expected, typed] : blanks)
        question.blanks.push_back({expected, typed, expected != typed});
    return question;
}

TEST_F(HistoryStoreTest, ConfusionsAreTheLearnersOwnSlipsMostFrequentFirst)
{
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    store.questionCounted(falseAnswer(1, {{"in", "by"}, {"to", "for"}}));
    // Capitals must not matter, so this adds to "at" where "in" was expected. The second blank,
    // "in" for "at", is the opposite slip and must not be counted for "in".
    store.questionCounted(falseAnswer(2, {{"In", "At"}, {"at", "in"}}));
    store.questionCounted(falseAnswer(3, {{"in", " at "}, {"in", "in"}}));
    // A gap left as it was and one that was erased both count as empty.
    store.questionCounted(falseAnswer(4, {{"in", "___"}, {"in", ""}}));
    // Brings "at" to three, after answers 2 and 3. Its "on" dates from kNow + 5 and the "by" of
    // answer 1 from kNow + 1, which settles the order of the two that occurred once.
    store.questionCounted(falseAnswer(5, {{"in", "on"}, {"in", "at"}}));
    // The same slip on another bank is that bank's.
    store.testStarted({kNow, drill::TestKind::Test, 20, 1, "my bank"});
    // Were the banks mixed, these two would lift "by" from one to three in the built-in list,
    // ahead of "on".
    store.questionCounted(falseAnswer(1, {{"in", "by"}, {"in", "by"}}));

    // "at" three times (case and spaces aside), then "on" and "by" once,
    // the later one first; empty blanks and the right entry are no slips.
    EXPECT_EQ(store.confusions(drill::kBuiltInBankName, "in"),
              (std::vector<std::string>{"at", "on", "by"}));
    EXPECT_EQ(store.confusions(drill::kBuiltInBankName, "to"), std::vector<std::string>{"for"});
    EXPECT_EQ(store.confusions("my bank", "in"), std::vector<std::string>{"by"});
    EXPECT_TRUE(store.confusions(drill::kBuiltInBankName, "over").empty());
}

// Each of a test's marks is set once any question of it was counted so.
TEST_F(HistoryStoreTest, ATestIsMarkedOnceAQuestionOfItWasChosenOrForgiven)
{
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    struct Marks {
        bool chosen;
        bool forgiven;
    };
    // No mark at all, chosen by the middle question alone, both marks with one of them from a
    // single question, and forgiven by the last question. The second test shows that a later
    // unmarked question does not clear a mark.
    const Marks tests[][3] = {{{false, false}, {false, false}, {false, false}},
                              {{false, false}, {true, false}, {false, false}},
                              {{true, false}, {true, true}, {true, false}},
                              {{false, false}, {false, false}, {false, true}}};
    for (const auto& test : tests) {
        store.testStarted(aTest());
        for (int k = 0; k < 3; ++k) {
            auto question = counted(k + 1, k + 1, Outcome::Correct);
            question.chosen = test[k].chosen;
            question.forgiven = test[k].forgiven;
            store.questionCounted(question);
        }
    }
    RecordProbe probe(path);
    // The inner SELECT puts the tests in order of id before their marks are joined, so digit n
    // belongs to test n.
    const auto marks = [&probe](const char* column) {
        return probe
            .value(QStringLiteral(
                       "SELECT group_concat(%1, ',') FROM (SELECT %1 FROM test ORDER BY id)")
                       .arg(QLatin1String(column)))
            .toString();
    };
    EXPECT_EQ(marks("chosen"), QStringLiteral("0,1,1,0"));
    EXPECT_EQ(marks("forgiven"), QStringLiteral("0,0,1,1"));
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // Both kinds can be counted apart.
    EXPECT_EQ(probe
                  .value(QStringLiteral("SELECT count(*) FROM question q JOIN test t"
                                        " ON t.id = q.test_id WHERE t.chosen = 1"))
                  .toInt(),
              6);
}

// A record written before tests could be forgiven gains the column, keeps
// every row, and stays readable by the program that wrote it.
TEST_F(HistoryStoreTest, AnOlderRecordGainsTheForgivenColumn)
{
    {
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest());
        store.questionCounted(counted(1, 4, Outcome::False));
    }
    {
        RecordProbe probe(path);
        // Removing the column from a new record imitates an older one. The store above is closed
        // by then, as its block has ended.
        ASSERT_TRUE(probe.exec(QStringLiteral("ALTER TABLE test DROP COLUMN forgiven")));
        // Makes sure the column is really gone; otherwise the rest would pass without anything
        // having been upgraded.
        ASSERT_EQ(probe
                      .value(QStringLiteral("SELECT count(*) FROM pragma_table_info('test')"
                                            " WHERE name = 'forgiven'"))
                      .toInt(),
                  0);
    }
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    auto question = counted(1, 5, Outcome::Correct);
    question.forgiven = true;
    store.questionCounted(question);
    RecordProbe probe(path);
    // The version stays at 1 although a column was added. A higher number would make the earlier
    // program take the record for one of a newer version.
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // The old test gets 0 for a mark it could not have had, and the new one carries its own.
    EXPECT_EQ(probe
                  .value(QStringLiteral("SELECT group_concat(forgiven, ',') FROM"
                                        " (SELECT forgiven FROM test ORDER BY id)"))
                  .toString(),
              QStringLiteral("0,1"));
    EXPECT_EQ(probe.value(QStringLiteral("SELECT count(*) FROM question")).toInt(), 2);
}

// A record from before listening tests allows no such kind: opening it
// widens the test table in place and keeps every test, question and blank.
TEST_F(HistoryStoreTest, AnOlderRecordTakesListeningTests)
{
    {
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest());
        store.questionCounted(counted(1, 4, Outcome::False));
        store.testStarted(aTest(drill::TestKind::Practice));
        store.questionCounted(counted(1, 4, Outcome::Correct));
    }
    {
        // The test table as records before listening tests made it.
        RecordProbe probe(path);
        // SQLite cannot change a CHECK in place, so the table is copied, dropped and renamed.
        // Foreign keys are off meanwhile, as dropping test would otherwise touch the questions
        // that refer to it. The index goes with the dropped table and has to be made again.
        for (const auto* statement :
             {"PRAGMA foreign_keys = OFF",
              "CREATE TABLE old_test(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
              " kind TEXT NOT NULL CHECK(kind IN ('test','practice')), length INTEGER NOT NULL,"
              " scheme INTEGER NOT NULL CHECK(scheme BETWEEN 1 AND 3), bank TEXT NOT NULL,"
              " chosen INTEGER NOT NULL DEFAULT 0 CHECK(chosen IN (0, 1)),"
              " forgiven INTEGER NOT NULL DEFAULT 0 CHECK(forgiven IN (0, 1)))",
              "INSERT INTO old_test SELECT id, started, kind, length, scheme, bank, chosen,"
              " forgiven FROM test",
              "DROP TABLE test", "ALTER TABLE old_test RENAME TO test",
              "CREATE INDEX test_identity ON test(started, kind, bank, scheme)"})
            ASSERT_TRUE(probe.exec(QString::fromLatin1(statement))) << statement;
        // Proves that the imitation refuses the new kind, so that the listening test stored below
        // can only be due to open having widened the table.
        EXPECT_FALSE(
            probe.exec(QStringLiteral("INSERT INTO test(started, kind, length, scheme, bank) "
                                      "VALUES(1, 'listening', 1, 1, 'x')")));
    }
    {
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest(drill::TestKind::Listening));
        store.questionCounted(counted(1, 7, Outcome::Correct));
        const auto reviewed = store.testForReview();
        ASSERT_TRUE(reviewed);
        EXPECT_EQ(reviewed->kind, drill::TestKind::Listening);
    }
    RecordProbe probe(path);
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // The ids decide the order, so the two old tests come first with their kinds unchanged.
    EXPECT_EQ(probe
                  .value(QStringLiteral("SELECT group_concat(kind, ',') FROM"
                                        " (SELECT kind FROM test ORDER BY id)"))
                  .toString(),
              QStringLiteral("test,practice,listening"));
    EXPECT_EQ(rows(QStringLiteral("question")), 3);
    EXPECT_EQ(rows(QStringLiteral("blank")), 1);
    EXPECT_EQ(rows(QStringLiteral("pragma_foreign_key_check")), 0);
    // Rebuilding a table loses its indexes, so the upgrade has to create this one again.
    EXPECT_EQ(rows(QStringLiteral("sqlite_master WHERE name = 'test_identity'")), 1);
    // The questions still belong to their tests.
    EXPECT_EQ(probe
                  .value(QStringLiteral("SELECT group_concat(q.test_id || t.kind, ',') FROM"
                                        " question q JOIN test t ON t.id = q.test_id"))
                  .toString(),
              QStringLiteral("1test,2practice,3listening"));
}

// A sentence answered twice keeps both tries; right at the second try it
// counts as correct but stays in its box, also when the boxes are replayed.
// A record from before second tries gains the column and keeps its rows.
TEST_F(HistoryStoreTest, SecondTriesAreKeptAndLeaveTheBox)
{
    {
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest());
        // Both are dated before kNow, so the answers of the second test are the later ones, also
        // when the boxes are replayed by time.
        store.questionCounted(counted(1, 4, Outcome::False, kNow - 100));    // box 1
        store.questionCounted(counted(2, 5, Outcome::Correct, kNow - 100));  // box 5
    }
    {
        RecordProbe probe(path);
        // Takes away the column for the first try, as in a record that knew no second tries.
        ASSERT_TRUE(probe.exec(QStringLiteral("ALTER TABLE question DROP COLUMN first_typed")));
    }
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    auto retried = counted(1, 4, Outcome::Correct);
    retried.firstTyped = "It lies on the box.";
    store.questionCounted(retried);
    auto rightOnce = counted(2, 6, Outcome::Correct);
    store.questionCounted(rightOnce);
    auto retriedNew = counted(3, 7, Outcome::Correct);
    retriedNew.firstTyped = "It lies at the box.";
    store.questionCounted(retriedNew);
    // Template 5 was in box 5. Wrong at both tries is an ordinary miss, so it falls to box 1
    // instead of keeping its place.
    auto retriedWrong = counted(4, 5, Outcome::False);
    retriedWrong.firstTyped = "It lies at the box.";
    store.questionCounted(retriedWrong);

    // Reads the box straight from the table. The text is pasted into the SQL, so an apostrophe in
    // the sentence has to be doubled.
    const auto boxOf = [this](int templateIndex) {
        RecordProbe probe(path);
        const auto text =
            QString::fromStdString(std::string(bank::sentenceBank().templates[templateIndex]));
        return probe
            .value(QStringLiteral("SELECT box FROM sentence WHERE text = '%1'")
                       .arg(QString(text).replace(u'\'', QStringLiteral("''"))))
            .toInt();
    };
    const auto expectBoxes = [&] {
        EXPECT_EQ(boxOf(4), 1);  // missed, then right at the second try: stays
        EXPECT_EQ(boxOf(6), 5);  // right at once: to the top
        EXPECT_EQ(boxOf(7), 1);  // new and right only at the second try
        EXPECT_EQ(boxOf(5), 1);  // wrong at both tries
    };
    // Checked here for the boxes as the answers moved them, and again at the end for the boxes an
    // import works out.
    expectBoxes();
    {
        RecordProbe probe(path);
        // group_concat passes over NULL, so ifnull puts a dash where there was no first try. The
        // two old rows come first, then the four new ones, of which the second was right at once.
        EXPECT_EQ(
            probe
                .value(QStringLiteral("SELECT group_concat(ifnull(first_typed, '-'), '|')"
                                      " FROM (SELECT first_typed FROM question"
                                      " ORDER BY test_id, position)"))
                .toString(),
            QStringLiteral("-|-|It lies on the box.|-|It lies at the box.|It lies at the box."));
        // The first try has a column of its own; typed holds the second.
        EXPECT_EQ(probe
                      .value(QStringLiteral("SELECT typed FROM question WHERE first_typed ="
                                            " 'It lies on the box.'"))
                      .toString(),
                  QStringLiteral("It lies in the box."));
        // Three of the four are correct, as the two that were right at the second try count in
        // full.
        EXPECT_EQ(probe
                      .value(QStringLiteral("SELECT correct FROM test_tally ORDER BY test_id"
                                            " DESC LIMIT 1"))
                      .toInt(),
                  3);
    }
    // An import replays the boxes from the questions: they come out the same.
    {
        RecordProbe probe(path);
        // No sentence here belongs in box 3, so the expected boxes can come back only if the
        // import works them out afresh.
        ASSERT_TRUE(probe.exec(QStringLiteral("UPDATE sentence SET box = 3")));
    }
    // An import without rows still replays the boxes. The lookup for templates has nothing to
    // resolve and may return nothing.
    const auto imported =
        store.importRows({}, [](const QString&, int) { return std::optional<std::string>(); });
    ASSERT_TRUE(imported.has_value());
    expectBoxes();
}

// A hinted question is marked; right after a hint it counts as correct but
// leaves the sentence in its box, also when the boxes are replayed. A record
// from before hints gains the column, its questions unhinted.
TEST_F(HistoryStoreTest, HintedQuestionsAreMarkedAndLeaveTheBox)
{
    {
        HistoryStore store(path);
        ASSERT_EQ(store.open(), std::nullopt);
        store.testStarted(aTest());
        store.questionCounted(counted(1, 4, Outcome::False, kNow - 100));    // box 1
        store.questionCounted(counted(2, 5, Outcome::Correct, kNow - 100));  // box 5
    }
    {
        RecordProbe probe(path);
        // Takes away the column for hints, as in a record made before there were any.
        ASSERT_TRUE(probe.exec(QStringLiteral("ALTER TABLE question DROP COLUMN hinted")));
    }
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    const struct {
        int templateIndex;
        Outcome outcome;
        bool hinted;
    } questions[] = {
        {4, Outcome::Correct, true},   // missed before: stays in box 1
        {5, Outcome::Correct, true},   // in the top box: stays there
        {6, Outcome::Correct, true},   // new: box 1, not the top
        {7, Outcome::Correct, false},  // new, no hint: the top
        {8, Outcome::False, true},     // hinted and still wrong: box 1
    };
    int position = 0;
    for (const auto& q : questions) {
        auto question = counted(++position, q.templateIndex, q.outcome);
        question.hinted = q.hinted;
        store.questionCounted(question);
    }
    // Joins the boxes of templates 4 to 8 into one string, so that a single comparison shows all
    // five.
    const auto boxes = [this] {
        RecordProbe probe(path);
        QStringList found;
        for (const int templateIndex : {4, 5, 6, 7, 8}) {
            const auto text =
                QString::fromStdString(std::string(bank::sentenceBank().templates[templateIndex]));
            found << probe
                         .value(QStringLiteral("SELECT box FROM sentence WHERE text = '%1'")
                                    .arg(QString(text).replace(u'\'', QStringLiteral("''"))))
                         .toString();
        }
        return found.join(u',');
    };
    EXPECT_EQ(boxes(), QStringLiteral("1,5,1,5,1"));
    {
        RecordProbe probe(path);
        // The first two zeros are the questions from before the column existed; the other five
        // follow the table above.
        EXPECT_EQ(probe
                      .value(QStringLiteral("SELECT group_concat(hinted, ',') FROM"
                                            " (SELECT hinted FROM question ORDER BY id)"))
                      .toString(),
                  QStringLiteral("0,0,1,1,1,0,1"));
        // The four correct answers count in full, three of them hinted; a hint holds back the box
        // but not the tally.
        EXPECT_EQ(probe
                      .value(QStringLiteral("SELECT correct FROM test_tally ORDER BY test_id"
                                            " DESC LIMIT 1"))
                      .toInt(),
                  4);
        // Box 3 is wrong for all of these sentences, so the last check can pass only through a
        // real replay.
        ASSERT_TRUE(probe.exec(QStringLiteral("UPDATE sentence SET box = 3")));
    }
    const auto imported =
        store.importRows({}, [](const QString&, int) { return std::optional<std::string>(); });
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(boxes(), QStringLiteral("1,5,1,5,1"));
}

TEST_F(HistoryStoreTest, ReviewFallsBackToTheLatestTestOfTheFile)
{
    makeRecord(3);
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());  // running, nothing counted yet
    const auto review = store.testForReview();
    ASSERT_TRUE(review);
    ASSERT_EQ(review->questions.size(), 3u);
    // The second question of makeRecord(3) is an even one and therefore false.
    EXPECT_EQ(review->questions[1].outcome, Outcome::False);
    EXPECT_EQ(review->questions[1].typed, "It lies on the box.");
}

TEST_F(HistoryStoreTest, BadTextStaysData)
{
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    auto question = counted(1, 3, Outcome::False);
    // A quote that would end an SQL literal, a statement after it, control characters and text
    // outside ASCII. It comes back whole only if the store passes it to SQLite as a value and not
    // as part of the statement.
    question.typed = "x'); DROP TABLE question; --\"\n\t\xe4\xb8\xad";
    store.questionCounted(question);
    const auto review = store.testForReview();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->questions[0].typed.toStdString(), question.typed);
}

TEST_F(HistoryStoreTest, TwoWindowsOnOneFileBothRecord)
{
    // Each window is a process of its own: within one process, closing any
    // descriptor of the file would drop the locks SQLite holds on it.
    HistoryStore store(path);
    store.setProblemHandler([this](const QString& message) { problems << message; });
    ASSERT_EQ(store.open(), std::nullopt);
    store.testStarted(aTest());
    // Counted before the other windows start, so they open a record that already has content.
    for (int k = 1; k <= 20; ++k)
        store.questionCounted(counted(k, k, Outcome::Correct));
    // Two more windows write at the same time; the busy timeout lets all through.
    QProcess windows[2];
    for (auto& window : windows) {
        // The same program, told by the argument to record into this file.
        window.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--record-child"), path});
        ASSERT_TRUE(window.waitForStarted());
    }
    store.testStarted(aTest());
    // Runs while both children are writing, so the three compete for the one write lock SQLite
    // grants at a time.
    for (int k = 1; k <= 200; ++k)
        store.questionCounted(counted(k, k, Outcome::NoAnswer));
    for (auto& window : windows) {
        ASSERT_TRUE(window.waitForFinished(60000));
        EXPECT_EQ(window.exitCode(), 0);
        // A child has to end with exit code 0 and nothing on its standard error.
        EXPECT_EQ(window.readAllStandardError().toStdString(), "");
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Two tests from this window and one from each child; 20 + 200 + 2 * 359 makes 938 questions.
    EXPECT_EQ(rows(QStringLiteral("test")), 4);
    EXPECT_EQ(rows(QStringLiteral("question")), 20 + 200 + 2 * 359);
}

TEST_F(HistoryStoreTest, AKilledTestKeepsEveryCountedQuestion)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--record-child"), path});
    ASSERT_TRUE(child.waitForStarted());
    int reported = 0;
    // The child prints a number per line as it counts. The loop ends at 120, or when ten seconds
    // bring nothing or the child has ended, which the next ASSERT then reports.
    while (reported < 120 && child.waitForReadyRead(10000)) {
        // Only whole lines are read, so a number that has arrived in part is not mistaken for a
        // smaller one.
        while (child.canReadLine())
            reported = child.readLine().trimmed().toInt();
    }
    ASSERT_GE(reported, 120);
    child.kill();  // SIGKILL, or TerminateProcess on Windows: no clean-up runs
    ASSERT_TRUE(child.waitForFinished(10000));
    // Reads what the child printed between the last look and its end. Without this, reported would
    // be too low and the upper bound below would fail.
    while (child.canReadLine())
        reported = child.readLine().trimmed().toInt();
    // Had the child come to its end, the kill would have interrupted nothing and the test would
    // prove nothing.
    ASSERT_LT(reported, 359) << "the child finished before it was killed";

    RecordProbe probe(path);
    EXPECT_EQ(probe.value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    const auto kept = probe.value(QStringLiteral("SELECT count(*) FROM question")).toInt();
    // Every question reported was committed; at most the one on screen is missing.
    EXPECT_GE(kept, reported);
    // One more than reported is possible, when the kill falls between the commit of a question and
    // the printing of its number.
    EXPECT_LE(kept, reported + 1);
    // The highest position equals the number of rows, so no question is missing in between.
    EXPECT_EQ(probe.value(QStringLiteral("SELECT max(position) FROM question")).toInt(), kept);
}

struct Fault {
    const char* name;
    // Puts the fault in place at path, before a store opens it.
    std::function<void(HistoryStoreTest&, const QString& path)> make;
    // True if the file is to be renamed and a new record begun, false if it must stay as it is and
    // nothing is recorded.
    bool setAside;
    // Words the message must contain, so that the learner is told this fault and not another.
    const char* says;
};

class RecordFaults : public HistoryStoreTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(RecordFaults, TheDrillGoesOnAndNothingEarlierIsLost)
{
    const auto& fault = GetParam();
    // The makers write straight to path and need its folder; folderUnwritable removes it again.
    QDir().mkpath(QFileInfo(path).absolutePath());
    fault.make(*this, path);
    // False for folderUnwritable alone: a path below a plain file does not exist.
    const bool existed = QFileInfo::exists(path);
    const auto before = fileBytes(path);

    HistoryStore store(path);
    const auto message = store.open();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(path))) << message->toStdString();
    EXPECT_TRUE(message->contains(QLatin1String(fault.says))) << message->toStdString();

    // Recording goes on without a word, kept or not.
    store.testStarted(aTest());
    // Called whether or not open could start a record; with a closed store it must simply have no
    // effect.
    store.questionCounted(counted(1, 1, Outcome::Correct));
    const auto asides = QDir(QFileInfo(path).absolutePath())
                            .entryInfoList({QStringLiteral("history.sqlite.damaged-*")},
                                           QDir::AllEntries | QDir::NoDotAndDotDot);
    if (fault.setAside) {
        ASSERT_EQ(asides.size(), 1);
        // The message has to give the new name, or the learner could not find the old file.
        EXPECT_TRUE(message->contains(asides[0].fileName())) << message->toStdString();
        // A folder has no bytes to compare, so the file that folderInItsPlace put into it shows
        // that its content moved along.
        if (asides[0].isDir()) {
            EXPECT_TRUE(QFileInfo::exists(asides[0].filePath() + QStringLiteral("/inside")));
        } else {
            EXPECT_EQ(fileBytes(asides[0].filePath()), before);
        }
        EXPECT_TRUE(store.isOpen());
        // The new record at the old path took the question counted after the fault.
        EXPECT_EQ(rows(QStringLiteral("question")), 1);
    } else {
        EXPECT_TRUE(asides.isEmpty());
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(QFileInfo::exists(path), existed);
        if (existed) {
            // Byte for byte the same, so the attempt to open it wrote nothing into a record this
            // program cannot read.
            EXPECT_EQ(fileBytes(path), before);
        }
    }
}

void randomBytes(HistoryStoreTest&, const QString& path)
{
    // A fixed seed: the standard lays down this engine's output, so the bytes are the same
    // everywhere.
    std::mt19937 random(3);
    QByteArray bytes(8192, 0);
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    writeFile(path, bytes);
}

void cutShort(HistoryStoreTest& test, const QString& path)
{
    // Enough questions for a file of many pages. The first half keeps the SQLite header, so the
    // fault is reported as a file cut short and not as one of another kind.
    test.makeRecord(300);
    writeFile(path, fileBytes(path).left(fileBytes(path).size() / 2));
}

void folderInItsPlace(HistoryStoreTest&, const QString& path)
{
    QDir().mkpath(path);
    writeFile(path + QStringLiteral("/inside"), "x");
}

void newerVersion(HistoryStoreTest& test, const QString& path)
{
    // The record is good apart from its version number, so the refusal can come from that number
    // alone.
    test.makeRecord(5);
    RecordProbe(path).exec(QStringLiteral("PRAGMA user_version = 99"));
}

void folderUnwritable(HistoryStoreTest&, const QString& path)
{
    // A plain file where the record's folder should be: nothing can go in it.
    const auto folder = QFileInfo(path).absolutePath();
    QDir(folder).removeRecursively();
    writeFile(folder, "not a folder");
}

void otherDatabase(HistoryStoreTest&, const QString& path)
{
    // The probe creates a valid database without the record's tables, so the check of the file
    // format passes and the content has to give it away.
    RecordProbe(path).exec(QStringLiteral("CREATE TABLE notes(text)"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordFaults,
    ::testing::Values(Fault{"RandomBytes", randomBytes, true, "not an SQLite database"},
                      Fault{"TextFile",
                            [](HistoryStoreTest&, const QString& path) {
                                writeFile(path, "my shopping list\r\nbread, milk\r\n");
                            },
                            true, "not an SQLite database"},
                      Fault{"CutShort", cutShort, true, "cut short"},
                      Fault{"FolderInItsPlace", folderInItsPlace, true, "folder"},
                      Fault{"OtherDatabase", otherDatabase, true, "other data"},
                      Fault{"NewerVersion", newerVersion, false, "newer version"},
                      Fault{"FolderUnwritable", folderUnwritable, false, "not being kept"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryStoreTest, AFullDiskStopsRecordingAndKeepsTheFile)
{
    makeRecord(4);
    // Taken while the record is closed, and compared again after the next store has closed too.
    const auto before = fileBytes(path);
    {
        HistoryStore store(path);
        store.setProblemHandler([this](const QString& message) { problems << message; });
        ASSERT_EQ(store.open(), std::nullopt);
        const auto pages = RecordProbe(path).value(QStringLiteral("PRAGMA page_count")).toInt();
        // Caps the file at its present size, which acts as a full disk: any write that needs one
        // more page fails.
        store.limitPages(pages);
        store.testStarted(aTest());
        auto big = counted(1, 1, Outcome::False);
        // A small answer might fit into free space on existing pages; 64 KiB cannot.
        big.typed = std::string(64 * 1024, 'x');
        store.questionCounted(big);
        // Counted after recording has stopped, to show that it brings no second message.
        store.questionCounted(counted(2, 2, Outcome::False));
        EXPECT_FALSE(store.isOpen());
    }
    ASSERT_EQ(problems.size(), 1) << "told once";
    EXPECT_TRUE(problems[0].contains(QStringLiteral("no longer being kept")));
    // Not a byte has changed, so the failed question left nothing behind, not even the row of its
    // test.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(rows(QStringLiteral("question")), 4);
}

TEST_F(HistoryStoreTest, DamageFoundWhileRecordingSetsTheFileAside)
{
    makeRecord(200);
    auto bytes = fileBytes(path);
    const int pageSize = 4096;
    // Makes sure that there are several pages beyond the first to damage.
    ASSERT_GT(bytes.size(), 4 * pageSize);
    // Starts at the second page. The first holds the file header and the list of tables, so open
    // finds nothing wrong and the damage shows once rows are touched.
    for (qsizetype i = pageSize; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31);
    writeFile(path, bytes);

    HistoryStore store(path);
    store.setProblemHandler([this](const QString& message) { problems << message; });
    ASSERT_EQ(store.open(), std::nullopt);  // the first page still looks right
    store.testStarted(aTest());
    // This call finds the damage, has the file renamed, and still records its question, in the new
    // file.
    store.questionCounted(counted(1, 1, Outcome::Correct));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("renamed"))) << problems[0].toStdString();
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(rows(QStringLiteral("question")), 1);
    const auto asides = QDir(QFileInfo(path).absolutePath())
                            .entryList({QStringLiteral("history.sqlite.damaged-*")});
    ASSERT_FALSE(asides.isEmpty());
    // The renamed file holds exactly the damaged bytes, so nothing was lost to an attempt at
    // repair.
    EXPECT_EQ(fileBytes(QFileInfo(path).absolutePath() + u'/' + asides.first()), bytes);
}

TEST_F(HistoryStoreTest, AnotherWindowForgettingTheRecordLosesNoLaterAnswer)
{
    HistoryStore first(path);
    HistoryStore second(path);
    ASSERT_EQ(first.open(), std::nullopt);
    ASSERT_EQ(second.open(), std::nullopt);
    // Gives second a test under way whose row is in the file about to be forgotten.
    second.testStarted(aTest());
    second.questionCounted(counted(1, 1, Outcome::Correct));
    const auto forgotten = first.forget();
    ASSERT_TRUE(forgotten) << forgotten.error().message;
    // second is still connected to the forgotten record. It has to notice this before writing, or
    // the answer would go into a deleted file, or refer to a test that is no longer there.
    second.questionCounted(counted(2, 2, Outcome::False));
    // The answer from before stays forgotten. The one after it is kept, and the row of its test is
    // written again for it.
    EXPECT_EQ(rows(QStringLiteral("question")), 1);
    EXPECT_EQ(rows(QStringLiteral("test")), 1);
    EXPECT_EQ(RecordProbe(path).value(QStringLiteral("SELECT position FROM question")).toInt(), 2);
    const auto review = second.testForReview();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->questions.size(), 1u);

    // Where the file could not be deleted, it was emptied to what a new record holds.
    const auto fresh = folder.filePath(QStringLiteral("fresh.sqlite"));
    // The temporary store is closed at the end of this statement, which leaves an empty record to
    // compare with.
    ASSERT_EQ(HistoryStore(fresh).open(), std::nullopt);
    // Joins type, name and SQL of each object in order of name, so two schemas compare as one
    // string. Indexes that SQLite makes by itself have no SQL, hence ifnull.
    const auto schema = QStringLiteral(
        "SELECT group_concat(type || name || ifnull(sql, ''), ';') FROM"
        " (SELECT * FROM sqlite_master ORDER BY name)");
    for (const auto& look : {schema, QStringLiteral("PRAGMA user_version")})
        EXPECT_EQ(RecordProbe(path).value(look), RecordProbe(fresh).value(look))
            << look.toStdString();
}

TEST_F(HistoryStoreTest, AWindowStillOnAForgottenFileWritesIntoTheNewRecord)
{
    HistoryStore first(path);
    HistoryStore second(path);
    ASSERT_EQ(first.open(), std::nullopt);
    ASSERT_EQ(second.open(), std::nullopt);
    second.testStarted(aTest());
    second.questionCounted(counted(1, 1, Outcome::Correct));
    const auto forgotten = first.forget();
    ASSERT_TRUE(forgotten) << forgotten.error().message;
    // The forgetting window answers first and so makes a new file at the path.
    ASSERT_EQ(first.open(), std::nullopt);
    first.testStarted(aTest());
    first.questionCounted(counted(1, 3, Outcome::Correct));
    // There is a file at the path again, but not the one second has open. Checking that the path
    // exists would not be enough; the store has to see that it is another file.
    second.questionCounted(counted(2, 2, Outcome::False));
    EXPECT_EQ(rows(QStringLiteral("question")), 2);
    // One test from each window: second writes its own test anew instead of adding to the one
    // first has just begun.
    EXPECT_EQ(rows(QStringLiteral("test")), 2);
    EXPECT_EQ(RecordProbe(path)
                  .value(QStringLiteral("SELECT group_concat(position) FROM"
                                        " (SELECT position FROM question ORDER BY position)"))
                  .toString(),
              QStringLiteral("1,2"));
}

TEST_F(HistoryStoreTest, ForgetDeletesTheFileAndStartsAfresh)
{
    makeRecord(3);
    HistoryStore store(path);
    ASSERT_EQ(store.open(), std::nullopt);
    const auto forgotten = store.forget();
    ASSERT_TRUE(forgotten) << forgotten.error().message;
    EXPECT_FALSE(QFileInfo::exists(path));
    // The write-ahead log can hold recent answers, so it has to go along with the file.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    ASSERT_EQ(store.open(), std::nullopt);
    // After a reopening the record is empty, and there is no test to review.
    EXPECT_FALSE(store.testForReview());
}

TEST(RecordPath, LivesInTheApplicationDataFolder)
{
    // Changes what writableLocation returns, so it must come before both calls below.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(history::defaultRecordPath(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/history.sqlite"));
}

}  // namespace
