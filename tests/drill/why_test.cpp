/*
 * Checks what a learner is told about the prepositions: which alternatives count as right, which
 * rule explains a wrong blank, and what a hint gives. A small bank written out below supplies
 * blanks with and without rules and alternatives. Most tests practise one sentence, type an answer
 * through the view, and compare the feedback with the recorded row. Others call the judging
 * functions directly, with no drill in between.
 */
#include "drill/accepted_answer.h"
#include "drill/blank_position.h"
#include "drill/drill.h"

#include "bank/bank_parser.h"
#include "tests/drill/fake_recorder.h"
#include "tests/drill/fake_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel;
using drill::AnswerCorrect;
using drill::AnswerCorrected;
using drill::BlankWhy;
using drill::Outcome;
using drill::Phase;
using fixtures::FakeRecorder;
using fixtures::FakeView;

// Template 0: a ruled blank, a blank with neither rule nor alternatives, a
// ruled blank with alternatives. Template 1 starts with a blank that has an
// alternative. Template 2 has no notes at all. An own rule without examples.
const char* const kBankText =
    "Quorvel sentence bank 1\n"
    "rule quay: place | quays | where a boat ties up | At stands before a quay. |\n"
    "We met [on#time-day] Monday [at] noon [near|by|next to#place-near] the sea.\n"
    "[Inside|in#quay] the box lies [at#quay] the quay.\n"
    "Plain [in] May.\n";

// The drill works on the view of `loaded`, so the bank is declared first. Blanks and sentences are
// numbered from 0 throughout.
class WhyTest : public ::testing::Test {
protected:
    // Takes the bank out of the parser's result without checking it, so the text above has to stay
    // well formed.
    bank::LoadedBank loaded = std::move(*bank::parseBank(kBankText).bank);
    bank::RandomEngine engine{3};
    FakeView view;
    FakeRecorder recorder;
    drill::Drill drill{loaded.view(), engine, view, &recorder};

    // Starts a practice of this one sentence and asks it. Clearing the recorder afterwards makes
    // `counted[0]` the row of this question, whatever was asked before.
    void ask(std::size_t sentence)
    {
        drill.newPractice({sentence});
        drill.nextQuestion();
        recorder.counted.clear();
    }
    void answerWith(const std::string& typed)
    {
        view.question = typed;
        drill.answer();
    }
    // Null when there is no feedback or feedback of another kind. The pointer leads into the view,
    // so fetch it again after each answer.
    const AnswerCorrect* correct() const
    {
        return view.feedback ? std::get_if<AnswerCorrect>(&*view.feedback) : nullptr;
    }
    const AnswerCorrected* corrected() const
    {
        return view.feedback ? std::get_if<AnswerCorrected>(&*view.feedback) : nullptr;
    }
    // Looks among the bank's own rules before the built-in ones. The tests compare rules by
    // address, so it gives a pointer to the stored rule and not a copy.
    const bank::Rule* ruleOf(const char* key) const
    {
        for (const auto& rule : loaded.view().ownRules) {
            if (rule.key == key) return &rule;
        }
        return bank::builtInRule(key);
    }
};

// `alsoRight` lists the bank's preposition for each blank that an alternative filled. Typing "by"
// where the bank has "near" gives {"near"}, and typing "near" itself gives an empty list, which
// still means right.
TEST_F(WhyTest, AnAlternativeMakesTheBlankRightAsThePrepositionWouldBe)
{
    const struct {
        std::size_t sentence;
        const char* typed;
        bool forgiving;
        std::optional<std::vector<std::string>> alsoRight;  // nothing: not right
    } cases[] = {
        {0, "We met on Monday at noon by the sea.", false, std::vector<std::string>{"near"}},
        {0, "We met on Monday at noon next to the sea.", false, std::vector<std::string>{"near"}},
        {0, "We met on Monday at noon near the sea.", false, std::vector<std::string>{}},
        // Exactly, an alternative takes no other capital and no spaces.
        {0, "We met on Monday at noon By the sea.", false, std::nullopt},
        {0, "We met on Monday at noon  by the sea.", false, std::nullopt},
        // Forgiving forgives them for an alternative as for the preposition.
        {0, "We met on Monday at noon  By the sea.", true, std::vector<std::string>{"near"}},
        {0, "We met On Monday at  noon NEXT  TO the sea.", true, std::vector<std::string>{"near"}},
        // Another blank's alternative, or one of another blank, is no help.
        {0, "We met by Monday at noon near the sea.", false, std::nullopt},
        {0, "We met on Monday at noon beside the sea.", true, std::nullopt},
        {0, "We met on Monday at noon by the lake.", true, std::nullopt},
        // At the start of a sentence the alternative has the preposition's capital.
        {1, "In the box lies at the quay.", false, std::vector<std::string>{"inside"}},
        {1, "in the box lies at the quay.", false, std::nullopt},
        {1, "in the box lies at the quay.", true, std::vector<std::string>{"inside"}},
        {2, "Plain in May.", false, std::vector<std::string>{}},
        {2, "Plain on May.", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The setting carries over from one question to the next, so each case sets it, also when
        // it is off.
        drill.setForgiving(c.forgiving);
        ask(c.sentence);
        answerWith(c.typed);
        ASSERT_EQ(recorder.counted.size(), 1u);
        const auto& row = recorder.counted[0];
        if (c.alsoRight) {
            ASSERT_TRUE(correct());
            EXPECT_EQ(correct()->alsoRight, *c.alsoRight);
            EXPECT_EQ(row.outcome, Outcome::Correct);
            EXPECT_EQ(row.typed, c.typed);
            EXPECT_EQ(view.boxes.correct, "1 ");
        } else {
            EXPECT_TRUE(corrected());
            EXPECT_EQ(row.outcome, Outcome::False);
        }
    }
}

// The alternatives come as one list per blank, in the order of the blanks. "In" is accepted for
// "Inside", and the preposition is reported in small letters as "inside".
TEST_F(WhyTest, TheBanksAnswersOfEveryBlankAnAlternativeFilled)
{
    const auto alternatives = drill::alternativesOf(loaded.view(), 1);
    const auto used =
        drill::acceptedAnswer("___ the box lies ___ the quay.", "Inside the box lies at the quay.",
                              "In the box lies at the quay.", false, alternatives);
    EXPECT_EQ(used, (std::vector<std::string>{"inside"}));
    // Without notes nothing but the answer itself is right.
    EXPECT_FALSE(drill::acceptedAnswer("___ the box lies ___ the quay.",
                                       "Inside the box lies at the quay.",
                                       "In the box lies at the quay.", false, {}));
    // The middle blank has no alternatives, so its list is empty but must be there to keep the
    // third in place. "by" stands for "at" and "near" for "on"; "in" is the answer itself and
    // isn't reported.
    const std::vector<std::vector<std::string>> both{{"by"}, {}, {"near"}};
    EXPECT_EQ(drill::acceptedAnswer("A ___ b ___ c ___ d.", "A at b in c on d.",
                                    "A by b in c near d.", false, both),
              (std::vector<std::string>{"at", "on"}));
}

TEST_F(WhyTest, TheSecondTryFollowsTheSameJudgement)
{
    drill.setSecondTry(true);
    ask(0);
    // An alternative is right at once: no second try is offered.
    answerWith("We met on Monday at noon by the sea.");
    ASSERT_TRUE(correct());
    // The practice has a single question, so a right answer may already have ended it. What
    // matters is only that no second try is pending.
    EXPECT_NE(drill.phase(), Phase::Retrying);
    ASSERT_EQ(recorder.counted.size(), 1u);
    EXPECT_FALSE(recorder.counted[0].firstTyped);

    ask(0);
    // "in" is no alternative of the first blank, so this try is false although "by" would pass in
    // the third.
    answerWith("We met in Monday at noon by the sea.");
    ASSERT_EQ(drill.phase(), Phase::Retrying);
    answerWith("We met on Monday at noon next to the sea.");
    ASSERT_TRUE(correct());
    // Only the second try is explained here: its "next to" stands for "near".
    EXPECT_EQ(correct()->alsoRight, (std::vector<std::string>{"near"}));
    ASSERT_EQ(recorder.counted.size(), 1u);
    EXPECT_EQ(recorder.counted[0].outcome, Outcome::Correct);
    EXPECT_EQ(recorder.counted[0].firstTyped, "We met in Monday at noon by the sea.");
}

// Each line holds the blank's number, the bank's preposition and its rule. With all three blanks
// wrong, blank 1 is left out because it has no rule, leaving 0 and 2. A blank wrong only by
// capitals or spaces gets no line. When the words around the blanks differ, no blank can be
// matched, so there are no lines at all.
TEST_F(WhyTest, AFalseAnswerTellsTheRuleOfEachWrongBlankThatIsNoSlip)
{
    const auto* day = ruleOf("time-day");
    const auto* near = ruleOf("place-near");
    const auto* quay = ruleOf("quay");
    ASSERT_TRUE(day && near && quay);
    const struct {
        const char* title;
        std::size_t sentence;
        const char* typed;
        std::vector<BlankWhy> why;
    } cases[] = {
        {"every blank wrong: the unruled one gets no line",
         0,
         "We met in Monday in noon under the sea.",
         {{0, "on", day}, {2, "near", near}}},
        {"a right blank gets no line",
         0,
         "We met in Monday at noon near the sea.",
         {{0, "on", day}}},
        {"a capital slip keeps its own telling",
         0,
         "We met in Monday at noon Near the sea.",
         {{0, "on", day}}},
        {"extra spaces too", 0, "We met on Monday at noon  near  the sea.", {}},
        {"the preposition as the sentence writes it",
         1,
         "On the box lies on the quay.",
         {{0, "Inside", quay}, {1, "at", quay}}},
        {"the rest changed: no blank is judged", 0, "We met in Monday at noon near the lake.", {}},
        {"a sentence without notes", 2, "Plain on May.", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ask(c.sentence);
        answerWith(c.typed);
        ASSERT_TRUE(corrected());
        EXPECT_EQ(corrected()->why, c.why);
    }
    ask(0);
    // An empty answer still shows the correction, but with no blank tried there is nothing to
    // explain.
    answerWith("");
    ASSERT_TRUE(corrected());
    EXPECT_TRUE(corrected()->correction.noAnswer);
    EXPECT_TRUE(corrected()->why.empty());
}

TEST_F(WhyTest, AHintIsOnlyForAQuestionBeingAskedAndMarksItHinted)
{
    // Sentence 0 comes twice, so the third question can show that the hint taken on the first was
    // not carried along.
    drill.newPractice({0, 2, 0});
    EXPECT_FALSE(drill.hasHint());
    EXPECT_FALSE(drill.hint(0));

    drill.nextQuestion();
    EXPECT_TRUE(drill.hasHint());
    // Asking for a hint is also what marks the question as hinted, so this call matters beyond the
    // value it returns.
    const auto onBlank = drill.hint(2);
    ASSERT_TRUE(onBlank);
    EXPECT_EQ(onBlank->blank, 2u);
    EXPECT_EQ(onBlank->rule, ruleOf("place-near"));
    // The blank without a rule hints at the first blank with one.
    const auto unruled = drill.hint(1);
    ASSERT_TRUE(unruled);
    EXPECT_EQ(unruled->blank, 0u);
    EXPECT_EQ(unruled->rule, ruleOf("time-day"));
    answerWith(drill.fields().CurrentAnswer);
    EXPECT_FALSE(drill.hasHint());  // answered
    EXPECT_FALSE(drill.hint(0));

    drill.nextQuestion();  // the sentence without rules
    EXPECT_FALSE(drill.hasHint());
    EXPECT_FALSE(drill.hint(0));
    answerWith(drill.fields().CurrentAnswer);

    // The first call asks the third question; the second leaves it unanswered, which counts it and
    // ends the practice.
    drill.nextQuestion();  // not hinted this time; skipped, it is counted as it stands
    drill.nextQuestion();
    ASSERT_EQ(recorder.counted.size(), 3u);
    EXPECT_TRUE(recorder.counted[0].hinted);
    // A hint leaves the score alone: the question is still Correct and only carries the mark.
    EXPECT_EQ(recorder.counted[0].outcome, Outcome::Correct);
    EXPECT_FALSE(recorder.counted[1].hinted);
    EXPECT_FALSE(recorder.counted[2].hinted);
}

TEST_F(WhyTest, AHintDuringTheSecondTryCounts)
{
    drill.setSecondTry(true);
    ask(0);
    answerWith("We met in Monday at noon near the sea.");
    ASSERT_EQ(drill.phase(), Phase::Retrying);
    // Not just a check: this call sets the mark expected below. It falls between the two tries,
    // and the single row of the question keeps it.
    ASSERT_TRUE(drill.hint(0));
    answerWith(drill.fields().CurrentAnswer);
    ASSERT_EQ(recorder.counted.size(), 1u);
    EXPECT_TRUE(recorder.counted[0].hinted);
}

// The cursor counts only when it stands in a blank. Otherwise the first blank still empty is
// taken, whether it shows "___" or nothing between its spaces, and blank 0 when none is empty or
// the words around the blanks no longer match.
TEST(BlankForHint, TheBlankOfTheCursorElseTheFirstEmptyElseTheFirst)
{
    const std::string question = "We met ___ Monday ___ noon ___ the sea.";
    const struct {
        const char* text;
        // Counted in characters from 0. In the first text the second blank covers 18 to 20, so 19
        // is inside it; in the last text "by" starts at 25, so 26 is between its letters.
        std::size_t cursor;
        std::size_t blank;
    } cases[] = {
        {"We met ___ Monday ___ noon ___ the sea.", 19, 1},  // in the second blank
        {"We met on Monday ___ noon ___ the sea.", 1, 1},    // cursor in "We": first empty
        {"We met on Monday at noon  the sea.", 1, 2},        // a blank emptied
        {"We met on Monday at noon by the sea.", 1, 0},      // none empty
        {"We met on Monday at noon by the lake.", 1, 0},     // the words changed
        {"We met on Monday at noon by the sea.", 26, 2},     // in "by"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drill::blankForHint(question, c.text, c.cursor, c.cursor), c.blank);
    }
}

}  // namespace
