#include "history/daily_figures.h"

#include "bank/bank.h"
#include "history/history_store.h"
#include "history/progress.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorvel;
using drill::Outcome;

std::int64_t at(const char* iso)
{
    const auto time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    EXPECT_TRUE(time.isValid()) << iso;
    return time.toSecsSinceEpoch();
}

struct Answer {
    const char* when;
    int templateIndex = 0;
    Outcome outcome = Outcome::Correct;
};

class DailyFiguresTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(store.open(), std::nullopt);
    }

    // One test of the answers, in the order given.
    void answer(const std::vector<Answer>& answers, const std::string& bank = "built-in")
    {
        store.testStarted({at(answers.front().when), drill::TestKind::Test,
                           static_cast<int>(answers.size()), 1, bank});
        int position = 0;
        for (const auto& given : answers) {
            drill::CountedQuestion question;
            question.position = ++position;
            question.templateIndex = given.templateIndex;
            question.templateText =
                std::string(bank::sentenceBank().templates[given.templateIndex]);
            question.question = "It lies ___ the box.";
            question.answer = "It lies in the box.";
            question.typed =
                given.outcome == Outcome::Correct ? question.answer : "It lies on the box.";
            question.outcome = given.outcome;
            question.countedUtc = at(given.when);
            if (given.outcome == Outcome::False) question.blanks = {{"in", "on", true}};
            store.questionCounted(question);
        }
    }

    history::DailyFigures figures(const char* now, int goal)
    {
        const auto daily = history::computeDailyFigures(store, {at(now), berlin, goal, "built-in"});
        EXPECT_TRUE(daily.has_value()) << daily.error().message;
        return daily ? *daily : history::DailyFigures{};
    }

    const drill::LearnerDays berlin{QTimeZone("Europe/Berlin")};
    QTemporaryDir folder;
    history::HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
};

// Today runs from 04:00 to 04:00, every bank's questions counted; the file
// read on its own, as the window does before an answer opens it, agrees.
TEST_F(DailyFiguresTest, TodayCountsFromFourToFour)
{
    answer({{"2027-03-10T03:59:59+01:00"},
            {"2027-03-10T04:00:00+01:00"},
            {"2027-03-10T23:00:00+01:00"},
            {"2027-03-11T03:59:59+01:00"},
            {"2027-03-11T04:00:00+01:00"}});
    answer({{"2027-03-11T01:00:00+01:00", 7}}, "my-bank");
    const struct {
        const char* now;
        int today;
    } cases[] = {{"2027-03-10T03:00:00+01:00", 1},
                 {"2027-03-10T04:00:00+01:00", 4},
                 {"2027-03-11T03:59:59+01:00", 4},
                 {"2027-03-11T04:00:00+01:00", 1},
                 {"2027-03-12T04:00:00+01:00", 0}};
    for (const auto& day : cases) {
        SCOPED_TRACE(day.now);
        EXPECT_EQ(figures(day.now, 20).today, day.today);
        const auto counted = history::questionsToday(store, at(day.now), berlin);
        ASSERT_TRUE(counted.has_value());
        EXPECT_EQ(*counted, day.today);
        const auto read = history::questionsTodayIn(store.path(), at(day.now), berlin);
        ASSERT_TRUE(read.has_value()) << read.error().message;
        EXPECT_EQ(*read, day.today);
    }
    // Elsewhere the same instants fall on other days.
    EXPECT_EQ(*history::questionsToday(store, at("2027-03-10T12:00:00+01:00"),
                                       drill::LearnerDays(QTimeZone("Asia/Tokyo"))),
              2);
}

// Days from 25 March 2027: 2, 5, 3 (one late at night), 1 (the clocks went
// forward that day), 3; a day counts all its questions; the streak runs back from today, or from
// yesterday while today's goal is not met yet.
TEST_F(DailyFiguresTest, StreakCountsTheDaysInARowWithTheGoalMet)
{
    answer({{"2027-03-25T10:00:00+01:00"}, {"2027-03-25T10:01:00+01:00"}});
    answer({{"2027-03-26T09:00:00+01:00"},
            {"2027-03-26T09:01:00+01:00"},
            {"2027-03-26T09:02:00+01:00"},
            {"2027-03-26T09:03:00+01:00"},
            {"2027-03-26T09:04:00+01:00"}});
    answer({{"2027-03-27T22:00:00+01:00"},
            {"2027-03-27T23:30:00+01:00"},
            {"2027-03-28T03:30:00+02:00"}});  // summer time, still the 27th's day
    answer({{"2027-03-28T20:00:00+02:00"}});
    answer({{"2027-03-29T08:00:00+02:00"},
            {"2027-03-29T08:01:00+02:00"},
            {"2027-03-30T03:59:00+02:00"}});
    const struct {
        int goal;
        const char* now;
        int today;
        int streak;
    } cases[] = {
        {3, "2027-03-30T03:59:30+02:00", 3, 1},  // the 28th breaks it
        {1, "2027-03-30T03:59:30+02:00", 3, 5},
        {1, "2027-03-30T04:00:00+02:00", 0, 5},  // today not met yet: up to yesterday
        {2, "2027-03-30T12:00:00+02:00", 0, 1},
        {2, "2027-03-28T12:00:00+02:00", 1, 3},
        {3, "2027-03-28T03:59:00+02:00", 3, 2},
        {6, "2027-03-27T12:00:00+01:00", 3, 0},
        {5, "2027-03-27T12:00:00+01:00", 3, 1},
    };
    for (const auto& day : cases) {
        SCOPED_TRACE(std::string(day.now) + " goal " + std::to_string(day.goal));
        const auto daily = figures(day.now, day.goal);
        EXPECT_EQ(daily.today, day.today);
        EXPECT_EQ(daily.streak, day.streak);
    }
}

// Each sentence of the bank on the day it falls due, those due before
// on today's; the due count of Progress is today's bar.
TEST_F(DailyFiguresTest, ForecastPutsEachSentenceOnItsDueDay)
{
    // Template 0: missed, then right yesterday (box 2): due today.
    answer({{"2027-03-01T10:00:00+01:00", 0, Outcome::False}});
    // Template 1: missed five days ago (box 1): due since.
    answer({{"2027-03-05T10:00:00+01:00", 1, Outcome::False}});
    // Template 3: right from the start twenty days ago (box 5): due in ten days.
    answer({{"2027-02-18T10:00:00+01:00", 3}});
    // Template 2: missed, then right twice, today in the small hours (box 3).
    answer({{"2027-03-07T10:00:00+01:00", 2, Outcome::False}, {"2027-03-07T10:01:00+01:00", 2}});
    answer({{"2027-03-09T23:00:00+01:00", 0}});
    answer({{"2027-03-10T10:00:00+01:00", 2}});
    // Template 4 known today: due beyond the fortnight; another bank's miss is its own.
    answer({{"2027-03-10T11:00:00+01:00", 4}});
    answer({{"2027-03-10T11:00:00+01:00", 5, Outcome::False}}, "my-bank");
    const auto now = "2027-03-10T18:00:00+01:00";
    const auto daily = figures(now, 20);
    EXPECT_EQ(daily.forecast,
              (std::array<int, history::kForecastDays>{2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    const auto progress = history::computeProgress(
        store, {history::Period::Everything, at(now), "built-in", 359, {}, berlin});
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->boxes.due, daily.forecast[0]);
}

}  // namespace
