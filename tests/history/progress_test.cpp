/*
 * Writes small drill records into a real history store on disk and checks the figures that
 * computeProgress reads back from them. The fixture turns hand-written sentences and typed answers
 * into counted questions, stores them through testStarted and questionCounted, then asks for
 * progress at a fixed "now". One record, kRecord, is shared by the period, box and import tests,
 * so a change to it shifts the expected numbers in all of them. Other tests write records of their
 * own for due dates, the limit on confusions, answer marks and spelling slips. The order of
 * results is checked as well as their values.
 */
#include "history/progress.h"

#include "drill/correction.h"
#include "history/history_csv.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace quorvel;
using drill::Outcome;
using drill::TestKind;
using history::Period;

// UTC seconds. The tests pass this moment to computeProgress instead of the clock's, so period
// edges can be hit to the second.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;
// More than the four sentences below, so that some templates stay never asked: 10 - 4 = 6 once
// kRecord is written.
constexpr int kBankTemplates = 10;
// What the fixture's bank asks besides the sentences below: wrong words
// among these are confusions, any other word a spelling slip.
const std::vector<std::string> kBankPrepositions{"in",    "from",   "to",   "on",    "at",
                                                 "by",    "for",    "with", "under", "over",
                                                 "along", "across", "into", "onto"};

// One bank template with a question made from it. In templateText the square brackets hold the
// preposition to be found, which the question shows as "___"; the braces are slots the question
// has already filled.
struct Sentence {
    int templateIndex;
    const char* templateText;
    const char* question;
    const char* answer;
};

// The indexes of the four sentences run from 0 to 3, and the import test looks templates up by
// position in a list of the same order.
const Sentence kBorn{0, "She was born [in] {2}", "She was born ___ May", "She was born in May"};
// Its blank opens the sentence, so the right word is written "In". The expected tables still list
// "On the past" as "on" for "in" in small letters, together with the same confusion from kBorn.
const Sentence kPast{1, "[in] the {4}, things were different",
                     "___ the past, things were different", "In the past, things were different"};
// The one sentence with two blanks, so a false answer can still earn a hit: "from May at June"
// hits "from" and misses "to".
const Sentence kData{2, "They collect data [from] {0} [to] {0}",
                     "They collect data ___ May ___ June", "They collect data from May to June"};
const Sentence kSwims{3, "He swims [on] {12}", "He swims ___ Mondays", "He swims on Mondays"};

// Both pointers are borrowed: the sentence and the typed text must outlive the Asked that names
// them.
struct Asked {
    const Sentence* sentence;
    const char* typed;
};

// The number of questions is taken from the list when the test is recorded. Scheme 1 leaves false
// answers unpunished in the success figure, scheme 2 takes a point for each.
struct FixtureTest {
    std::int64_t started;
    TestKind kind;
    int scheme;
    std::vector<Asked> questions;
};

// What the drill reports: the outcome and, for a false answer, its blanks.
drill::CountedQuestion countedQuestion(int position, const Asked& asked, std::int64_t at)
{
    drill::CountedQuestion question;
    question.position = position;
    question.templateIndex = asked.sentence->templateIndex;
    question.templateText = asked.sentence->templateText;
    question.question = asked.sentence->question;
    question.answer = asked.sentence->answer;
    question.typed = asked.typed;
    // The comparison is exact, so a wrong capital or a doubled space already makes the outcome
    // False. Whether that is a confusion, a slip or neither is left to the blanks and to
    // computeProgress.
    question.outcome = question.typed == question.answer ? Outcome::Correct
                       : question.typed.empty()          ? Outcome::NoAnswer
                                                         : Outcome::False;
    question.countedUtc = at;
    // Correct and unanswered questions carry no blanks here, yet the rates count theirs: the empty
    // kSwims answer in the oldest test is one of the three "on" blanks expected for the whole
    // record.
    if (question.outcome == Outcome::False) {
        for (const auto& blank :
             drill::checkBlanks(question.question, question.answer, question.typed).blanks)
            question.blanks.push_back({blank.expected, blank.typed, blank.wrong});
    }
    return question;
}

// Four tests, oldest first: one outside the month, a practice inside it,
// one a second too old for the week, and one starting on the week's edge.
const std::vector<FixtureTest> kRecord{
    {kNow - 40 * kDay,
     TestKind::Test,
     1,
     {{&kBorn, "She was born in May"},
      {&kData, "They collect data from May at June"},
      {&kSwims, ""}}},
    {kNow - 10 * kDay,
     TestKind::Practice,
     2,
     {{&kData, "They collect data from May to June"},
      {&kPast, "On the past, things were different"},
      {&kBorn, "She was born in May"}}},
    {kNow - 7 * kDay - 1, TestKind::Test, 1, {{&kBorn, "She was born in May"}}},
    {kNow - 7 * kDay,
     TestKind::Test,
     1,
     {{&kSwims, "He swims at Mondays"},
      {&kBorn, "She was born on May"},
      {&kPast, "In a past, things were different"},  // the rest changed: no blank judged
      {&kBorn, "She was born in May"},
      {&kSwims, "He swims On Mondays"},    // a capital is a miss, not a confusion
      {&kBorn, "She was born ___ May"}}},  // a blank left
};

class ProgressTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Qt's standard locations are switched to test ones, which keeps the user's own files out
        // of reach of these tests.
        QStandardPaths::setTestModeEnabled(true);
        // Checked before the store opens, since an invalid temporary folder gives an empty path
        // and the failure would then show up as a puzzling store error.
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(store.open(), std::nullopt);
    }

    // Writes the tests in the order given, which need not be the order of their start times.
    // Question k is counted k seconds after its test's start, so times within a test rise with
    // position.
    void record(const std::vector<FixtureTest>& tests)
    {
        for (const auto& test : tests) {
            // Must come before the test's questions: nothing set in a counted question names its
            // test, so the store has to know the current one already.
            store.testStarted({test.started, test.kind, static_cast<int>(test.questions.size()),
                               test.scheme, drill::kBuiltInBankName});
            for (std::size_t k = 0; k < test.questions.size(); ++k) {
                const int position = static_cast<int>(k + 1);
                store.questionCounted(
                    countedQuestion(position, test.questions[k], test.started + position));
            }
        }
    }

    // Reads the figures from the fixture's store, by default at kNow with days in UTC. A failed
    // read is reported and gives empty figures; an ASSERT could not be used here, as it needs a
    // function that returns void.
    history::Progress progress(
        Period period, std::int64_t now = kNow,
        const drill::LearnerDays& days = drill::LearnerDays(QTimeZone::utc()))
    {
        const auto figures = history::computeProgress(
            store, {period, now, drill::kBuiltInBankName, kBankTemplates, kBankPrepositions, days});
        EXPECT_TRUE(figures.has_value()) << figures.error().message;
        return figures ? *figures : history::Progress{};
    }

    // Declared before the store because the store's path is built from it. Destruction runs the
    // other way, so the store is gone before the folder is removed.
    QTemporaryDir folder;
    history::HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
};

struct RateCase {
    const char* preposition;
    int blanks;
    int hits;
    int percent;
};

struct ConfusionCase {
    const char* typed;
    const char* expected;
    int times;
};

// What one period must yield. Rates and confusions are compared index by index, so their order is
// part of the expectation: weakest preposition first, most frequent confusion first.
struct PeriodCase {
    const char* name;
    Period period;
    std::vector<int> success;
    std::vector<TestKind> kinds;
    // Filled in the order tests, practices, questions, correct, wrong, noAnswer. Practices are
    // included in tests, and the last three add up to the questions: 5 + 7 + 1 = 13 for the whole
    // record.
    history::Totals totals;
    std::vector<RateCase> rates;
    std::vector<ConfusionCase> confusions;
};

// Each period is read from a record written in order, and from one whose
// tests were written newest first, as an import of older tests leaves it.
class ProgressPeriodTest : public ProgressTest,
                           public ::testing::WithParamInterface<std::tuple<PeriodCase, bool>> {};

// A question belongs to a period by its test's start, not by its own time. The test one second too
// old has its question counted exactly at kNow - 7 * kDay, the week's edge, and still the week
// expects only the 6 questions of the newest test.
TEST_P(ProgressPeriodTest, FiguresOfThePeriod)
{
    const auto& [expected, newestFirst] = GetParam();
    // The reversed copy gives the store the newest test first. The same expected values serve both
    // orders, so the figures must follow start times rather than the order of writing.
    record(newestFirst ? std::vector<FixtureTest>(kRecord.rbegin(), kRecord.rend()) : kRecord);
    const auto figures = progress(expected.period);

    std::vector<int> success;
    std::vector<TestKind> kinds;
    for (const auto& test : figures.tests) {
        success.push_back(test.success);
        kinds.push_back(test.kind);
    }
    EXPECT_EQ(success, expected.success);
    EXPECT_EQ(kinds, expected.kinds);

    const auto& totals = figures.totals;
    EXPECT_EQ(totals.tests, expected.totals.tests);
    EXPECT_EQ(totals.practices, expected.totals.practices);
    EXPECT_EQ(totals.questions, expected.totals.questions);
    EXPECT_EQ(totals.correct, expected.totals.correct);
    EXPECT_EQ(totals.wrong, expected.totals.wrong);
    EXPECT_EQ(totals.noAnswer, expected.totals.noAnswer);

    // Stops the test on a wrong size, because the loop below indexes the figures by the expected
    // count.
    ASSERT_EQ(figures.prepositions.size(), expected.rates.size());
    for (std::size_t i = 0; i < expected.rates.size(); ++i) {
        const auto& rate = figures.prepositions[i];
        SCOPED_TRACE(expected.rates[i].preposition);
        EXPECT_EQ(rate.preposition.toStdString(), expected.rates[i].preposition);
        // Blanks that could not be judged count as asked but not hit. In the last week "in" has 4
        // blanks: "on May", "In a past", the right answer and the one left open, which makes 1 hit
        // of 4, or 25 percent.
        EXPECT_EQ(rate.blanks, expected.rates[i].blanks);
        EXPECT_EQ(rate.hits, expected.rates[i].hits);
        // Rounded to the nearest whole: 3 hits of 7 blanks in the last month are 42.9, expected as
        // 43.
        EXPECT_EQ(rate.percent(), expected.rates[i].percent);
    }

    ASSERT_EQ(figures.confusions.size(), expected.confusions.size());
    for (std::size_t i = 0; i < expected.confusions.size(); ++i) {
        const auto& confusion = figures.confusions[i];
        EXPECT_EQ(confusion.typed.toStdString(), expected.confusions[i].typed);
        EXPECT_EQ(confusion.expected.toStdString(), expected.confusions[i].expected);
        EXPECT_EQ(confusion.times, expected.confusions[i].times);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, ProgressPeriodTest,
    ::testing::Combine(
        ::testing::Values(
            // "from" is never missed; "in" and "to" hit half their blanks, and
            // the one asked more often counts as weaker.
            PeriodCase{"Everything",
                       Period::Everything,
                       {33, 33, 100, 17},
                       {TestKind::Test, TestKind::Practice, TestKind::Test, TestKind::Test},
                       {4, 1, 13, 5, 7, 1},
                       {{"on", 3, 0, 0}, {"in", 8, 4, 50}, {"to", 2, 1, 50}, {"from", 2, 2, 100}},
                       {{"on", "in", 2}, {"at", "on", 1}, {"at", "to", 1}}},
            // The practice's scheme 2 takes a point for its false answer: 33, not 67.
            PeriodCase{"LastMonth",
                       Period::LastMonth,
                       {33, 100, 17},
                       {TestKind::Practice, TestKind::Test, TestKind::Test},
                       {3, 1, 10, 4, 6, 0},
                       {{"on", 2, 0, 0}, {"in", 7, 3, 43}, {"from", 1, 1, 100}, {"to", 1, 1, 100}},
                       {{"on", "in", 2}, {"at", "on", 1}}},
            // A test started exactly seven days ago is in, one a second older is
            // not; confusions of equal count go by the preposition that was right.
            PeriodCase{"LastWeek",
                       Period::LastWeek,
                       {17},
                       {TestKind::Test},
                       {1, 0, 6, 1, 5, 0},
                       {{"on", 2, 0, 0}, {"in", 4, 1, 25}},
                       {{"on", "in", 1}, {"at", "on", 1}}}),
        ::testing::Bool()),
    [](const auto& info) {
        // GoogleTest needs names that are unique and free of spaces and punctuation. Three periods
        // times two orders give six, such as LastWeekNewestFirst.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "NewestFirst" : "InOrder");
    });

// An opened store without tests is a valid record, so reading it succeeds with zeros. Templates
// never asked are not due.
TEST_F(ProgressTest, EmptyRecordHasNoFiguresButEveryTemplateNeverAsked)
{
    for (const auto period : {Period::LastWeek, Period::LastMonth, Period::Everything}) {
        const auto figures = progress(period);
        EXPECT_TRUE(figures.tests.empty());
        EXPECT_TRUE(figures.prepositions.empty());
        EXPECT_TRUE(figures.confusions.empty());
        EXPECT_EQ(figures.totals.tests, 0);
        EXPECT_EQ(figures.totals.questions, 0);
        EXPECT_EQ(figures.boxes.neverAsked, kBankTemplates);
        EXPECT_EQ(figures.boxes.due, 0);
    }
}

// The boxes come from the whole record even when the period is short. kData was last asked ten
// days before kNow, outside the week, and must still appear in box 2 there.
TEST_F(ProgressTest, BoxesAreTheRecordsWhateverThePeriod)
{
    record(kRecord);
    for (const auto period : {Period::LastWeek, Period::Everything}) {
        // Element 0 is box 1, so three templates sit in box 1 and one in box 2.
        const auto boxes = progress(period).boxes;
        // Born, Past and Swims were last missed; Data was missed, then right.
        EXPECT_EQ(boxes.inBox, (std::array<int, 5>{3, 1, 0, 0, 0}));
        EXPECT_EQ(boxes.neverAsked, kBankTemplates - 4);
        // All four were last counted about a week ago or earlier, long past the next morning that
        // brings a template of box 1 or 2 back.
        EXPECT_EQ(boxes.due, 4);
    }
}

// A template in box 2 falls due on the morning (04:00) after the day of its
// last count; one known from the start sits in box 5 and comes back on the
// 30th morning, in the learner's time zone as practice has it.
TEST_F(ProgressTest, DueCountFollowsTheBoxRuleAtItsEdges)
{
    // Far enough back that the latest moment tried, 40 days after the last count, still lies
    // before kNow.
    const std::int64_t started = kNow - 60 * kDay;
    record({{started,
             TestKind::Test,
             1,
             {{&kData, "They collect data from May at June"},
              {&kData, "They collect data from May to June"},
              {&kBorn, "She was born in May"}}}});
    // Questions are counted at started + position. kData is missed at + 1 and right at + 2, which
    // puts it in box 2; kBorn is right at its first asking at + 3, which puts it in box 5.
    const std::int64_t lastCount = started + 2;
    const std::int64_t knownCount = started + 3;
    for (const char* zone : {"UTC", "Europe/Berlin", "Pacific/Auckland"}) {
        SCOPED_TRACE(zone);
        const drill::LearnerDays days{QTimeZone(zone)};
        // Steps by calendar days and only then asks for the start of the day, so the result
        // follows the learner's zone instead of adding multiples of 86400 seconds.
        const auto morning = [&days](std::int64_t counted, int after) {
            return days.startOf(days.dayOf(counted).addDays(after));
        };
        // Each edge is tried one second before and exactly on it: the due count rises at the
        // morning itself, from 0 to 1 for kData and from 1 to 2 for kBorn.
        const struct {
            std::int64_t now;
            int due;
        } cases[] = {{lastCount, 0},
                     {morning(lastCount, 1) - 1, 0},
                     {morning(lastCount, 1), 1},
                     {morning(knownCount, 30) - 1, 1},
                     {morning(knownCount, 30), 2},
                     {lastCount + 40 * kDay, 2}};
        for (const auto& edge : cases) {
            SCOPED_TRACE(edge.now - lastCount);
            const auto boxes = progress(Period::Everything, edge.now, days).boxes;
            // The same for each "now", since passing time makes templates due but does not move
            // them between boxes.
            EXPECT_EQ(boxes.inBox, (std::array<int, 5>{0, 1, 0, 0, 1}));
            EXPECT_EQ(boxes.due, edge.due);
        }
    }
}

TEST_F(ProgressTest, OnlyTheTenMostFrequentConfusionsAreKept)
{
    // Twelve different wrong prepositions for "on", the k-th written k times.
    const char* wrong[] = {"at",    "in",   "by",    "to",     "for",  "with",
                           "under", "over", "along", "across", "into", "onto"};
    std::vector<std::string> typed;
    // The list is complete before pointers into its strings are taken below; adding to it
    // afterwards could move the strings and leave those pointers dangling.
    for (const char* word : wrong)
        typed.push_back(std::string("He swims ") + word + " Mondays");
    FixtureTest test{kNow - kDay, TestKind::Test, 1, {}};
    for (std::size_t k = 0; k < typed.size(); ++k) {
        // Runs k + 1 times for index k: "at" once, "in" twice, up to "onto" twelve times. No two
        // counts are equal, so the ranking has no ties.
        for (std::size_t times = 0; times <= k; ++times)
            test.questions.push_back({&kSwims, typed[k].c_str()});
    }
    record({test});
    const auto figures = progress(Period::Everything);
    ASSERT_EQ(figures.confusions.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // Rank 0 is "onto" with 12 and rank 9 is "by" with 3. "in" with 2 and "at" with 1 fall off
        // the end.
        EXPECT_EQ(figures.confusions[i].typed.toStdString(), wrong[11 - i]);
        EXPECT_EQ(figures.confusions[i].times, static_cast<int>(12 - i));
    }
    ASSERT_EQ(figures.prepositions.size(), 1u);
    // 1 + 2 + ... + 12 = 78, so the rate still includes the misses whose confusions were cut from
    // the list.
    EXPECT_EQ(figures.prepositions[0].blanks, 78);
    EXPECT_EQ(figures.prepositions[0].hits, 0);
}

// Compares two sets of figures element by element, order included. A differing size returns from
// this helper alone; the calling test goes on, marked as failed.
void expectSameFigures(const history::Progress& a, const history::Progress& b)
{
    ASSERT_EQ(a.tests.size(), b.tests.size());
    for (std::size_t i = 0; i < a.tests.size(); ++i) {
        EXPECT_EQ(a.tests[i].startedUtc, b.tests[i].startedUtc);
        EXPECT_EQ(a.tests[i].success, b.tests[i].success);
        EXPECT_EQ(a.tests[i].kind, b.tests[i].kind);
    }
    ASSERT_EQ(a.prepositions.size(), b.prepositions.size());
    for (std::size_t i = 0; i < a.prepositions.size(); ++i) {
        EXPECT_EQ(a.prepositions[i].preposition, b.prepositions[i].preposition);
        EXPECT_EQ(a.prepositions[i].blanks, b.prepositions[i].blanks);
        EXPECT_EQ(a.prepositions[i].hits, b.prepositions[i].hits);
    }
    ASSERT_EQ(a.confusions.size(), b.confusions.size());
    for (std::size_t i = 0; i < a.confusions.size(); ++i) {
        EXPECT_EQ(a.confusions[i].typed, b.confusions[i].typed);
        EXPECT_EQ(a.confusions[i].times, b.confusions[i].times);
    }
    EXPECT_EQ(a.totals.questions, b.totals.questions);
    EXPECT_EQ(a.totals.correct, b.totals.correct);
    EXPECT_EQ(a.boxes.inBox, b.boxes.inBox);
}

// The whole record is read through other queries than a period; a period
// holding every test must agree with them.
TEST_F(ProgressTest, PeriodHoldingEveryTestAgreesWithTheWholeRecord)
{
    // The newest test starts exactly on the week's edge, so the week and the whole record hold the
    // same six questions.
    record({kRecord.back()});
    const auto week = progress(Period::LastWeek);
    // Without this, two empty results would agree with each other and the comparison would pass.
    EXPECT_EQ(week.totals.questions, 6);
    expectSameFigures(week, progress(Period::Everything));
}

// Imported questions are tallied like counted ones, and once only.
TEST_F(ProgressTest, ImportedRecordGivesTheSameFigures)
{
    record(kRecord);
    const auto exported = history::exportCsv(store);
    ASSERT_TRUE(exported) << exported.error().message;
    const auto& csv = *exported;
    const std::vector<Sentence> sentences{kBorn, kPast, kData, kSwims};
    // Gives the import the template text for an index, and nothing for one outside the list. The
    // bank's name is ignored, as the record uses a single bank.
    const auto resolve = [&sentences](const QString&, int index) -> std::optional<std::string> {
        if (index < 0 || index >= static_cast<int>(sentences.size())) return std::nullopt;
        return sentences[static_cast<std::size_t>(index)].templateText;
    };
    history::HistoryStore copy(folder.filePath(QStringLiteral("copy.sqlite")));
    ASSERT_EQ(copy.open(), std::nullopt);
    for (int round = 0; round < 2; ++round) {
        const auto added = history::importCsv(copy, csv, resolve);
        ASSERT_TRUE(added) << added.error().message;
        // The first round adds all 3 + 3 + 1 + 6 = 13 questions. The second finds them already
        // there and must add none, and the figures must stay as they were.
        EXPECT_EQ(*added, round == 0 ? 13 : 0);
        const auto imported = history::computeProgress(
            copy, {Period::Everything, kNow, drill::kBuiltInBankName, kBankTemplates,
                   kBankPrepositions, drill::LearnerDays(QTimeZone::utc())});
        ASSERT_TRUE(imported.has_value()) << imported.error().message;
        expectSameFigures(*imported, progress(Period::Everything));
    }
}

TEST_F(ProgressTest, TestsAnsweredByChoosingAreToldApart)
{
    // The three tests share one start time, so the expected order also shows that ties keep the
    // order of writing.
    for (const bool chosen : {false, true, false}) {
        store.testStarted({kNow - kDay, TestKind::Test, 1, 1, drill::kBuiltInBankName});
        auto question = countedQuestion(1, {&kBorn, "She was born in May"}, kNow - kDay + 1);
        question.chosen = chosen;
        store.questionCounted(question);
    }
    const auto figures = progress(Period::Everything);
    ASSERT_EQ(figures.tests.size(), 3u);
    EXPECT_EQ(std::vector<bool>(
                  {figures.tests[0].chosen, figures.tests[1].chosen, figures.tests[2].chosen}),
              std::vector<bool>({false, true, false}));
    // Counts tests, not questions, and a chosen test remains part of the total of 3.
    EXPECT_EQ(figures.totals.chosen, 1);
    EXPECT_EQ(figures.totals.tests, 3);
}

TEST_F(ProgressTest, TestsScoredWithSlipsForgivenAreToldApart)
{
    // The last test bears both marks and is counted under each, which gives 2 forgiven and 1
    // chosen.
    const bool marks[][2] = {{false, false}, {true, false}, {true, true}};  // forgiven, chosen
    for (const auto& [forgiven, chosen] : marks) {
        store.testStarted({kNow - kDay, TestKind::Test, 1, 1, drill::kBuiltInBankName});
        auto question = countedQuestion(1, {&kBorn, "She was born in May"}, kNow - kDay + 1);
        question.forgiven = forgiven;
        question.chosen = chosen;
        store.questionCounted(question);
    }
    const auto figures = progress(Period::Everything);
    ASSERT_EQ(figures.tests.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(figures.tests[i].forgiven, marks[i][0]) << i;
        EXPECT_EQ(figures.tests[i].chosen, marks[i][1]) << i;
    }
    EXPECT_EQ(figures.totals.forgiven, 2);
    EXPECT_EQ(figures.totals.chosen, 1);
}

// A word that is no preposition of the bank is a spelling slip, counted in
// the totals and never among the confusions; a capital or extra spaces
// around the right one are neither.
TEST_F(ProgressTest, SpellingSlipsAreNoConfusions)
{
    record({{kNow - kDay,
             TestKind::Test,
             1,
             {{&kSwims, "He swims befor Mondays"},
              {&kSwims, "He swims onn Mondays"},
              {&kSwims, "He swims onn Mondays"},
              {&kSwims, "He swims at Mondays"},
              {&kSwims, "He swims On Mondays"},
              {&kSwims, "He swims on  Mondays"},
              {&kData, "They collect data from May unto June"},
              {&kData, "They collect data form May to June"}}}});
    const auto figures = progress(Period::Everything);
    // "befor", "onn" twice, "unto" and "form": a repeated slip counts again, and a slip in either
    // blank of kData counts too.
    EXPECT_EQ(figures.totals.spellingSlips, 5);
    ASSERT_EQ(figures.confusions.size(), 1u);
    EXPECT_EQ(figures.confusions[0].typed, QStringLiteral("at"));
    EXPECT_EQ(figures.confusions[0].expected, QStringLiteral("on"));
    EXPECT_EQ(figures.confusions[0].times, 1);
}

// A store that was never opened must give an error with a message, unlike an empty but open
// record, which gives zeros.
TEST_F(ProgressTest, ClosedRecordGivesNoFiguresButAReason)
{
    history::HistoryStore closed(folder.filePath(QStringLiteral("never-opened.sqlite")));
    const auto figures = history::computeProgress(closed, {});
    ASSERT_FALSE(figures.has_value());
    EXPECT_FALSE(figures.error().message.empty());
}

}  // namespace
