/*
 * Plays whole tests against a Drill and compares what reaches the view with expected values. The
 * fixture joins a bank, a seeded random engine and a FakeView; the drill reads the typed text from
 * that view and writes headings, boxes, buttons and finish messages back to it. A question goes
 * through nextQuestion(), an edit of view.question, then answer(); a further nextQuestion()
 * without answer() counts it as unanswered. newTest() and useBank() put the drill back before
 * question one.
 */
#include "drill/drill.h"

#include "bank/bank_parser.h"
#include "tests/drill/fake_view.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel;
using drill::Drill;
using drill::EvaluationTexts;
using drill::Heading;
using drill::TestFinished;
using drill::TestKind;
using fixtures::FakeView;
using fixtures::FixtureBank;
using fixtures::kAnswerCorrect;
using fixtures::testHeading;

// Members are built in the order declared, and drill takes bank, engine and view in its
// constructor, so it has to stay after them. The bank must be large enough for the counts of 40
// and 50 chosen below, since a count is clamped to the bank.
class DrillTest : public ::testing::Test {
protected:
    FixtureBank fixture = FixtureBank::numbered(60);
    bank::Bank bank = fixture.bank();
    bank::RandomEngine engine{42};
    FakeView view;
    Drill drill{bank, engine, view};

    // What the learner does with the question memo before pressing Answer.
    void type(const std::function<std::string(const std::string& answer)>& edit)
    {
        // CurrentAnswer is read at the moment of the call, so type() has to follow nextQuestion().
        // Assigning view.question is enough, because questionText() returns that same field.
        view.question = edit(drill.fields().CurrentAnswer);
    }
};

// Next asks for another question; the other acts leave the memo in some state and then press
// Answer. Untouched, DoubledBlank and ChangedCase count as false, Emptied as unanswered, Padded as
// correct.
enum class Act { Next, Correct, Untouched, DoubledBlank, ChangedCase, Emptied, Padded };

// One press and the view expected after it. A Next carries the boxes over unchanged unless it
// skips a question, which is evaluated first.
struct Step {
    Act act;
    Heading heading;
    EvaluationTexts boxes;
    std::string feedback;  // "correct", "answer" (the correct sentence) or ""
    // Both buttons are on while a question is open; after Answer only this one stays on, and after
    // the finish neither does.
    bool questionOn;
    bool answerOn;
};

TEST_F(DrillTest, ScriptedTestUnderSchemeThree)
{
    drill.chooseScheme(3);
    drill.newTest();
    EXPECT_EQ(view.heading, testHeading());
    EXPECT_EQ(view.question, "");
    EXPECT_EQ(view.boxes, EvaluationTexts{});
    EXPECT_TRUE(view.questionEnabled);
    EXPECT_FALSE(view.answerEnabled);

    const EvaluationTexts none{};
    // Scheme 3 takes a point off for a false answer and nothing for an unanswered one, and the
    // percentage stops at zero: after question 3 the sum is 1 - 2 = -1, shown as 0%.
    std::vector<Step> script{
        {Act::Next, testHeading(1, 20), none, "", true, true},
        {Act::Correct,
         testHeading(1, 20),
         {"1 ", "1 ", "0 ", "0 ", "100%"},
         "correct",
         true,
         false},
        {Act::Next, testHeading(2, 20), {"1 ", "1 ", "0 ", "0 ", "100%"}, "", true, true},
        {Act::Untouched, testHeading(2, 20), {"2 ", "1 ", "1 ", "0 ", "0%"}, "answer", true, false},
        {Act::Next, testHeading(3, 20), {"2 ", "1 ", "1 ", "0 ", "0%"}, "", true, true},
        {Act::DoubledBlank,
         testHeading(3, 20),
         {"3 ", "1 ", "2 ", "0 ", "0%"},
         "answer",
         true,
         false},
        {Act::Next, testHeading(4, 20), {"3 ", "1 ", "2 ", "0 ", "0%"}, "", true, true},
        {Act::ChangedCase,
         testHeading(4, 20),
         {"4 ", "1 ", "3 ", "0 ", "0%"},
         "answer",
         true,
         false},
        {Act::Next, testHeading(5, 20), {"4 ", "1 ", "3 ", "0 ", "0%"}, "", true, true},
        {Act::Emptied, testHeading(5, 20), {"5 ", "1 ", "3 ", "1 ", "0%"}, "answer", true, false},
        {Act::Next, testHeading(6, 20), {"5 ", "1 ", "3 ", "1 ", "0%"}, "", true, true},
        {Act::Padded, testHeading(6, 20), {"6 ", "2 ", "3 ", "1 ", "0%"}, "correct", true, false},
        {Act::Next, testHeading(7, 20), {"6 ", "2 ", "3 ", "1 ", "0%"}, "", true, true},
        // Skipping question 7 counts it as unanswered before question 8 shows.
        {Act::Next, testHeading(8, 20), {"7 ", "2 ", "3 ", "2 ", "0%"}, "", true, true},
    };
    // Question 7 leaves 2 correct, 3 false and 2 unanswered, and only the correct count moves in
    // the loop. At k = 8 it becomes 3 and (3 - 3) / 8 gives 0%; at k = 9 it is 4 and 1 / 9 gives
    // 11%.
    int correct = 2;
    for (int k = 8; k <= 19; ++k) {
        ++correct;
        const auto boxes = EvaluationTexts{
            std::to_string(k) + " ", std::to_string(correct) + " ", "3 ", "2 ",
            std::to_string(static_cast<int>(std::nearbyint((correct - 3.0) / k * 100))) + "%"};
        script.push_back({Act::Correct, testHeading(k, 20), boxes, "correct", true, false});
        script.push_back({Act::Next, testHeading(k + 1, 20), boxes, "", true, true});
    }
    // After 19: 14 correct, 3 false, 2 unanswered: 11 / 19 = 57.9%.
    ASSERT_EQ(script.back().boxes.success, "58%");
    // Skipping the last question evaluates it, then finishes the test.
    script.push_back(
        {Act::Next, testHeading(20, 20), {"20 ", "14 ", "3 ", "3 ", "55%"}, "", false, false});

    std::set<std::string> questionsSeen;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const auto& step = script[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // Taken before the press, so that it belongs to the question being evaluated.
        const auto answer = drill.fields().CurrentAnswer;
        switch (step.act) {
            case Act::Next:
                break;
            case Act::Correct:
                type([](const std::string& a) { return a; });
                break;
            // The memo still holds the question with its gap. Pressing Answer on it is a false
            // answer, whereas pressing Next, as at question 7, leaves it unanswered.
            case Act::Untouched:
                break;
            case Act::DoubledBlank:
                // One extra blank inside the sentence makes it false, while blanks around it are
                // ignored. The sentence must contain a blank, or replace() throws on npos.
                type([](std::string a) { return a.replace(a.find(' '), 1, "  "); });
                break;
            case Act::ChangedCase:
                // Changes something only if the sentence does not already begin with a small s.
                type([](std::string a) { return a.replace(0, 1, "s"); });
                break;
            case Act::Emptied:
                type([](const std::string&) { return std::string("  \r\n"); });
                break;
            case Act::Padded:
                type([](const std::string& a) { return " \t\r\n" + a + "\r\n  "; });
                break;
        }
        if (step.act == Act::Next) {
            drill.nextQuestion();
            // The last Next finishes the test instead of opening a question, so there is no new
            // memo text to check.
            if (step.answerOn) {
                EXPECT_EQ(view.question, drill.fields().CurrentQuestion);
                EXPECT_NE(view.question.find("___"), std::string::npos);
                EXPECT_TRUE(questionsSeen.insert(view.question).second) << "template repeated";
            }
        } else {
            drill.answer();
        }
        EXPECT_EQ(view.heading, step.heading);
        EXPECT_EQ(view.boxes, step.boxes);
        if (step.feedback.empty()) {
            EXPECT_FALSE(view.feedback);
        } else if (step.feedback == "correct") {
            EXPECT_EQ(view.feedback, kAnswerCorrect);
        } else {
            // ASSERT rather than EXPECT, because the following lines dereference the optional and
            // then the pointer.
            ASSERT_TRUE(view.feedback);
            const auto* corrected = std::get_if<drill::AnswerCorrected>(&*view.feedback);
            ASSERT_TRUE(corrected);
            EXPECT_EQ(corrected->sentence, answer);
            EXPECT_EQ(corrected->correction.noAnswer, step.act == Act::Emptied);
        }
        EXPECT_EQ(view.questionEnabled, step.questionOn);
        EXPECT_EQ(view.answerEnabled, step.answerOn);
        // The finish message must come with the last step and not before it.
        EXPECT_EQ(view.finished.empty(), i + 1 < script.size());
    }
    EXPECT_EQ(view.finished, (std::vector<TestFinished>{{TestKind::Test, 20, 14, 3, 3}}));
    // Finishing moves the number one past the last question.
    EXPECT_EQ(drill.fields().QuestionNo, 21);

    // Only a new test leaves the finished state.
    drill.nextQuestion();
    drill.answer();
    EXPECT_EQ(view.finished.size(), 1u);
    drill.newTest();
    EXPECT_EQ(view.heading, testHeading());
    EXPECT_EQ(view.boxes, EvaluationTexts{});
    EXPECT_FALSE(view.feedback);
    EXPECT_TRUE(view.questionEnabled);
    EXPECT_FALSE(view.answerEnabled);
}

TEST_F(DrillTest, AnsweringTheLastQuestionFinishes)
{
    drill.newTest();
    for (int k = 1; k <= 20; ++k) {
        drill.nextQuestion();
        // Still holds when question 20 is open: the message comes with the twentieth answer(),
        // without another nextQuestion().
        ASSERT_TRUE(view.finished.empty());
        type([](const std::string& a) { return a; });
        drill.answer();
    }
    EXPECT_EQ(view.boxes, (EvaluationTexts{"20 ", "20 ", "0 ", "0 ", "100%"}));
    EXPECT_EQ(view.feedback, kAnswerCorrect);
    EXPECT_EQ(view.finished, (std::vector<TestFinished>{{TestKind::Test, 20, 20, 0, 0}}));
    EXPECT_FALSE(view.questionEnabled);
    EXPECT_FALSE(view.answerEnabled);
    EXPECT_EQ(drill.phase(), drill::Phase::Finished);
}

TEST_F(DrillTest, SchemeAndCountChangesWaitForTheNextTest)
{
    drill.newTest();
    drill.nextQuestion();
    // The running test keeps the weights and the total it began with, so TestFalseWeight stays 0
    // and the heading stays at 20 until newTest().
    drill.setQuestionCount("50");
    drill.chooseScheme(2);
    EXPECT_EQ(drill.questionCountDefaultText(), "20");
    drill.answer();  // untouched: false, worth 0 under the scheme the test began with
    EXPECT_EQ(view.boxes, (EvaluationTexts{"1 ", "0 ", "1 ", "0 ", "0%"}));
    drill.nextQuestion();
    EXPECT_EQ(view.heading, testHeading(2, 20));
    EXPECT_EQ(drill.fields().TestFalseWeight, 0);

    drill.newTest();
    EXPECT_EQ(drill.questionCountDefaultText(), "50");
    drill.nextQuestion();
    EXPECT_EQ(view.heading, testHeading(1, 50));
    EXPECT_EQ(drill.fields().TestFalseWeight, -1);
    EXPECT_EQ(drill.fields().TestNoAnswerWeight, -1);
}

TEST_F(DrillTest, SchemesSetTheirWeights)
{
    // Pairs of false weight and no-answer weight. Schemes count from 1, hence the index scheme -
    // 1.
    const std::vector<std::pair<int, int>> weights{{0, 0}, {-1, -1}, {-1, 0}};
    for (int scheme = 1; scheme <= 3; ++scheme) {
        drill.chooseScheme(scheme);
        EXPECT_EQ(drill.scheme(), scheme);
        EXPECT_EQ(drill.fields().FalseWeight, weights[scheme - 1].first);
        EXPECT_EQ(drill.fields().NoAnswerWeight, weights[scheme - 1].second);
    }
    // An unknown scheme throws and leaves the earlier choice standing.
    EXPECT_THROW(drill.chooseScheme(4), std::out_of_range);
    EXPECT_EQ(drill.scheme(), 3);
}

TEST_F(DrillTest, InvalidCountLeavesTheSettingAlone)
{
    EXPECT_EQ(drill.setQuestionCount("40"), std::nullopt);
    EXPECT_EQ(drill.setQuestionCount("abc"), drill::InvalidCount{"abc"});
    EXPECT_EQ(drill.fields().QuestionsSetting, 40);
    // Empty text is no error but changes nothing either, so nullopt alone does not tell that a
    // count was set.
    EXPECT_EQ(drill.setQuestionCount(""), std::nullopt);
    EXPECT_EQ(drill.fields().QuestionsSetting, 40);
}

TEST_F(DrillTest, NewTestClearsTheUsedTable)
{
    // With 20 sentences and 20 questions one run uses up the whole bank, so the second and third
    // runs can finish properly only if newTest() frees the sentences used before.
    FixtureBank small = FixtureBank::numbered(20);
    const bank::Bank smallBank = small.bank();
    Drill exact(smallBank, engine, view);
    for (int run = 0; run < 3; ++run) {
        exact.newTest();
        for (int k = 0; k <= 20; ++k)
            exact.nextQuestion();  // 20 questions, then finished
        EXPECT_EQ(exact.phase(), drill::Phase::Finished);
    }
}

// A teacher's bank of three sentences: three distinct questions, then the
// finished message; back on a larger bank the chosen count returns.
TEST_F(DrillTest, SmallBankSetsTheCountAndFinishesWithoutRepeats)
{
    const auto three = bank::parseBank(
        "Quorvel sentence bank 1\n"
        "list city: Paris | Rome\n"
        "We met [in] {city}\n"
        "She waited [at] the station\n"
        "They talked [about] {city} [for] hours\n");
    ASSERT_TRUE(three.bank.has_value());
    // The setting stays 40 while the bank of three limits the test to 3, which is why the larger
    // bank gives 40 again below.
    drill.setQuestionCount("40");
    drill.useBank(three.bank->view());
    EXPECT_EQ(drill.phase(), drill::Phase::Ready);
    EXPECT_EQ(drill.questionCountDefaultText(), "3");

    std::set<std::string> answers;
    for (int k = 1; k <= 3; ++k) {
        drill.nextQuestion();
        EXPECT_EQ(view.heading, testHeading(k, 3));
        answers.insert(drill.fields().CurrentAnswer);
        type([](const std::string& a) { return a; });
        drill.answer();
    }
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(view.finished, (std::vector<TestFinished>{{TestKind::Test, 3, 3, 0, 0}}));
    EXPECT_EQ(view.boxes, (EvaluationTexts{"3 ", "3 ", "0 ", "0 ", "100%"}));

    drill.useBank(bank);
    drill.nextQuestion();
    EXPECT_EQ(view.heading, testHeading(1, 40));

    // A count chosen on the small bank is clamped there, and rises to the
    // least of the larger bank.
    drill.useBank(three.bank->view());
    drill.setQuestionCount("20");
    // Unlike the 40 above, the typed 20 is not remembered: 3 is stored, and the 20 seen below is
    // the lower limit of the larger bank.
    EXPECT_EQ(drill.fields().QuestionsSetting, 3);
    drill.useBank(bank);
    drill.nextQuestion();
    EXPECT_EQ(view.heading, testHeading(1, 20));
}

}  // namespace
