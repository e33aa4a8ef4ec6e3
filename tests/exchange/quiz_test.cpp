/*
 * Checks how a bank's sentences become a quiz: cut at their blanks, given answer choices, named
 * and titled. A small bank text is parsed, a class set is drawn from it with a seeded random
 * engine, and the set is turned into a quiz with the same engine. Because the seed fixes the draw,
 * a typed quiz and one with choices can be compared sentence by sentence.
 */
#include "exchange/quiz.h"

#include "bank/bank_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

using namespace quorvel;

// Moves the bank out of the parse result, which ends with this function. The caller keeps it in a
// variable for as long as it uses a view of it.
bank::LoadedBank parsed(std::string_view text)
{
    auto parse = bank::parseBank(text);
    EXPECT_TRUE(parse.errors.empty());
    return std::move(*parse.bank);
}

std::string lowered(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The sentence again from its cut pieces, each blank filled with fill(blank).
template <typename Fill>
std::string joined(const exchange::QuizSentence& sentence, Fill fill)
{
    // Needs one more text than blanks, which the caller asserts first. Texts "We met " and "."
    // with the blank "at" give "We met at.".
    std::string text = sentence.texts.front();
    for (std::size_t i = 0; i < sentence.blanks.size(); ++i)
        text += fill(sentence.blanks[i]) + sentence.texts[i + 1];
    return text;
}

// The four sentences cover a blank that opens a sentence, a blank of two words, sentences with two
// blanks, and the same word both with and without a capital.
constexpr std::string_view kBank =
    "Quorvel sentence bank 1\n"
    "title: Cut & kept\n"
    "[In] the morning we drove [to] the park.\n"
    "She took the key [out of] her bag.\n"
    "We waited [at] the corner.\n"
    "[At] first the queue [at] gate 3 moved slowly.\n";

// Asks for four sentences per version, which is all that the bank above holds.
exchange::Quiz quizOf(const bank::LoadedBank& loaded, bool choices, unsigned seed, int versions)
{
    bank::RandomEngine engine(seed);
    // The draw comes before the conversion, so any random numbers used for the choices can't alter
    // which sentences are drawn.
    const auto set = exercise::drawClassSet(loaded.view(), 4, versions, engine);
    return exchange::quizOf(loaded.view(), set, choices, engine);
}

TEST(QuizTest, EachSentenceIsCutAtItsBlanksAndAGroupStaysOneBlank)
{
    const auto loaded = parsed(kBank);
    const auto quiz = quizOf(loaded, false, 7, 2);
    EXPECT_EQ(quiz.title, "Cut & kept");
    ASSERT_EQ(quiz.versions.size(), 2u);
    // The bank has six blanks, but "at" occurs twice in lower case, so five different answers are
    // expected. Each version uses all the sentences, so the seed doesn't matter here.
    std::set<std::string> answers;
    for (const auto& version : quiz.versions) {
        ASSERT_EQ(version.size(), 4u);
        for (const auto& sentence : version) {
            SCOPED_TRACE(sentence.sentence);
            // Fatal, because joined() reads the text after each blank.
            ASSERT_EQ(sentence.texts.size(), sentence.blanks.size() + 1);
            EXPECT_EQ(joined(sentence, [](const auto& blank) { return blank.answer; }),
                      sentence.sentence);
            for (const auto& blank : sentence.blanks) {
                EXPECT_TRUE(blank.choices.empty());
                answers.insert(blank.answer);
            }
        }
    }
    // The capital of a sentence's first word stays with its answer.
    EXPECT_EQ(answers, (std::set<std::string>{"In", "to", "out of", "at", "At"}));
}

TEST(QuizTest, ChoicesHoldTheAnswerAndThreeOthersWithoutChangingTheSentences)
{
    const auto loaded = parsed(kBank);
    // Both quizzes start from the same seed, so they differ only in the flag for the choices.
    const auto typed = quizOf(loaded, false, 11, 3);
    const auto chosen = quizOf(loaded, true, 11, 3);
    ASSERT_EQ(chosen.versions.size(), typed.versions.size());
    for (std::size_t v = 0; v < chosen.versions.size(); ++v) {
        for (std::size_t n = 0; n < chosen.versions[v].size(); ++n) {
            const auto& sentence = chosen.versions[v][n];
            SCOPED_TRACE(sentence.sentence);
            EXPECT_EQ(sentence.sentence, typed.versions[v][n].sentence);
            for (std::size_t i = 0; i < sentence.blanks.size(); ++i) {
                const auto& blank = sentence.blanks[i];
                ASSERT_EQ(blank.choices.size(), 4u);
                // Compared with its capital, so the answer has to be offered exactly as it is
                // written in the sentence.
                EXPECT_EQ(std::count(blank.choices.begin(), blank.choices.end(), blank.answer), 1);
                std::set<std::string> distinct;
                for (const auto& choice : blank.choices) {
                    // Lower-cased first, so "At" and "at" would count as one option offered twice.
                    distinct.insert(lowered(choice));
                    // At the start of a sentence every option is capitalised, so that
                    // none gives itself away.
                    const bool starts = i == 0 && sentence.texts.front().empty();
                    // Of the two blanks in "[At] first the queue [at] gate 3", only the first
                    // expects capitals. isupper returns any non-zero number for true, hence the
                    // comparison with 0 before it is matched with a bool.
                    EXPECT_EQ(std::isupper(static_cast<unsigned char>(choice.front())) != 0, starts)
                        << choice;
                }
                EXPECT_EQ(distinct.size(), 4u);
            }
        }
    }
}

TEST(QuizTest, QuestionNamesAreTheNumberAndTheFirstWords)
{
    struct Case {
        std::vector<std::string> texts;
        int number, count;
        std::string name;
    };
    // The number is as wide as the count but at least two digits: 7 of 20 is 07, 3 of 9 is 03, 12
    // of 100 is 012. A closing full stop is dropped. Long sentences end between words: "To reach
    // ... ___" stops at 39 characters where "the" would make 43, yet a first word of 49 letters is
    // kept whole.
    const Case cases[] = {
        {{"The bus leaves ", " 8 o'clock."}, 7, 20, "07 The bus leaves ___ 8 o'clock"},
        {{"", " first."}, 3, 9, "03 ___ first"},
        {{"We met ", "."}, 12, 100, "012 We met ___"},
        {{"To reach the other side, we paddled ", " the river ", " a canoe."},
         1,
         20,
         "01 To reach the other side, we paddled ___"},
        {{"Supercalifragilisticexpialidociouslyextraordinary words ", "."},
         2,
         5,
         "02 Supercalifragilisticexpialidociouslyextraordinary"},
    };
    for (const auto& c : cases) {
        exchange::QuizSentence sentence;
        sentence.texts = c.texts;
        // One blank fewer than texts, as in a real sentence. The answer "at" must not show up in
        // the name, where each blank is ___.
        sentence.blanks.resize(c.texts.size() - 1, {"at", {}});
        EXPECT_EQ(exchange::questionName(sentence, c.number, c.count), c.name);
    }
}

TEST(QuizTest, AQuizIsNamedAfterItsBankAndAnUntitledOneAfterItsFile)
{
    const auto titled = parsed(kBank);
    const auto untitled = parsed("Quorvel sentence bank 1\nWe met [at] the corner.\n");
    const std::string record(untitled.view().recordName);
    ASSERT_TRUE(record.starts_with("untitled ")) << record;
    struct Case {
        // A reference bound in a braced initialiser keeps a temporary alive as long as the array,
        // so this works whether view() returns a value or a reference.
        const bank::Bank& bank;
        std::string file;
        std::string title;
    };
    // In order of precedence: the bank's own title wins over the file name, then comes the file
    // name without folder and extension, then the record name. The built-in bank has a fixed
    // title.
    const Case cases[] = {
        {titled.view(), "/home/t/Any name.qvbank", "Cut & kept"},
        {untitled.view(), "/home/t/Class 4b.qvbank", "Class 4b"},
        {untitled.view(), "", record},
        {bank::sentenceBank(), "", exchange::kBuiltInTitle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange::quizTitle(c.bank, c.file), c.title) << c.file;
    bank::RandomEngine engine(1);
    const auto set = exercise::drawClassSet(untitled.view(), 1, 1, engine);
    // No file name is passed here, so an untitled bank falls back to its record name.
    EXPECT_EQ(exchange::quizOf(untitled.view(), set, false, engine).title, record);
}

}  // namespace
