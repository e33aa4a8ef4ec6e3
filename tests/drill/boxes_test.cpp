/*
 * Checks the spaced repetition of templates in five boxes. An outcome moves a template to another
 * box, the box sets how many days it waits, and the learner's time zone decides when those days
 * begin. From this follow the moment a template is due, the choice of what to practise now and the
 * next moment at which something becomes due. Instants are passed as seconds in UTC, and days are
 * counted on the local calendar from 04:00 to 04:00.
 */
#include "drill/boxes.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace quorvel::drill;

// Adding this to an instant moves it by one calendar day only where no clock change lies between,
// so it is used with kUtc alone.
constexpr std::int64_t kDay = 86400;

// An instant written with its offset, "2027-03-28T04:00:00+02:00".
std::int64_t at(const char* iso)
{
    // The offset is part of the text, so the instant does not depend on the time zone of the
    // machine that runs the tests.
    const auto time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    EXPECT_TRUE(time.isValid()) << iso;
    return time.toSecsSinceEpoch();
}

LearnerDays zone(const char* id)
{
    const QTimeZone timeZone(id);
    // A zone the system has no data for comes back invalid. The check names it, so a missing time
    // zone database is not mistaken for a wrong date.
    EXPECT_TRUE(timeZone.isValid()) << id;
    return LearnerDays(timeZone);
}

const LearnerDays kUtc{QTimeZone::utc()};

struct Move {
    std::optional<int> from;
    Outcome outcome;
    int to;
};

class BoxMove : public ::testing::TestWithParam<Move> {};

TEST_P(BoxMove, FollowsTheRule)
{
    EXPECT_EQ(nextBox(GetParam().from, GetParam().outcome), GetParam().to);
}

// No box at all stands for a template that has not been counted before. Answered correctly it goes
// straight to box 5 and does not climb from box 1. Later a correct answer moves it up by one and
// stops at 5, while a false or missing answer puts it back to 1 from wherever it was.
INSTANTIATE_TEST_SUITE_P(
    EveryBoxAndOutcome, BoxMove,
    ::testing::Values(Move{std::nullopt, Outcome::Correct, 5}, Move{1, Outcome::Correct, 2},
                      Move{2, Outcome::Correct, 3}, Move{3, Outcome::Correct, 4},
                      Move{4, Outcome::Correct, 5}, Move{5, Outcome::Correct, 5},
                      Move{std::nullopt, Outcome::False, 1}, Move{1, Outcome::False, 1},
                      Move{2, Outcome::False, 1}, Move{3, Outcome::False, 1},
                      Move{4, Outcome::False, 1}, Move{5, Outcome::False, 1},
                      Move{std::nullopt, Outcome::NoAnswer, 1}, Move{3, Outcome::NoAnswer, 1},
                      Move{5, Outcome::NoAnswer, 1}));

// A template is due from 04:00 local time on the day its box's wait ends,
// the days counted from the day (04:00 to 04:00) of its last count.
struct DueCase {
    const char* name;
    const char* zone;
    int box;
    const char* counted;
    const char* due;
};

class BoxDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(BoxDue, FromTheStartOfTheDayItsWaitEnds)
{
    const auto& due = GetParam();
    const auto days = zone(due.zone);
    const auto counted = at(due.counted);
    const auto dueAt = at(due.due);
    EXPECT_EQ(dueAtUtc(due.box, counted, days), dueAt);
    const std::vector<TemplateBox> one{{"t", due.box, counted}};
    // The due second itself already counts as due, and the second before does not.
    EXPECT_EQ(practiceChoice(one, dueAt, 20, days).size(), 1u);
    // Box 1 is due from the start of the day of its count, which is not later than the count.
    // There is no waiting time to test then.
    if (dueAt > counted) {
        EXPECT_TRUE(practiceChoice(one, dueAt - 1, 20, days).empty());
    }
    EXPECT_EQ(nextDueUtc(one, days), dueAt);
}

// The rows give waits of 0, 1, 3, 7 and 30 days for boxes 1 to 5. The month row shows that days
// are counted and not months: 31 January and 30 days, with 28 of them in February, make 2 March.
INSTANTIATE_TEST_SUITE_P(
    CalendarDays, BoxDue,
    ::testing::Values(
        // Box 1 is due at once, also counted just before the day ends.
        DueCase{"Box1AtOnce", "Europe/Berlin", 1, "2027-03-10T23:00:00+01:00",
                "2027-03-10T04:00:00+01:00"},
        DueCase{"Box1JustBeforeFour", "Europe/Berlin", 1, "2027-03-11T03:59:59+01:00",
                "2027-03-10T04:00:00+01:00"},
        // Counted late at night, the next day is already the next morning.
        DueCase{"LateNightCountsForTheDayBefore", "Europe/Berlin", 2, "2027-03-11T03:59:59+01:00",
                "2027-03-11T04:00:00+01:00"},
        DueCase{"AtFourTheNewDayBegins", "Europe/Berlin", 2, "2027-03-11T04:00:00+01:00",
                "2027-03-12T04:00:00+01:00"},
        DueCase{"EveningTwoHoursBeforeDay", "Europe/Berlin", 2, "2027-03-10T22:00:00+01:00",
                "2027-03-11T04:00:00+01:00"},
        DueCase{"Box3", "Europe/Berlin", 3, "2027-03-10T09:00:00+01:00",
                "2027-03-13T04:00:00+01:00"},
        DueCase{"Box4", "Europe/Berlin", 4, "2027-03-10T09:00:00+01:00",
                "2027-03-17T04:00:00+01:00"},
        DueCase{"Box5AcrossAMonth", "Europe/Berlin", 5, "2027-01-31T12:00:00+01:00",
                "2027-03-02T04:00:00+01:00"},
        // The clocks go forward at 02:00 on 28 March: 04:00 is summer time.
        DueCase{"SpringForward", "Europe/Berlin", 2, "2027-03-27T12:00:00+01:00",
                "2027-03-28T04:00:00+02:00"},
        // Back at 03:00 on 31 October: 25 hours between the two mornings.
        DueCase{"FallBack", "Europe/Berlin", 2, "2027-10-30T04:00:00+02:00",
                "2027-10-31T04:00:00+01:00"},
        DueCase{"FallBackInTheRepeatedHour", "Europe/Berlin", 2, "2027-10-31T02:30:00+01:00",
                "2027-10-31T04:00:00+01:00"},
        DueCase{"WestOfGreenwich", "America/New_York", 2, "2027-03-10T23:30:00-05:00",
                "2027-03-11T04:00:00-05:00"},
        DueCase{"Utc", "UTC", 5, "2027-01-15T08:00:00Z", "2027-02-14T04:00:00Z"}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

// The learner's zone now decides the days, also of counts made elsewhere: a
// count at 02:00 in Berlin is the morning of the same day in Tokyo.
TEST(BoxDue, ATimeZoneChangeCountsByTheZoneOfNow)
{
    // In Berlin 02:00 still belongs to 10 March, so box 2 is due on 11 March at 04:00, an hour
    // before now. In Tokyo the same instant is 10:00 on 11 March, so the template waits until
    // 04:00 on the 12th there.
    const auto counted = at("2027-03-11T02:00:00+01:00");
    const auto now = at("2027-03-11T05:00:00+01:00");
    const std::vector<TemplateBox> one{{"t", 2, counted}};
    EXPECT_EQ(practiceChoice(one, now, 20, zone("Europe/Berlin")).size(), 1u);
    EXPECT_TRUE(practiceChoice(one, now, 20, zone("Asia/Tokyo")).empty());
    EXPECT_EQ(dueAtUtc(2, counted, zone("Asia/Tokyo")), at("2027-03-12T04:00:00+09:00"));
}

TEST(LearnerDays, TheDayTurnsAtFourLocalTime)
{
    const auto berlin = zone("Europe/Berlin");
    EXPECT_EQ(berlin.dayOf(at("2027-03-11T03:59:59+01:00")), QDate(2027, 3, 10));
    EXPECT_EQ(berlin.dayOf(at("2027-03-11T04:00:00+01:00")), QDate(2027, 3, 11));
    EXPECT_EQ(berlin.dayOf(at("2027-03-28T03:30:00+02:00")), QDate(2027, 3, 27));
    // The start of a day must be found on the local clock. Midnight plus four hours would give
    // 05:00 on this day, when an hour is skipped, and 03:00 on the day in October, when one is
    // repeated.
    EXPECT_EQ(berlin.startOf(QDate(2027, 3, 28)), at("2027-03-28T04:00:00+02:00"));
    EXPECT_EQ(berlin.startOf(QDate(2027, 10, 31)), at("2027-10-31T04:00:00+01:00"));
}

TEST(PracticeChoice, LowestBoxFirstThenLongestWaiting)
{
    // This is 15 January 2027, 08:00 UTC, so the learner's day began four hours earlier.
    const std::int64_t now = 1'800'000'000;
    // "box2-not-yet" was counted an hour ago, on the same day, and waits for tomorrow. "box5-new"
    // was counted exactly 30 days ago and became due at 04:00 today, while 29 days are not enough.
    // "box1-new" is listed twice but may be chosen only once.
    const std::vector<TemplateBox> boxes{
        {"box3-old", 3, now - 10 * kDay},
        {"box1-new", 1, now - 10},
        {"box5-new", 5, now - 30 * kDay},
        {"box2-waiting", 2, now - 2 * kDay},
        {"box5-old", 5, now - 100 * kDay},
        {"box1-old", 1, now - 5 * kDay},
        {"box2-not-yet", 2, now - 3600},
        {"box4-not-yet", 4, now - 6 * kDay},
        {"box5-not-yet", 5, now - 29 * kDay},
        {"box4-waiting", 4, now - 8 * kDay},
        {"box1-new", 1, now - 20},
    };
    std::vector<std::string> order;
    for (const auto& entry : practiceChoice(boxes, now, 20, kUtc))
        order.push_back(entry.templateText);
    EXPECT_EQ(order, (std::vector<std::string>{"box1-old", "box1-new", "box2-waiting", "box3-old",
                                               "box4-waiting", "box5-old", "box5-new"}));
    // The limit cuts the list after it has been sorted, so the lowest boxes are what remains.
    EXPECT_EQ(practiceChoice(boxes, now, 2, kUtc).size(), 2u);
    EXPECT_EQ(practiceChoice(boxes, now, 2, kUtc)[1].templateText, "box1-new");
}

TEST(PracticeChoice, NextDueCountsEveryBox)
{
    const auto last = at("2027-01-15T08:00:00Z");
    EXPECT_EQ(nextDueUtc({}, kUtc), std::nullopt);
    EXPECT_EQ(nextDueUtc({{"a", 5, last}}, kUtc), at("2027-02-14T04:00:00Z"));
    // "c" was counted on 16 January and is due on the 17th, before "b" on the 22nd and "a" in
    // February.
    EXPECT_EQ(nextDueUtc({{"a", 5, last}, {"b", 4, last}, {"c", 2, last + kDay}}, kUtc),
              at("2027-01-17T04:00:00Z"));
    // A higher box can be due first: "a" was counted on 21 December and its 30 days end on 20
    // January, two days before "b".
    EXPECT_EQ(nextDueUtc({{"a", 5, last - 25 * kDay}, {"b", 4, last}}, kUtc),
              at("2027-01-20T04:00:00Z"));
}

}  // namespace
