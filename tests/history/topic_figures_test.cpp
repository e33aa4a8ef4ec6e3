/*
 * Fills a temporary history store with hand-made tests and checks the rates of right blanks that
 * come out of it by topic and by rule. The record helper writes questions as a finished test would
 * leave them, and the figures helper reads them back with sentenceTallies and joins them to the
 * parsed bank with topicFigures. Rows then turn the result into plain values that compare and
 * print easily. Bank and record meet only through the bank's name and the sentences' template
 * texts, so the constants here have to agree with each other.
 */
#include "history/topic_figures.h"

#include "bank/bank_parser.h"
#include "drill/correction.h"
#include "history/history_store.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorvel;
using bank::Topic;
using drill::Outcome;

// Times are whole seconds, so one day is 86,400 of them.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;
// The parsed bank is never asked for this name. It only has to be the same in the recorded tests
// and in the call to sentenceTallies.
const char* const kBankName = "Topics 0123abcd";

// The marks after # name either a rule, such as move-to or the bank's own own-at, or a bare topic,
// such as other. A blank marked with a bare topic counts for that topic but gets no row among the
// rules.
const char* const kBankText =
    "Quorvel sentence bank 1\n"
    "rule own-at: place | a spot | where? | We use at for a spot. | at home\n"
    "She was born [in#time-period] May\n"
    "They went [from#move-from] Rome [to#move-to] Paris\n"
    "He swims [on#time-day] Mondays\n"
    "We sat [at#own-at] home\n"
    "It is made [of#other] wood\n";

// The pointers are not owned; they point at string literals, so copies of an Asked stay valid for
// the whole run.
struct Asked {
    const char* templateText;
    const char* question;
    const char* answer;
    const char* typed;
};

// The template text has the blank's word in brackets but no # mark, unlike the line in the bank.
// The figures still have to find the bank's sentence by it. An empty typed text stands for a
// question left without an answer.
const Asked kBorn{"She was born [in] May", "She was born ___ May", "She was born in May", ""};
const Asked kWent{"They went [from] Rome [to] Paris", "They went ___ Rome ___ Paris",
                  "They went from Rome to Paris", ""};
const Asked kSwims{"He swims [on] Mondays", "He swims ___ Mondays", "He swims on Mondays", ""};
const Asked kSat{"We sat [at] home", "We sat ___ home", "We sat at home", ""};
const Asked kMade{"It is made [of] wood", "It is made ___ wood", "It is made of wood", ""};

// Takes its argument by value, so the shared constants stay as they are.
Asked typed(Asked asked, const char* text)
{
    asked.typed = text;
    return asked;
}

Asked right(const Asked& asked)
{
    return typed(asked, asked.answer);
}

// SetUp stops at the first failed step, and GoogleTest then skips the test's body, so the tests
// may use the store and the bank without checking them again.
class TopicFiguresTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(store.open(), std::nullopt);
        ASSERT_TRUE(parsed.bank.has_value());
    }

    // Writes one test whose questions are counted one second apart, from started + 1 on. The
    // outcome follows from the typed text: equal to the answer is Correct, empty is NoAnswer,
    // anything else is False. Only a False question gets records of its blanks; for the other two
    // the outcome alone has to tell that all blanks were hit or all missed.
    void record(std::int64_t started, const std::string& bank, const std::vector<Asked>& asked)
    {
        store.testStarted(
            {started, drill::TestKind::Test, static_cast<int>(asked.size()), 1, bank});
        for (std::size_t k = 0; k < asked.size(); ++k) {
            drill::CountedQuestion question;
            question.position = static_cast<int>(k + 1);
            question.templateText = asked[k].templateText;
            question.question = asked[k].question;
            question.answer = asked[k].answer;
            question.typed = asked[k].typed;
            question.outcome = question.typed == question.answer ? Outcome::Correct
                               : question.typed.empty()          ? Outcome::NoAnswer
                                                                 : Outcome::False;
            question.countedUtc = started + question.position;
            if (question.outcome == Outcome::False) {
                question.blanks = drill::blankRecords(
                    drill::checkBlanks(question.question, question.answer, question.typed));
            }
            store.questionCounted(question);
        }
    }

    // Passing no time counts the whole record. If the tallies cannot be read, the check fails here
    // and empty figures are returned, so the caller can go on without touching a missing value.
    history::TopicFigures figures(std::optional<std::int64_t> since)
    {
        const auto tallies = history::sentenceTallies(store, kBankName, since);
        EXPECT_TRUE(tallies.has_value()) << tallies.error().message;
        return tallies ? history::topicFigures(parsed.bank->view(), *tallies)
                       : history::TopicFigures{};
    }

    bank::BankParse parsed = bank::parseBank(kBankText);
    // Must stand before the store, whose path is built from it. Members are destroyed in reverse
    // order, so the store is gone before the folder removes its files.
    QTemporaryDir folder;
    history::HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
};

struct Row {
    std::string name;  // a topic's or a rule's key
    int blanks;
    int hits;
    int percent;
    bool operator==(const Row&) const = default;
    // GoogleTest finds this by argument-dependent lookup and shows a row as "place 2 2 100" when a
    // comparison fails.
    friend void PrintTo(const Row& row, std::ostream* out)
    {
        *out << row.name << ' ' << row.blanks << ' ' << row.hits << ' ' << row.percent;
    }
};

// Keeps the order of the figures, so comparing the rows checks the sorting too.
std::vector<Row> topicRows(const history::TopicFigures& figures)
{
    std::vector<Row> rows;
    for (const auto& [topic, rate] : figures.topics)
        rows.push_back(
            {std::string(bank::topicKey(topic)), rate.blanks, rate.hits, rate.percent()});
    return rows;
}

std::vector<Row> ruleRows(const history::TopicFigures& figures)
{
    std::vector<Row> rows;
    for (const auto& [rule, rate] : figures.rules)
        rows.push_back({std::string(rule->key), rate.blanks, rate.hits, rate.percent()});
    return rows;
}

TEST_F(TopicFiguresTest, EachBlankCountsAsTheRecordKeptIt)
{
    // Older than a month: its empty answer counts only over everything.
    record(kNow - 40 * kDay, kBankName, {kSat});
    // Both wrong answers to the Rome sentence hit "from" and miss "to", which gives move-from 2 of
    // 2 and move-to 0 of 2. An empty answer misses its blank: time-day has two of those and one
    // right answer, so 1 of 3.
    record(kNow - kDay, kBankName,
           {right(kBorn), typed(kWent, "They went from Rome at Paris"), kSwims, right(kSwims),
            right(kSat), typed(kBorn, "She was born on May"), kSwims, right(kSat),
            typed(kWent, "They went from Rome at Paris"), typed(kMade, "It is made from wood")});
    // Another bank's questions of the same sentences count for nothing.
    record(kNow - kDay, "built-in", {right(kBorn), right(kSwims)});
    // Nor do sentences the bank no longer has.
    record(kNow - kDay, kBankName,
           {{"We sat [on] home", "We sat ___ home", "We sat on home", "We sat on home"}});

    const auto month = figures(kNow - 30 * kDay);
    // Topics come with the lowest rate first. Time adds up two rules: 1 of 2 for time-period and 1
    // of 3 for time-day make 2 of 5, or 40 percent.
    EXPECT_EQ(
        topicRows(month),
        (std::vector<Row>{
            {"other", 1, 0, 0}, {"time", 5, 2, 40}, {"movement", 4, 2, 50}, {"place", 2, 2, 100}}));
    // Equal rates keep the order of the rules, the built-in ones first.
    EXPECT_EQ(ruleRows(month), (std::vector<Row>{{"move-to", 2, 0, 0},
                                                 {"time-day", 3, 1, 33},
                                                 {"time-period", 2, 1, 50},
                                                 {"move-from", 2, 2, 100},
                                                 {"own-at", 2, 2, 100}}));

    // The old empty answer adds one miss to own-at: 2 of 3 is rounded to 67, which moves the rule
    // ahead of move-from.
    const auto everything = figures(std::nullopt);
    EXPECT_EQ(ruleRows(everything), (std::vector<Row>{{"move-to", 2, 0, 0},
                                                      {"time-day", 3, 1, 33},
                                                      {"time-period", 2, 1, 50},
                                                      {"own-at", 3, 2, 67},
                                                      {"move-from", 2, 2, 100}}));
    // Place falls from 100 to 67 percent but stays last, since movement is at 50.
    EXPECT_EQ(topicRows(everything).back(), (Row{"place", 3, 2, 67}));
}

TEST_F(TopicFiguresTest, ABankWithoutNotesOrARecordWithoutItsQuestionsGivesNoRows)
{
    // The born sentence is also in the plain bank below, but there its blank carries no mark, so
    // even a matching tally has no topic to count for.
    record(kNow, kBankName, {right(kBorn), kSwims});
    const auto plain = bank::parseBank("Quorvel sentence bank 1\nShe was born [in] May\n");
    ASSERT_TRUE(plain.bank.has_value());
    const auto tallies = history::sentenceTallies(store, kBankName, std::nullopt);
    ASSERT_TRUE(tallies.has_value());
    const auto none = history::topicFigures(plain.bank->view(), *tallies);
    EXPECT_TRUE(none.topics.empty());
    EXPECT_TRUE(none.rules.empty());
    // The limit goes by the start of the test: its second question was counted at kNow + 2, yet
    // nothing is left of a test started at kNow.
    EXPECT_TRUE(figures(kNow + 1).topics.empty());
}

}  // namespace
