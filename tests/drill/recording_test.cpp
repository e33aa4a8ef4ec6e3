/*
 * Drives a drill over a bank of thirty numbered sentences and checks what reaches the recorder: an
 * entry in `tests` when a test or practice starts, and a row in `counted` when a question is
 * scored or left behind. The view stands in for the learner, so a test writes `view.question` and
 * then calls `answer()`, which judges that text. `newTest()` or `newPractice()` has to come first
 * and `nextQuestion()` before each answer. Settings such as choosing and forgiving are switched
 * between questions to see which rows they mark.
 */
#include "drill/drill.h"

#include "tests/drill/fake_recorder.h"
#include "tests/drill/fake_view.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace quorvel;
using drill::Outcome;
using fixtures::FakeRecorder;
using fixtures::FakeView;
using fixtures::FixtureBank;

// The drill is built from the members above it and shares the view and the recorder with the
// tests, so it has to stay declared last.
class RecordingTest : public ::testing::Test {
protected:
    FixtureBank fixture = FixtureBank::numbered(30);
    bank::Bank bank = fixture.bank();
    // A fixed seed makes the draw repeatable. The tests still read `CurrentAnswer` instead of
    // relying on which sentence comes up.
    bank::RandomEngine engine{7};
    FakeView view;
    FakeRecorder recorder;
    drill::Drill drill{bank, engine, view, &recorder};
};

TEST_F(RecordingTest, KeepsExactlyTheQuestionsTheBoxesCount)
{
    drill.chooseScheme(2);
    drill.newTest();
    ASSERT_EQ(recorder.tests.size(), 1u);
    EXPECT_EQ(recorder.tests[0].kind, drill::TestKind::Test);
    EXPECT_EQ(recorder.tests[0].length, 20);
    EXPECT_EQ(recorder.tests[0].scheme, 2);
    EXPECT_EQ(recorder.tests[0].bank, "built-in");

    drill.nextQuestion();  // 1: answered correctly
    view.question = "  " + drill.fields().CurrentAnswer + "\n";
    drill.answer();
    drill.nextQuestion();  // 2: one blank wrong
    const auto answer2 = drill.fields().CurrentAnswer;
    auto wrong = answer2;
    // The spaces in the search keep it off an "in" inside a word: "lies in the box" becomes "lies
    // on the box". The answer must contain " in ", or `replace` throws on the failed search.
    wrong.replace(wrong.find(" in "), 4, " on ");
    view.question = wrong;
    drill.answer();
    drill.nextQuestion();  // 3: emptied
    view.question = " \n";
    drill.answer();
    // Moving on is what counts question 4, as NoAnswer. Question 5 is still open when `newTest()`
    // drops it, so there are four rows and not five.
    drill.nextQuestion();  // 4: skipped
    drill.nextQuestion();  // 5: abandoned by a new test

    ASSERT_EQ(recorder.counted.size(), 4u);
    const Outcome outcomes[] = {Outcome::Correct, Outcome::False, Outcome::NoAnswer,
                                Outcome::NoAnswer};
    std::set<int> templates;
    for (int i = 0; i < 4; ++i) {
        const auto& row = recorder.counted[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.position, i + 1);
        EXPECT_EQ(row.outcome, outcomes[i]);
        EXPECT_EQ(row.templateText, std::string(bank.templates[row.templateIndex]));
        EXPECT_NE(row.answer.find(" in the box"), std::string::npos);
        EXPECT_NE(row.question.find("___"), std::string::npos);
        templates.insert(row.templateIndex);
    }
    // The set folds repeats together, so a size of 4 shows that four different templates were
    // asked.
    EXPECT_EQ(templates.size(), 4u);
    EXPECT_EQ(recorder.counted[0].typed, recorder.counted[0].answer);  // trimmed
    EXPECT_EQ(recorder.counted[1].typed, wrong);
    ASSERT_EQ(recorder.counted[1].blanks.size(), 1u);
    EXPECT_EQ(recorder.counted[1].blanks[0].expected, "in");
    EXPECT_EQ(recorder.counted[1].blanks[0].typed, "on");
    EXPECT_TRUE(recorder.counted[1].blanks[0].wrong);
    // An answer of blanks only trims to nothing and counts as NoAnswer, with no blanks judged,
    // just as a skipped question has nothing typed.
    EXPECT_EQ(recorder.counted[2].typed, "");
    EXPECT_TRUE(recorder.counted[2].blanks.empty());
    EXPECT_EQ(recorder.counted[3].typed, "");

    drill.newTest();
    EXPECT_EQ(recorder.counted.size(), 4u);  // question 5 was never counted
    EXPECT_EQ(recorder.tests.size(), 2u);
}

TEST_F(RecordingTest, SkippingTheLastQuestionCountsItOnce)
{
    drill.newTest();
    // The first call asks question 1, the next nineteen each leave one question and ask another,
    // and the 21st leaves question 20 and ends the test.
    for (int k = 0; k < 21; ++k)
        drill.nextQuestion();
    EXPECT_EQ(drill.phase(), drill::Phase::Finished);
    ASSERT_EQ(recorder.counted.size(), 20u);
    EXPECT_EQ(recorder.counted.back().position, 20);
}

TEST_F(RecordingTest, PracticeAsksTheGivenTemplatesInOrder)
{
    drill.chooseScheme(3);
    // Template indices start at 0 while the sentences are numbered from 1, so index 12 is
    // "Sentence 13 lies in the box."
    const std::vector<std::size_t> plan{12, 3, 27};
    drill.newPractice(plan);
    EXPECT_EQ(drill.kind(), drill::TestKind::Practice);
    EXPECT_EQ(view.heading, fixtures::practiceHeading());
    ASSERT_EQ(recorder.tests.back().kind, drill::TestKind::Practice);
    EXPECT_EQ(recorder.tests.back().length, 3);
    EXPECT_EQ(recorder.tests.back().scheme, 3);
    for (int k = 1; k <= 3; ++k) {
        drill.nextQuestion();
        EXPECT_EQ(view.heading, fixtures::practiceHeading(k, 3));
        view.question = drill.fields().CurrentAnswer;
        drill.answer();
    }
    // Answering the last question finishes the practice by itself; no further `nextQuestion()` is
    // needed.
    EXPECT_EQ(drill.phase(), drill::Phase::Finished);
    EXPECT_EQ(view.finished,
              (std::vector<drill::TestFinished>{{drill::TestKind::Practice, 3, 3, 0, 0}}));
    ASSERT_EQ(recorder.counted.size(), 3u);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(recorder.counted[i].templateIndex, static_cast<int>(plan[i]));
        EXPECT_EQ(recorder.counted[i].answer,
                  "Sentence " + std::to_string(plan[i] + 1) + " lies in the box.");
    }
    EXPECT_EQ(
        std::count(drill.fields().SentenceUsed.begin(), drill.fields().SentenceUsed.end(), true),
        3);
    // The length of 3 belongs to the practice alone: the next test is back at 20 questions.
    drill.newTest();
    EXPECT_EQ(drill.kind(), drill::TestKind::Test);
    EXPECT_EQ(drill.fields().TestQuestions, 20);
}

TEST_F(RecordingTest, NotesTheQuestionsCountedWhileAnsweringByChoosing)
{
    drill.newTest();
    drill.nextQuestion();  // 1: typed
    view.question = drill.fields().CurrentAnswer;
    drill.answer();
    drill.setChoosing(true);  // switched on in the middle of the test
    drill.nextQuestion();     // 2: chosen, false
    view.question = "wrong";
    drill.answer();
    drill.nextQuestion();
    drill.nextQuestion();      // 3: skipped while choosing
    // Question 4 was asked while choosing was still on, but its row says not chosen. The mark
    // follows the setting when the question is counted, not when it is asked.
    drill.setChoosing(false);  // 4: typed
    view.question = drill.fields().CurrentAnswer;
    drill.answer();
    ASSERT_EQ(recorder.counted.size(), 4u);
    const bool chosen[] = {false, true, true, false};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(recorder.counted[i].chosen, chosen[i]) << i;
}

// Forgiving decides the score from the next answer on; the record marks each
// question counted while it was on, and keeps what was typed.
TEST_F(RecordingTest, ForgivingSpacesAndCapitalsScoresAndMarks)
{
    drill.newTest();
    // Adds one space and capitals: "lies in the box" becomes "lies  IN the box". It reads the
    // current answer at the call, so call it after `nextQuestion()`.
    const auto slipped = [this] {
        auto text = drill.fields().CurrentAnswer;
        text.replace(text.find(" in "), 4, "  IN ");
        return text;
    };
    drill.nextQuestion();  // 1: a slip, not forgiven
    view.question = slipped();
    drill.answer();
    drill.setForgiving(true);
    drill.nextQuestion();  // 2: the same slip, forgiven
    view.question = slipped();
    const auto forgivenTyped = view.question;
    drill.answer();
    EXPECT_EQ(view.feedback, fixtures::kAnswerCorrect);
    drill.nextQuestion();  // 3: a wrong preposition stays false
    auto wrong = drill.fields().CurrentAnswer;
    wrong.replace(wrong.find(" in "), 4, " On ");
    view.question = wrong;
    drill.answer();
    drill.setForgiving(false);
    drill.nextQuestion();  // 4: right, after forgiving went off
    view.question = drill.fields().CurrentAnswer;
    drill.answer();

    EXPECT_EQ(drill.fields().CorrectCount, 2);
    EXPECT_EQ(drill.fields().FalseCount, 2);
    ASSERT_EQ(recorder.counted.size(), 4u);
    const Outcome outcomes[] = {Outcome::False, Outcome::Correct, Outcome::False, Outcome::Correct};
    // The third question is False and yet marked, since the mark tells that forgiving was on, not
    // that it helped.
    const bool forgiven[] = {false, true, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder.counted[i].outcome, outcomes[i]);
        EXPECT_EQ(recorder.counted[i].forgiven, forgiven[i]);
    }
    EXPECT_EQ(recorder.counted[1].typed, forgivenTyped);
    ASSERT_EQ(recorder.counted[0].blanks.size(), 1u);
    // The sentence itself owns one space on each side of the blank, so of the two spaces typed the
    // second falls into the blank.
    EXPECT_EQ(recorder.counted[0].blanks[0].typed, " IN");
}

}  // namespace
