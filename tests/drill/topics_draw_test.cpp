/*
 * Checks how a choice of topics limits the sentences a test draws from. `setTopics()` only stores
 * the choice, and `newTest()` applies it and fits the question count to the sentences there are.
 * The tests read the outcome from the drill's fields and from the templates marked as used while
 * questions are asked.
 */
#include "drill/drill.h"

#include "tests/drill/fake_view.h"
#include "tests/support/topic_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace quorvel;
using bank::Topic;
using bank::TopicSet;

class TopicsDraw : public ::testing::Test {
protected:
    // 30 of time, 25 of place, 5 of both, 6 of movement: 66 sentences.
    bank::LoadedBank loaded = fixtures::topicBank(30, 25, 5, 6);
    // A view into `loaded`, which therefore has to be declared before it and outlive it; the drill
    // is built on this same view.
    const bank::Bank& bank = loaded.view();
    bank::RandomEngine engine{7};
    fixtures::FakeView view;
    drill::Drill drill{bank, engine, view};

    // Runs the test to its end, giving the templates it asked in order.
    std::vector<std::size_t> askAll()
    {
        std::vector<std::size_t> asked;
        auto before = drill.fields().SentenceUsed;
        while (true) {
            drill.nextQuestion();
            // The call that finishes the test asks nothing, so there is no new mark to look for.
            if (drill.phase() == drill::Phase::Finished) break;
            const auto& used = drill.fields().SentenceUsed;
            for (std::size_t i = 0; i < used.size(); ++i) {
                if (used[i] && !before[i]) asked.push_back(i);
            }
            before = used;
        }
        return asked;
    }
};

// Sentences of both topics count for either one: time has 30 + 5 = 35. Place with movement has 25
// + 5 + 6 = 36, as the five shared ones count once.
TEST_F(TopicsDraw, ANarrowedTestAsksEachSentenceOfItsTopicsOnce)
{
    const struct {
        TopicSet topics;
        std::size_t sentences;
    } cases[] = {
        {TopicSet::of({Topic::Time}), 35},
        {TopicSet::of({Topic::Place, Topic::Movement}), 36},
        {TopicSet::of({Topic::Movement}), 6},
    };
    for (const auto& [topics, sentences] : cases) {
        SCOPED_TRACE(topics.keys());
        drill.setTopics(topics);
        drill.setQuestionCount("1000");
        drill.newTest();
        EXPECT_TRUE(drill.narrowed());
        EXPECT_EQ(drill.fields().TestQuestions, static_cast<int>(sentences));
        const auto asked = askAll();
        EXPECT_EQ(asked.size(), sentences);
        EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), sentences) << "a repeat";
        for (const auto index : asked)
            EXPECT_TRUE(bank::hasTopic(bank, index, topics)) << bank.templates[index];
    }
}

TEST_F(TopicsDraw, TheCountRangeFollowsTheSentencesAvailable)
{
    const struct {
        TopicSet topics;
        const char* typed;
        int count;
    } cases[] = {
        {TopicSet::of({Topic::Time}), "5", 20},      // the usual least
        {TopicSet::of({Topic::Time}), "50", 35},     // no more than there are
        {TopicSet::of({Topic::Movement}), "1", 6},   // fewer than 20: all of them
        {TopicSet::of({Topic::Movement}), "9", 6},   //
        {TopicSet::all(), "100", 66},                // the whole bank
        {TopicSet::of({Topic::Phrase}), "100", 66},  // none of the topic: the whole bank
    };
    for (const auto& [topics, typed, count] : cases) {
        SCOPED_TRACE(topics.keys() + " " + typed);
        drill.setTopics(topics);
        // A number outside the range is moved into it without a complaint. With 35 sentences "5"
        // becomes 20 and "50" becomes 35; with 6 the lower limit drops to 6 too, so "1" and "9"
        // both give 6.
        EXPECT_FALSE(drill.setQuestionCount(typed).has_value());
        EXPECT_EQ(drill.fields().QuestionsSetting, count);
        drill.newTest();
        EXPECT_EQ(drill.fields().TestQuestions, count);
    }
}

TEST_F(TopicsDraw, TheChoiceTakesEffectAtTheNextNewTest)
{
    drill.setQuestionCount("66");
    drill.newTest();
    drill.nextQuestion();
    drill.setTopics(TopicSet::of({Topic::Movement}));
    EXPECT_FALSE(drill.narrowed());
    // The test in progress goes on over the whole bank.
    EXPECT_EQ(askAll().size(), 65u);
    drill.newTest();
    EXPECT_TRUE(drill.narrowed());
    // The count set was 66, but only six sentences are about movement.
    EXPECT_EQ(drill.fields().TestQuestions, 6);
}

TEST(TopicsDrawWithoutNotes, ABankThatNamesNoTopicsIsDrawnWhole)
{
    auto parsed = bank::parseBank("Quorvel sentence bank 1\nA [in] a\nB [on] b\nC [at] c\n");
    ASSERT_TRUE(parsed.bank.has_value());
    const auto& plain = parsed.bank->view();
    ASSERT_TRUE(plain.notes.empty());
    bank::RandomEngine engine{1};
    fixtures::FakeView view;
    drill::Drill drill{plain, engine, view};
    drill.setTopics(TopicSet::of({Topic::Time}));
    EXPECT_FALSE(drill.canNarrow());
    // The choice of time is not put to use, because without notes no sentence can be matched to a
    // topic. All three sentences are drawn.
    EXPECT_EQ(drill.topicsInUse(), TopicSet::all());
    drill.newTest();
    EXPECT_FALSE(drill.narrowed());
    EXPECT_EQ(drill.fields().TestQuestions, 3);
}

}  // namespace
