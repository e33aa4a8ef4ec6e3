/*
 * Checks the second try, in which a false answer puts the drill into `Retrying` instead of scoring
 * it. The next `answer()` or `nextQuestion()` then settles the question with one score and one
 * recorded row. The tests type through the view, compare the phase, the feedback and the score
 * boxes, and read from the recorder which of the two texts was kept.
 */
#include "drill/drill.h"

#include "tests/drill/fake_recorder.h"
#include "tests/drill/fake_view.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using namespace quorvel;
using drill::Outcome;
using drill::Phase;
using fixtures::FakeRecorder;
using fixtures::FakeView;
using fixtures::FixtureBank;

// Each test starts with the second try switched on and question 1 already asked, so a test can
// answer straight away. The setting outlasts `newTest()`, which is why tests that start another
// one don't set it again.
class SecondTryTest : public ::testing::Test {
protected:
    FixtureBank fixture = FixtureBank::numbered(30);
    bank::Bank bank = fixture.bank();
    bank::RandomEngine engine{7};
    FakeView view;
    FakeRecorder recorder;
    drill::Drill drill{bank, engine, view, &recorder};

    void SetUp() override
    {
        drill.setSecondTry(true);
        drill.newTest();
        drill.nextQuestion();
    }
    // The answer with its first " in " made " on ".
    std::string wrongAnswer() const
    {
        // Works on the question now being asked. The answer has to contain " in ", since `replace`
        // throws if the search finds nothing.
        auto wrong = drill.fields().CurrentAnswer;
        wrong.replace(wrong.find(" in "), 4, " on ");
        return wrong;
    }
    void answerWith(const std::string& typed)
    {
        view.question = typed;
        drill.answer();
    }
};

TEST_F(SecondTryTest, AFalseFirstTryShowsTheWrongBlanksOnly)
{
    const auto wrong = wrongAnswer();
    answerWith(wrong);
    EXPECT_EQ(drill.phase(), Phase::Retrying);
    EXPECT_EQ(drill.firstTry(), wrong);
    ASSERT_TRUE(view.feedback);
    // The feedback is an optional holding one of several kinds; `get_if` gives null for another
    // kind, so the assertion below also tells which kind was shown.
    const auto* retry = std::get_if<drill::AnswerRetry>(&*view.feedback);
    ASSERT_TRUE(retry);  // never the correct sentence
    ASSERT_EQ(retry->correction.blanks.size(), 1u);
    EXPECT_TRUE(retry->correction.blanks[0].wrong);
    EXPECT_EQ(retry->correction.blanks[0].typed, "on");
    // Nothing is scored or recorded yet; both buttons stay on.
    EXPECT_EQ(view.boxes, drill::EvaluationTexts{});
    EXPECT_TRUE(recorder.counted.empty());
    EXPECT_TRUE(view.questionEnabled);
    EXPECT_TRUE(view.answerEnabled);
    EXPECT_EQ(view.question, wrong);  // the learner edits what was typed
}

TEST_F(SecondTryTest, TheSecondTryIsScoredAndBothAreRecorded)
{
    const struct {
        const char* title;
        bool secondRight;
        bool secondEmptied;
        Outcome outcome;
        const char* correctBox;
        const char* falseBox;
    } cases[] = {
        {"right at the second try", true, false, Outcome::Correct, "1 ", "0 "},
        {"wrong at both", false, false, Outcome::False, "0 ", "1 "},
        {"second try emptied: the first stands", false, true, Outcome::False, "0 ", "1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new test sets the boxes back to zero, so each case can expect "1 " and "0 ". The
        // recorder keeps its rows across tests and has to be cleared by hand.
        drill.newTest();
        drill.nextQuestion();
        recorder.counted.clear();
        const auto answer = drill.fields().CurrentAnswer;
        const auto first = wrongAnswer();
        answerWith(first);
        ASSERT_EQ(drill.phase(), Phase::Retrying);
        auto second = first;
        // " at " differs from both the first try's " on " and the right " in ", so the recorded
        // text shows which try was kept.
        second.replace(second.find(" on "), 4, " at ");
        answerWith(c.secondRight ? answer : c.secondEmptied ? "" : second);
        EXPECT_EQ(drill.phase(), Phase::Answered);
        EXPECT_FALSE(drill.firstTry());
        EXPECT_EQ(view.boxes.questions, "1 ");
        EXPECT_EQ(view.boxes.correct, c.correctBox);
        EXPECT_EQ(view.boxes.wrong, c.falseBox);
        ASSERT_TRUE(view.feedback);
        EXPECT_EQ(std::holds_alternative<drill::AnswerCorrect>(*view.feedback), c.secondRight);
        EXPECT_EQ(std::holds_alternative<drill::AnswerCorrected>(*view.feedback), !c.secondRight);
        ASSERT_EQ(recorder.counted.size(), 1u);
        const auto& row = recorder.counted[0];
        EXPECT_EQ(row.outcome, c.outcome);
        EXPECT_EQ(row.firstTyped, first);
        // An emptied second try doesn't turn the question into NoAnswer: the first text is
        // recorded as typed, and `firstTyped` holds the same text.
        EXPECT_EQ(row.typed, c.secondRight ? answer : c.secondEmptied ? first : second);
        // Blanks are kept only for the questions that end up false.
        EXPECT_EQ(row.blanks.empty(), c.secondRight);
    }
}

TEST_F(SecondTryTest, OnlyAFalseAnswerGetsASecondTry)
{
    answerWith(drill.fields().CurrentAnswer);  // right at once
    EXPECT_EQ(drill.phase(), Phase::Answered);
    drill.nextQuestion();
    answerWith("");  // no answer is no try
    EXPECT_EQ(drill.phase(), Phase::Answered);
    EXPECT_EQ(view.boxes.noAnswer, "1 ");
    ASSERT_EQ(recorder.counted.size(), 2u);
    EXPECT_FALSE(recorder.counted[0].firstTyped);
    EXPECT_FALSE(recorder.counted[1].firstTyped);

    // Off, as at first: a false answer is scored at once.
    drill.setSecondTry(false);
    drill.nextQuestion();
    answerWith(wrongAnswer());
    EXPECT_EQ(drill.phase(), Phase::Answered);
    EXPECT_EQ(view.boxes.wrong, "1 ");
    ASSERT_TRUE(view.feedback);
    EXPECT_TRUE(std::holds_alternative<drill::AnswerCorrected>(*view.feedback));
}

TEST_F(SecondTryTest, GoingOnWithoutTheSecondTryScoresTheFirst)
{
    const auto first = wrongAnswer();
    answerWith(first);
    // Moving on while `Retrying` first scores the open question by its first try, as False and not
    // as NoAnswer, and then asks question 2.
    drill.nextQuestion();
    EXPECT_EQ(drill.phase(), Phase::Asking);
    EXPECT_EQ(drill.fields().QuestionNo, 2);
    EXPECT_EQ(view.boxes.wrong, "1 ");
    EXPECT_EQ(view.boxes.noAnswer, "0 ");
    ASSERT_EQ(recorder.counted.size(), 1u);
    EXPECT_EQ(recorder.counted[0].outcome, Outcome::False);
    EXPECT_EQ(recorder.counted[0].typed, first);
    EXPECT_FALSE(recorder.counted[0].firstTyped);  // one try given
    EXPECT_FALSE(view.feedback);
}

TEST_F(SecondTryTest, TheLastQuestionEndsTheTestAfterItsSecondTry)
{
    // `SetUp` has asked question 1, so nineteen rounds answer questions 1 to 19 and leave question
    // 20 asked but open.
    for (int k = 1; k < 20; ++k) {
        answerWith(drill.fields().CurrentAnswer);
        drill.nextQuestion();
    }
    answerWith(wrongAnswer());
    EXPECT_EQ(drill.phase(), Phase::Retrying);
    // The test can't finish while the last question still waits for its second try.
    EXPECT_TRUE(view.finished.empty());
    answerWith(drill.fields().CurrentAnswer);
    EXPECT_EQ(drill.phase(), Phase::Finished);
    // A right second try scores in full: 20 questions, 20 correct, none false.
    EXPECT_EQ(view.finished,
              (std::vector<drill::TestFinished>{{drill::TestKind::Test, 20, 20, 0, 0}}));

    // Going on from a second try of the last question ends the test too.
    drill.newTest();
    drill.nextQuestion();
    for (int k = 1; k < 20; ++k) {
        answerWith(drill.fields().CurrentAnswer);
        drill.nextQuestion();
    }
    answerWith(wrongAnswer());
    // This scores question 20 as false by its first try. No question is left to ask, so the same
    // call ends the test with 19 correct and 1 false.
    drill.nextQuestion();
    EXPECT_EQ(drill.phase(), Phase::Finished);
    // The view collects the results of both tests, so the second one is at index 1.
    ASSERT_EQ(view.finished.size(), 2u);
    EXPECT_EQ(view.finished[1], (drill::TestFinished{drill::TestKind::Test, 20, 19, 1, 0}));
}

}  // namespace
