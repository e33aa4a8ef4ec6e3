/*
 * Checks the reading of a bank's text line by line and the drawing of sample questions from one of
 * its lines. Lines are first sorted by kind, and the list lines are reported with their number,
 * name and count of entries. A drawing takes the whole text and the number of a line, fills the
 * sentence there from the lists, and returns a state along with the questions, answers and places
 * of the prepositions. Line numbers count from 1 throughout.
 */
#include "bank/sentence_drawings.h"

#include "bank/bank_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

TEST(BankLines, KindsAsTheParserReadsThem)
{
    // The kind comes from the beginning of the line alone, after any leading spaces. The keywords
    // are in small letters, so "Title:" begins a sentence, and a bare "list" without a name or
    // colon still counts as a list line.
    const std::pair<const char*, LineKind> cases[] = {
        {"", LineKind::Blank},
        {" \t ", LineKind::Blank},
        {"  # a note", LineKind::Comment},
        {"title: Trip", LineKind::Title},
        {"list city: Rome", LineKind::List},
        {"list: x", LineKind::List},
        {"list\tcity: Rome", LineKind::List},
        {"list", LineKind::List},
        // A sentence may begin with a word that only starts like "list".
        {"listen [to] me", LineKind::Sentence},
        {"We met [in] May", LineKind::Sentence},
        {"Title: we met [in] May", LineKind::Sentence},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(lineKind(line), kind) << line;
}

TEST(BankLines, ListsWithTheirLinesAndCounts)
{
    const std::string text =
        "Quorvel sentence bank 1\r\n"
        "list city: Rome | Paris | Oslo\r\n"
        "We met [in] {city}\r\n"
        "  list day : Monday\n"
        "list broken\n"
        "list empty:\n";
    EXPECT_EQ(listLines(text),
              (std::vector<ListLine>{{2, "city", 3}, {4, "day", 1}, {6, "empty", 1}}));
    // A line end closes its line and does not open another one, while an empty line in the text
    // does count.
    EXPECT_EQ(bankLines("a\r\nb\n").size(), 2u);
    EXPECT_EQ(bankLines("a\n\n").size(), 2u);
}

// The tests below name these lines by number: 4 and 5 can be drawn, 6 has an open bracket, 7 asks
// for a list that does not exist, and the rest are no sentences. A line put in between shifts them
// all. The list comes after the sentences that use it, so its place does not matter.
const std::string kBank =
    "Quorvel sentence bank 1\n"
    "title: Trip\n"
    "# a comment\n"
    "[during] the trip we saw {city}\n"
    "We met [in] {city} [at] noon!\n"
    "This one is [broken\n"
    "Here {nowhere} [is] wrong\n"
    "list city: Rome | Paris | Oslo | Bonn | Kyiv | Lima | Riga | Baku\n";

TEST(SentenceDrawings, TheLineAskedForWithFreshWordsAndItsPrepositions)
{
    RandomEngine engine(5);
    const auto drawn = drawSentence(kBank, 5, 3, engine);
    ASSERT_EQ(drawn.state, DrawingsState::Drawn);
    ASSERT_EQ(drawn.drawings.size(), 3u);
    std::set<std::string> questions;
    for (const auto& drawing : drawn.drawings) {
        EXPECT_TRUE(drawing.question.starts_with("We met ___ ")) << drawing.question;
        EXPECT_TRUE(drawing.question.ends_with(" ___ noon!")) << drawing.question;
        ASSERT_EQ(drawing.prepositions.size(), 2u);
        // The pair is an offset into the answer and a length: in "We met in Rome at noon!" the
        // first one is 7 and 2.
        EXPECT_EQ(drawing.answer.substr(drawing.prepositions[0].first, 2), "in");
        EXPECT_EQ(drawing.answer.substr(drawing.prepositions[1].first, 2), "at");
        EXPECT_EQ(drawing.prepositions[0].second, 2u);
        questions.insert(drawing.question);
    }
    EXPECT_GT(questions.size(), 1u);
    // Faults on other lines do not keep a sentence from being drawn; the
    // answer starts with a capital, its first preposition where it stands.
    const auto first = drawSentence(kBank, 4, 1, engine);
    ASSERT_EQ(first.state, DrawingsState::Drawn);
    EXPECT_EQ(first.drawings[0].answer.substr(0, 7), "During ");
    EXPECT_EQ(first.drawings[0].prepositions,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 6}}));
}

TEST(SentenceDrawings, ThreeUnlikeOneAnotherFromAShortList)
{
    const std::string bank =
        "Quorvel sentence bank 1\nlist day: Monday | Friday | Sunday\nWe met [on] {day}\n";
    // Three independent draws from three entries would all differ in only 6 of 27 cases, so twenty
    // seeds in a row show that repeats are avoided and not just missed by luck.
    for (unsigned seed = 0; seed < 20; ++seed) {
        RandomEngine engine(seed);
        const auto drawn = drawSentence(bank, 3, 3, engine);
        ASSERT_EQ(drawn.drawings.size(), 3u);
        std::set<std::string> answers;
        for (const auto& drawing : drawn.drawings)
            answers.insert(drawing.answer);
        EXPECT_EQ(answers.size(), 3u) << "seed " << seed;
    }
    // A list of one entry can only repeat it.
    RandomEngine engine(1);
    const auto one = drawSentence("Quorvel sentence bank 1\nlist day: Monday\nWe met [on] {day}\n",
                                  3, 3, engine);
    ASSERT_EQ(one.drawings.size(), 3u);
    EXPECT_EQ(one.drawings[2].answer, "We met on Monday.");
}

TEST(SentenceDrawings, NothingOffASentenceOrOnAFaultyOne)
{
    RandomEngine engine(5);
    // 0 lies before the first line and 9 behind the last one. Both get the same state as a title
    // or a list and are no error of their own.
    const std::pair<std::size_t, DrawingsState> cases[] = {
        {1, DrawingsState::NotASentence}, {2, DrawingsState::NotASentence},
        {3, DrawingsState::NotASentence}, {8, DrawingsState::NotASentence},
        {9, DrawingsState::NotASentence}, {0, DrawingsState::NotASentence},
        {6, DrawingsState::Faulty},       {7, DrawingsState::Faulty},
    };
    for (const auto& [line, state] : cases) {
        const auto drawn = drawSentence(kBank, line, 3, engine);
        EXPECT_EQ(drawn.state, state) << line;
        EXPECT_TRUE(drawn.drawings.empty()) << line;
    }
}

}  // namespace
