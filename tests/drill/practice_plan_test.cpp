/*
 * Checks how a practice is put together from a bank and the learner's boxes. A box ties a
 * template's text to a box number and the time it was last counted; the planners match that text
 * against the bank and return sentence indexes, those due first. Filters by topic or by presence
 * in the bank run on the boxes before planning, while a rule practice also fills up with sentences
 * that are not due.
 */
#include "drill/practice_plan.h"

#include "bank/bank_parser.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

namespace quorvel::drill {
namespace {

// The expected plans are positions in this list: A is 0, B is 1, C is 2.
const fixtures::FixtureBank kBank({"A [in] a", "B [on] b", "C [at] c"});
const LearnerDays kUtc{QTimeZone::utc()};

TEST(PracticePlan, AsksTheDueTemplatesByTheirIndexInTheBank)
{
    const std::int64_t counted = 1000;
    // C waits in box 1, A in box 2: the lower box comes first.
    const std::vector<TemplateBox> boxes{{"A [in] a", 2, counted}, {"C [at] c", 1, counted}};
    // The moment box 2 falls due. C in box 1 is due by then as well, so both are asked, and a
    // limit of 1 keeps only C.
    const auto now = dueAtUtc(2, counted, kUtc);
    const auto plan = planPractice(kBank.bank(), boxes, now, 10, kUtc);
    EXPECT_EQ(plan.templates, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(planPractice(kBank.bank(), boxes, now, 1, kUtc).templates,
              std::vector<std::size_t>{2});
}

TEST(PracticePlan, NothingDueTellsWhenTheNextIs)
{
    const std::vector<TemplateBox> boxes{{"B [on] b", 3, 5000}, {"A [in] a", 2, 5000}};
    // Now equals the time of counting, so neither box is due yet. The next date is that of box 2,
    // the earlier one, although box 3 is listed first; without boxes there is no date.
    const auto plan = planPractice(kBank.bank(), boxes, 5000, 10, kUtc);
    EXPECT_TRUE(plan.templates.empty());
    EXPECT_EQ(plan.nextDueUtc, dueAtUtc(2, 5000, kUtc));
    EXPECT_FALSE(planPractice(kBank.bank(), {}, 5000, 10, kUtc).nextDueUtc.has_value());
}

TEST(PracticePlan, TemplatesChangedSinceTheyWereCountedAreLeftOut)
{
    // The text has to match exactly, the marked answer included: [at] in place of [in] makes
    // another template.
    const auto kept =
        boxesInBank(kBank.bank(), {{"A [in] a", 1, 0}, {"A [at] a", 1, 0}, {"D [by] d", 2, 0}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().templateText, "A [in] a");
}

// Two sentences of days, one of clock times, one of places, one of both.
bank::LoadedBank notedBank()
{
    // Indexes run from A = 0 to E = 4. The note after # is not part of the template text, so boxes
    // name the first sentence "A [on] a".
    return std::move(*bank::parseBank("Quorvel sentence bank 1\n"
                                      "A [on#time-day] a\n"
                                      "B [at#time-clock] b\n"
                                      "C [in#place-inside] c\n"
                                      "D [on#time-day] d [in#place-inside] e\n"
                                      "E [on#time-day] f\n")
                          .bank);
}

TEST(PracticePlan, MistakesOfTheTopicsOnly)
{
    const auto loaded = notedBank();
    const auto& bank = loaded.view();
    const std::vector<TemplateBox> boxes{
        {"A [on] a", 1, 0}, {"C [in] c", 1, 0}, {"D [on] d [in] e", 2, 0}, {"gone [at] all", 1, 0}};
    const auto textsOf = [](const std::vector<TemplateBox>& kept) {
        std::vector<std::string> texts;
        for (const auto& box : kept)
            texts.push_back(box.templateText);
        return texts;
    };
    using bank::Topic;
    // One gap of the topic is enough, so D is kept for its second gap.
    EXPECT_EQ(textsOf(boxesOfTopics(bank, boxes, bank::TopicSet::of({Topic::Place}))),
              (std::vector<std::string>{"C [in] c", "D [on] d [in] e"}));
    EXPECT_EQ(textsOf(boxesOfTopics(bank, boxes, bank::TopicSet::of({Topic::Movement}))),
              std::vector<std::string>{});
    // With all topics the boxes pass unfiltered, even the one whose sentence is not in the bank.
    EXPECT_EQ(boxesOfTopics(bank, boxes, bank::TopicSet::all()).size(), boxes.size());
    // Ten days after counting, A in box 1 and D in box 2 are both due.
    const auto plan = planPractice(
        bank, boxesOfTopics(bank, boxes, bank::TopicSet::of({Topic::Time})), 10 * 86400, 10, kUtc);
    EXPECT_EQ(plan.templates, (std::vector<std::size_t>{0, 3}));
}

TEST(PracticePlan, ARulesPracticeAsksItsDueSentencesFirst)
{
    const auto loaded = notedBank();
    const auto& bank = loaded.view();
    EXPECT_EQ(sentencesOfRule(bank, "time-day"), (std::vector<std::size_t>{0, 3, 4}));
    EXPECT_EQ(sentencesOfRule(bank, "move-to"), std::vector<std::size_t>{});
    // E is due, A waits in the top box, D was never asked.
    const std::int64_t now = 3 * 86400;
    const std::vector<TemplateBox> boxes{
        {"A [on] a", 5, now - 60}, {"E [on] f", 1, 0}, {"C [in] c", 1, 0}};
    // E comes first as the only due sentence of the rule; C is due too but has no time-day gap. A
    // and D then fill the remaining places, and a limit of 2 cuts D.
    EXPECT_EQ(planRulePractice(bank, boxes, "time-day", now, 10, kUtc),
              (std::vector<std::size_t>{4, 0, 3}));
    EXPECT_EQ(planRulePractice(bank, boxes, "time-day", now, 2, kUtc),
              (std::vector<std::size_t>{4, 0}));
    EXPECT_EQ(planRulePractice(bank, boxes, "place-inside", now, 10, kUtc),
              (std::vector<std::size_t>{2, 3}));
}

}  // namespace
}  // namespace quorvel::drill
