/*
 * Checks how a stored template becomes a question with blanks and its finished answer. Templates
 * mark the asked groups with square brackets and the word lists with a number in braces. The
 * generator draws an unused template, fills in words, closes the sentence and marks the draw in a
 * table that the caller owns. Most tests put a few templates into a fixture bank so that the
 * outcome can be written out, while two work on the data of the built-in bank. The engines get
 * fixed seeds, so a failure can be repeated.
 */
#include "bank/generator.h"

#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

using quorvel::fixtures::FixtureBank;

// With a single template in the bank the draw has no choice to make, so the result depends on the
// template and the words given. The seed matters only where a list holds several entries.
Question generateOne(std::string_view text,
                     std::map<std::size_t, std::vector<std::string_view>> words,
                     std::string_view style)
{
    const FixtureBank fixture({std::string(text)}, std::move(words));
    auto used = fixture.cleared();
    RandomEngine engine(7);
    return GenerateQuestion(fixture.bank(), used, style, engine);
}

TEST(GenerateQuestion, WorkedExamplesInBothBlankStyles)
{
    struct Case {
        std::string_view text;
        std::map<std::size_t, std::vector<std::string_view>> words;
        std::string question;  // with "_" standing for the blank of the style
        std::string answer;
    };
    const std::vector<Case> cases{
        {"They will collect data [from] {0} [to] {0}",
         {{0, {"May"}}},
         "They will collect data _ May _ May.",
         "They will collect data from May to May."},
        {"[in] the {4}, lot of things were different",
         {{4, {"20th century"}}},
         "_ the 20th century, lot of things were different.",
         "In the 20th century, lot of things were different."},
        {"'[in] the Army Now' is the title [of] a song [by] Status Quo",
         {},
         "'_ the Army Now' is the title _ a song _ Status Quo.",
         "'in the Army Now' is the title of a song by Status Quo."},
        {"I am sorry to hear that you had a family emergency to deal [with]",
         {},
         "I am sorry to hear that you had a family emergency to deal _.",
         "I am sorry to hear that you had a family emergency to deal with."},
        {"Do you see the computer [with] the {36} keyboard?",
         {{36, {"red"}}},
         "Do you see the computer _ the red keyboard?",
         "Do you see the computer with the red keyboard?"},
    };
    // The third style is neither of the two constants: it gets the short blank of three
    // underscores and is not refused.
    const std::vector<std::pair<std::string_view, std::string>> styles{
        {kBlankStyleInteractive, "___"}, {kBlankStyleFile, "________"}, {"anything", "___"}};
    for (const auto& c : cases) {
        for (const auto& [style, blank] : styles) {
            SCOPED_TRACE(std::string(c.text) + " / " + std::string(style));
            std::string question = c.question;
            // The search goes on behind the inserted blank, because the blank is made of
            // underscores itself and would be found again without end. For "_ May _ May." with a
            // blank of three, the first hit is at 0, the next search starts at 3 and finds the
            // second mark at 8.
            for (auto pos = question.find('_'); pos != std::string::npos;
                 pos = question.find('_', pos + blank.size())) {
                question.replace(pos, 1, blank);
            }
            const auto result = generateOne(c.text, c.words, style);
            EXPECT_EQ(result.question, question);
            EXPECT_EQ(result.answer, c.answer);
        }
    }
}

TEST(GenerateQuestion, FillsClosesAndCapitalisesAsStored)
{
    struct Case {
        std::string_view text;
        std::string question;
        std::string answer;
    };
    // Lists given no words show up as "w" and their number. A full stop is added unless the text
    // already ends in a closing mark. Only the answer gets a capital, the question keeps its small
    // letter, and a first letter outside ASCII stays as it is. {07} and {67} name no list here and
    // stay in the text as written.
    const std::vector<Case> cases{
        // {1} never touches {11}: the braces belong to the tag.
        {"Go {1} [on] {11}", "Go w1 ___ w11.", "Go w1 on w11."},
        {"{37} sat [on] {17}", "Roger sat ___ w17.", "Roger sat on w17."},
        {"{38} sat [on] {17}", "w38 sat ___ w17.", "W38 sat on w17."},
        {"Ends in a digit [at] 7", "Ends in a digit ___ 7.", "Ends in a digit at 7."},
        {"Ends in a group [with]", "Ends in a group ___.", "Ends in a group with."},
        {"Ends in a placeholder [in] {2}", "Ends in a placeholder ___ w2.",
         "Ends in a placeholder in w2."},
        {"Stop [at] once!", "Stop ___ once!", "Stop at once!"},
        {"Where [to]?", "Where ___?", "Where to?"},
        {"Done [by] now.", "Done ___ now.", "Done by now."},
        {"[out of] time", "___ time.", "Out of time."},
        {"It\u2019s 20\u00B0 [below] zero", "It\u2019s 20\u00B0 ___ zero.",
         "It\u2019s 20\u00B0 below zero."},
        {"\u00E9t\u00E9 [in] Paris", "\u00E9t\u00E9 ___ Paris.", "\u00E9t\u00E9 in Paris."},
        {"zoo [at] {07} {67}", "zoo ___ {07} {67}.", "Zoo at {07} {67}."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const auto result = generateOne(c.text, {{37, {"Roger"}}}, kBlankStyleInteractive);
        EXPECT_EQ(result.question, c.question);
        EXPECT_EQ(result.answer, c.answer);
    }
}

TEST(GenerateQuestion, RepeatedPlaceholderGetsOneWord)
{
    const FixtureBank fixture({"From {0} [to] {0}"}, {{0, {"May", "June", "July"}}});
    RandomEngine engine(1);
    std::set<std::string> answers;
    for (int run = 0; run < 60; ++run) {
        // The bank has one template, so a table kept from the run before would be full and the
        // next draw refused.
        auto used = fixture.cleared();
        answers.insert(
            GenerateQuestion(fixture.bank(), used, kBlankStyleInteractive, engine).answer);
    }
    EXPECT_EQ(answers, (std::set<std::string>{"From May to May.", "From June to June.",
                                              "From July to July."}));
}

TEST(GenerateQuestion, DrawsEveryTemplateOnceThenRefuses)
{
    const auto& bank = sentenceBank();
    // The table needs one flag for each template of the bank; another size is refused, as the last
    // test shows.
    UsedTable used(bank.templates.size(), false);
    RandomEngine engine(2026);
    // Counting from 1 lets the call number be compared directly with the number of marks in the
    // table.
    for (std::size_t call = 1; call <= 359; ++call) {
        const auto result = GenerateQuestion(bank, used, kBlankStyleInteractive, engine);
        EXPECT_EQ(result.question.find_first_of("[]{}"), std::string::npos) << result.question;
        EXPECT_EQ(result.answer.find_first_of("[]{}"), std::string::npos) << result.answer;
        // Each call marks exactly one template that was not marked before.
        ASSERT_EQ(static_cast<std::size_t>(std::count(used.begin(), used.end(), true)), call);
    }
    // The message is part of what is checked, as it tells the caller how to go on, so the
    // exception is caught by hand.
    try {
        GenerateQuestion(bank, used, kBlankStyleInteractive, engine);
        FAIL() << "a full table must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "All 359 sentence templates have been used; clear the used table before "
                     "drawing again");
    }
}

TEST(GenerateQuestion, DrawIsUniformAmongUnusedTemplates)
{
    const FixtureBank fixture({"a [in]", "b [in]", "c [in]", "d [in]"});
    RandomEngine engine(99);
    std::map<std::string, int> firstDraws;
    for (int run = 0; run < 4000; ++run) {
        auto used = fixture.cleared();
        used[1] = true;  // drawn before: must never come again
        ++firstDraws[GenerateQuestion(fixture.bank(), used, kBlankStyleInteractive, engine).answer];
    }
    EXPECT_FALSE(firstDraws.contains("B in."));
    ASSERT_EQ(firstDraws.size(), 3u);
    // Three templates are left, so each should come about 1333 times in 4000 runs. The spread of
    // such a count is about 30, which makes 120 a margin of four spreads. Stepping on from the
    // used "b" to the next template would fail: "c" would come about 2000 times.
    for (const auto& [answer, count] : firstDraws)
        EXPECT_NEAR(count, 4000 / 3, 120) << answer;
}

TEST(GenerateQuestion, EveryEntryOfEveryListIsReachable)
{
    const auto& lists = sentenceBank().wordLists;
    RandomEngine engine(5);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::string text = "[at] {" + std::to_string(list) + "}";
        const std::string_view view = text;
        // The bank here only looks at the text through the span and the view, so both must live as
        // long as it does.
        const Bank bank{std::span(&view, 1), lists};
        std::set<std::string> seen;
        // A fresh table for each run keeps the only template available. 200 runs have to bring up
        // every entry of the list at least once, so a much longer list would need more.
        for (int run = 0; run < 200; ++run) {
            UsedTable used(1, false);
            seen.insert(GenerateQuestion(bank, used, kBlankStyleInteractive, engine).answer);
        }
        std::set<std::string> expected;
        for (const auto entry : lists[list]) {
            std::string answer = "At " + std::string(entry);
            // An entry that ends in a full stop closes the sentence itself and must not get a
            // second one.
            if (answer.back() != '.') answer += '.';
            expected.insert(answer);
        }
        EXPECT_EQ(seen, expected) << "list " << list;
    }
}

TEST(GenerateQuestion, RejectsATableThatDoesNotFitTheBank)
{
    const FixtureBank fixture({"a [in]", "b [in]"});
    UsedTable used(3, false);
    RandomEngine engine(1);
    // std::invalid_argument derives from std::logic_error, which a full table throws. Code that
    // wants to tell the two apart has to catch this one first.
    EXPECT_THROW(GenerateQuestion(fixture.bank(), used, kBlankStyleFile, engine),
                 std::invalid_argument);
}

}  // namespace
