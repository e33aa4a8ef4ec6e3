#include "drill/practice_plan.h"

#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

namespace quorvel::drill {
namespace {

const fixtures::FixtureBank kBank({"A [in] a", "B [on] b", "C [at] c"});
const LearnerDays kUtc{QTimeZone::utc()};

TEST(PracticePlan, AsksTheDueTemplatesByTheirIndexInTheBank)
{
    const std::int64_t counted = 1000;
    // C waits in box 1, A in box 2: the lower box comes first.
    const std::vector<TemplateBox> boxes{{"A [in] a", 2, counted}, {"C [at] c", 1, counted}};
    const auto now = dueAtUtc(2, counted, kUtc);
    const auto plan = planPractice(kBank.bank(), boxes, now, 10, kUtc);
    EXPECT_EQ(plan.templates, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(planPractice(kBank.bank(), boxes, now, 1, kUtc).templates,
              std::vector<std::size_t>{2});
}

TEST(PracticePlan, NothingDueTellsWhenTheNextIs)
{
    const std::vector<TemplateBox> boxes{{"B [on] b", 3, 5000}, {"A [in] a", 2, 5000}};
    const auto plan = planPractice(kBank.bank(), boxes, 5000, 10, kUtc);
    EXPECT_TRUE(plan.templates.empty());
    EXPECT_EQ(plan.nextDueUtc, dueAtUtc(2, 5000, kUtc));
    EXPECT_FALSE(planPractice(kBank.bank(), {}, 5000, 10, kUtc).nextDueUtc.has_value());
}

TEST(PracticePlan, TemplatesChangedSinceTheyWereCountedAreLeftOut)
{
    const auto kept =
        boxesInBank(kBank.bank(), {{"A [in] a", 1, 0}, {"A [at] a", 1, 0}, {"D [by] d", 2, 0}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().templateText, "A [in] a");
}

}  // namespace
}  // namespace quorvel::drill
