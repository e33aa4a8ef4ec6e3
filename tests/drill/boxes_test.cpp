#include "drill/boxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace quorvel::drill;

constexpr std::int64_t kDay = 86400;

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

TEST(BoxDue, EachBoxWaitsItsDaysToTheSecond)
{
    const std::int64_t last = 1'800'000'000;
    const struct {
        int box;
        std::int64_t days;
    } waits[] = {{1, 0}, {2, 1}, {3, 3}, {4, 7}, {5, 30}};
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.box);
        EXPECT_EQ(dueAtUtc(wait.box, last), last + wait.days * kDay);
        const std::vector<TemplateBox> one{{"t", wait.box, last}};
        const auto dueTime = last + wait.days * kDay;
        EXPECT_EQ(practiceChoice(one, dueTime, 20).size(), 1u);
        if (wait.days > 0) {
            EXPECT_TRUE(practiceChoice(one, dueTime - 1, 20).empty());
        }
    }
}

TEST(PracticeChoice, LowestBoxFirstThenLongestWaiting)
{
    const std::int64_t now = 1'800'000'000;
    const std::vector<TemplateBox> boxes{
        {"box3-old", 3, now - 10 * kDay},
        {"box1-new", 1, now - 10},
        {"box5-new", 5, now - 30 * kDay},
        {"box2-waiting", 2, now - 2 * kDay},
        {"box5-old", 5, now - 100 * kDay},
        {"box1-old", 1, now - 5 * kDay},
        {"box2-not-yet", 2, now - kDay + 1},
        {"box4-not-yet", 4, now - 6 * kDay},
        {"box5-not-yet", 5, now - 29 * kDay},
        {"box4-waiting", 4, now - 8 * kDay},
        {"box1-new", 1, now - 20},
    };
    std::vector<std::string> order;
    for (const auto& entry : practiceChoice(boxes, now, 20))
        order.push_back(entry.templateText);
    EXPECT_EQ(order, (std::vector<std::string>{"box1-old", "box1-new", "box2-waiting", "box3-old",
                                               "box4-waiting", "box5-old", "box5-new"}));
    EXPECT_EQ(practiceChoice(boxes, now, 2).size(), 2u);
    EXPECT_EQ(practiceChoice(boxes, now, 2)[1].templateText, "box1-new");
}

TEST(PracticeChoice, NextDueCountsEveryBox)
{
    const std::int64_t last = 1'800'000'000;
    EXPECT_EQ(nextDueUtc({}), std::nullopt);
    EXPECT_EQ(nextDueUtc({{"a", 5, last}}), last + 30 * kDay);
    EXPECT_EQ(nextDueUtc({{"a", 5, last}, {"b", 4, last}, {"c", 2, last + kDay}}), last + 2 * kDay);
    EXPECT_EQ(nextDueUtc({{"a", 5, last - 25 * kDay}, {"b", 4, last}}), last + 5 * kDay);
}

}  // namespace
