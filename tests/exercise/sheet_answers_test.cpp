/*
 * Checks how answers, blank counts and the word box come out of questions drawn from small fixture
 * banks. The templates mark each answer in square brackets; drawnSheet draws questions from them
 * with a seeded engine, and the tests compare what answersOf, blankCount and wordBoxOf return with
 * lists written by hand.
 */
#include "exercise/sheet_answers.h"

#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel;

// The sheet the fixture's templates give, in the order drawn.
std::vector<bank::Question> drawnSheet(const fixtures::FixtureBank& fixture, int count)
{
    bank::RandomEngine engine(1);
    auto used = fixture.cleared();
    std::vector<bank::Question> sheet;
    for (int k = 0; k < count; ++k)
        sheet.push_back(
            bank::GenerateQuestion(fixture.bank(), used, bank::kBlankStyleFile, engine));
    return sheet;
}

TEST(SheetAnswersTest, AnswersFollowTheBlanksAsTheSentenceWritesThem)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"We met [in] March", {"in"}},
        {"[At] first she waited [in front of] the house [for] an hour",
         {"At", "in front of", "for"}},
        {"He came [in] [in] time", {"in", "in"}},
    };
    for (const auto& [text, answers] : cases) {
        SCOPED_TRACE(text);
        const fixtures::FixtureBank fixture({text});
        const auto sheet = drawnSheet(fixture, 1);
        EXPECT_EQ(exercise::answersOf(sheet.front()), answers);
        EXPECT_EQ(exercise::blankCount(sheet), static_cast<int>(answers.size()));
    }
}

TEST(SheetAnswersTest, WordBoxHoldsEachPrepositionOnceInAlphabeticalOrder)
{
    const fixtures::FixtureBank fixture(
        {"[On] Monday we met [at] noon", "Look [at] me [in] the eye",
         "Walk [out of] the room [on] your own", "[At] home, [in] bed"});
    const auto sheet = drawnSheet(fixture, 4);
    // Four templates with two blanks each make 8. The box folds them to four entries: "On" and
    // "on" count as one word, as do "At" and "at", and the three words of "out of" stay one entry.
    EXPECT_EQ(exercise::blankCount(sheet), 8);
    EXPECT_EQ(exercise::wordBoxOf(sheet), (std::vector<std::string>{"at", "in", "on", "out of"}));
    EXPECT_TRUE(exercise::wordBoxOf({}).empty());
}

}  // namespace
