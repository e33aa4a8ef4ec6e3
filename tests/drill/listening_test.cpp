#include "drill/drill.h"

#include "tests/drill/fake_recorder.h"
#include "tests/drill/fake_view.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace quorvel;
using drill::TestKind;

class ListeningTest : public ::testing::Test {
protected:
    fixtures::FixtureBank fixture = fixtures::FixtureBank::numbered(30);
    bank::Bank bank = fixture.bank();
    bank::RandomEngine engine{11};
    fixtures::FakeView view;
    fixtures::FakeRecorder recorder;
    drill::Drill drill{bank, engine, view, &recorder};
};

// A listening test is drawn, scored and recorded as a test, under its own kind.
TEST_F(ListeningTest, IsScoredAndRecordedUnderItsKind)
{
    drill.chooseScheme(2);
    drill.newListening();
    ASSERT_EQ(recorder.tests.size(), 1u);
    EXPECT_EQ(recorder.tests[0].kind, TestKind::Listening);
    EXPECT_EQ(recorder.tests[0].length, 20);
    EXPECT_EQ(recorder.tests[0].scheme, 2);
    EXPECT_EQ(view.heading.kind, TestKind::Listening);

    std::set<std::size_t> templates;
    for (int i = 0; i < 20; ++i) {
        drill.nextQuestion();
        EXPECT_EQ(view.heading.kind, TestKind::Listening);
        templates.insert(drill.currentTemplate());
        // Every other sentence typed right as heard.
        view.question = i % 2 == 0 ? drill.fields().CurrentAnswer : "nothing heard";
        drill.answer();
    }
    EXPECT_EQ(templates.size(), 20u);
    ASSERT_EQ(recorder.counted.size(), 20u);
    EXPECT_EQ(drill.fields().CorrectCount, 10);
    EXPECT_EQ(drill.fields().FalseCount, 10);
    ASSERT_EQ(view.finished.size(), 1u);
    EXPECT_EQ(view.finished[0].kind, TestKind::Listening);

    // The next plain test is a test again.
    drill.newTest();
    EXPECT_EQ(recorder.tests.back().kind, TestKind::Test);
    EXPECT_EQ(view.heading.kind, TestKind::Test);
}

// A listening test after a practice draws freely, not the practice's sentences.
TEST_F(ListeningTest, AfterAPracticeDrawsFromTheWholeBank)
{
    drill.newPractice({4, 4, 4});
    drill.setQuestionCount("25");
    drill.newListening();
    std::set<std::size_t> templates;
    for (int i = 0; i < 25; ++i) {
        drill.nextQuestion();
        templates.insert(drill.currentTemplate());
    }
    EXPECT_EQ(templates.size(), 25u);
    EXPECT_EQ(drill.fields().TestQuestions, 25);
}

}  // namespace
