/*
 * Writes quizzes as Moodle XML and reads them back to check that a learner would see the original
 * sentences and answers. sentenceOf builds a sentence from its texts and blanks, moodleXml exports
 * it, readMoodleXml returns the questions, and parseCloze splits a question's text into plain
 * texts and gaps. A category entry comes first in each export, so the questions themselves start
 * at index 1. The tests cover escaping, question names, the layout for one or several versions,
 * and the width of typed gaps.
 */
#include "exchange/moodle_xml.h"

#include "tests/support/moodle_reader.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using fixtures::parseCloze;
using fixtures::readMoodleXml;

// Needs one text more than there are blanks, and at least one text. {"We met ", "."} with the
// blank "at" gives "We met at.".
exchange::QuizSentence sentenceOf(std::vector<std::string> texts,
                                  std::vector<exchange::QuizBlank> blanks)
{
    // The full sentence starts empty and is put together from the members below, since the
    // parameters have been moved from.
    exchange::QuizSentence sentence{std::move(texts), std::move(blanks), {}};
    sentence.sentence = sentence.texts.front();
    for (std::size_t i = 0; i < sentence.blanks.size(); ++i)
        sentence.sentence += sentence.blanks[i].answer + sentence.texts[i + 1];
    return sentence;
}

// The one cloze question of a quiz of one sentence, read back.
fixtures::MoodleQuestion onlyQuestion(const exchange::QuizSentence& sentence)
{
    const auto questions = readMoodleXml(exchange::moodleXml({"Title", {{sentence}}}));
    EXPECT_EQ(questions.size(), 2u);
    // Entry 0 is the category. With any other count an empty question is returned, so the caller's
    // checks fail instead of reading past the end.
    return questions.size() == 2 ? questions[1] : fixtures::MoodleQuestion{};
}

TEST(MoodleXmlTest, AnswersAndSentencesComeBackWhateverTheyHold)
{
    // The answers and texts hold characters that mean something in Moodle's cloze syntax (braces,
    // "#", "~", "/", quotes, backslash, "%") or in XML ("&", "<", "]]>"), and some non-ASCII
    // letters. One text contains a whole cloze gap, which must stay words; the last is just an
    // opening brace in front of the gap.
    const std::pair<const char*, const char*> cases[] = {
        {"at", "The bus leaves "},
        {"out of", "She took the key "},
        {"a}b", "Braces {1:SHORTANSWER:=x} stay words "},
        {"x#y", "Tom & Jerry waited <at> "},
        {"t~u", "He wrote \"see you ~soon\" "},
        {"p/q", "A note / a slip "},
        {"say \"hi\"", "Prices of 100% "},
        {"back\\slash", "A back\\slash "},
        {"R&D", "Text ]]> ends no section "},
        {"<in>", "Café Größe "},
        {"Größe", "{"},
    };
    for (const auto& [answer, before] : cases) {
        SCOPED_TRACE(answer);
        for (const bool choices : {false, true}) {
            exchange::QuizBlank blank{answer, {}};
            // The right answer stands second, so a writer that simply marks the first choice as
            // correct fails. Two wrong choices carry cloze characters as well.
            if (choices) blank.choices = {"on", answer, "in}", "by~"};
            const auto sentence = sentenceOf({before, " the corner."}, {blank});
            const auto question = onlyQuestion(sentence);
            EXPECT_EQ(question.type, "cloze");
            const auto cloze = parseCloze(question.questionText);
            ASSERT_TRUE(cloze.wellFormed) << question.questionText;
            ASSERT_EQ(cloze.gaps.size(), 1u) << question.questionText;
            // Equal texts show that nothing from them was taken for a gap and nothing from the gap
            // leaked out.
            EXPECT_EQ(cloze.texts, sentence.texts);
            const auto& gap = cloze.gaps.front();
            EXPECT_EQ(gap.weight, 1);
            EXPECT_EQ(gap.type, choices ? "MULTICHOICE_S" : "SHORTANSWER");
            // A typed gap's second answer only widens its box: it is worth nothing.
            ASSERT_EQ(gap.options.size(), choices ? 4u : 2u);
            for (std::size_t i = 0; i < gap.options.size(); ++i) {
                if (!choices && i == 1) {
                    EXPECT_EQ(gap.options[i].percent, 0);
                    EXPECT_FALSE(gap.options[i].correct);
                    continue;
                }
                EXPECT_EQ(gap.options[i].text, choices ? blank.choices[i] : blank.answer);
                // Exactly the option that equals the answer may count as correct, for typed gaps
                // and choices alike.
                EXPECT_EQ(gap.options[i].correct, gap.options[i].text == answer);
            }
            // The feedback shows the whole solved sentence, escaped as HTML only.
            EXPECT_EQ(fixtures::decodedHtml(fixtures::paragraphContent(question.generalFeedback)),
                      sentence.sentence);
        }
    }
}

// U+FFFF is valid UTF-8, so a bank may hold it, but no XML parser takes it.
TEST(MoodleXmlTest, CharactersThatXmlCannotHoldBecomeReplacementCharacters)
{
    // The bytes EF BF BF are U+FFFF and EF BF BE is U+FFFE; both must come back as EF BF BD, which
    // is U+FFFD. The answer is covered as well as the texts.
    const auto sentence =
        sentenceOf({"We met \xEF\xBF\xBF ", " the corner\xEF\xBF\xBE."}, {{"at\xEF\xBF\xBF", {}}});
    const auto question = onlyQuestion(sentence);
    const auto cloze = parseCloze(question.questionText);
    EXPECT_EQ(cloze.texts,
              (std::vector<std::string>{"We met \xEF\xBF\xBD ", " the corner\xEF\xBF\xBD."}));
    ASSERT_EQ(cloze.gaps.size(), 1u);
    EXPECT_EQ(cloze.gaps.front().options.front().text, "at\xEF\xBF\xBD");
}

TEST(MoodleXmlTest, ASentenceThatStartsWithItsPrepositionAndHasSeveralBlanks)
{
    const auto sentence =
        sentenceOf({"", " first the queue ", " gate 3 moved slowly."}, {{"At", {}}, {"at", {}}});
    const auto question = onlyQuestion(sentence);
    // The name is the sentence's number and its opening words, with "___" for each blank; here the
    // last word, "slowly.", is cut off.
    EXPECT_EQ(question.name, "01 ___ first the queue ___ gate 3 moved");
    // The first text is empty, so the paragraph opens directly with a gap. The part after "~%0%"
    // is a second answer worth nothing, there for the box's width.
    EXPECT_EQ(question.questionText,
              "<p>{1:SHORTANSWER:=At~%0%________} first the queue "
              "{1:SHORTANSWER:=at~%0%________} gate 3 moved slowly.</p>");
}

// One version: a question per sentence. Several: a question per version, all in one category,
// so that one random question of it gives a learner one whole version.
TEST(MoodleXmlTest, OneCategoryThenAQuestionPerSentenceOrPerVersion)
{
    const auto sentence = sentenceOf({"We met ", "."}, {{"at", {}}});
    for (const int versions : {1, 3}) {
        SCOPED_TRACE(versions);
        exchange::Quiz quiz{"Marks / signs", {}};
        // The same two sentences in each version: only the number and names of the questions
        // matter here.
        quiz.versions.assign(versions, {sentence, sentence});
        const auto questions = readMoodleXml(exchange::moodleXml(quiz));
        // A slash separates levels in a Moodle category path, so the one in the title is doubled
        // to stay part of the name.
        std::vector<std::string> expected{"category $course$/top/Quorvel/Marks // signs"};
        if (versions == 1)
            expected.insert(expected.end(), {"cloze 01 We met ___", "cloze 02 We met ___"});
        // The condition on versions keeps this loop from running for a single version, which has
        // already been given its question per sentence.
        for (int v = 1; versions > 1 && v <= versions; ++v)
            expected.push_back("cloze Version " + std::to_string(v));
        std::vector<std::string> seen;
        for (const auto& question : questions)
            seen.push_back(question.type + ' ' +
                           (question.type == "category" ? question.category : question.name));
        EXPECT_EQ(seen, expected);
    }
}

TEST(MoodleXmlTest, AVersionsQuestionHoldsItsSentencesNumberedAndNoOthers)
{
    exchange::Quiz quiz{"Title", {}};
    // No sentence occurs twice, so one that lands in the wrong version is noticed. One has two
    // blanks, to check that its gaps stay together in one paragraph.
    quiz.versions = {
        {sentenceOf({"We met ", " noon."}, {{"at", {}}}),
         sentenceOf({"", " first the queue ", " gate 3 moved."}, {{"At", {}}, {"at", {}}})},
        {sentenceOf({"It is ", " the table."}, {{"on", {}}}),
         sentenceOf({"She waited ", " an hour."}, {{"for", {}}})},
    };
    const auto questions = readMoodleXml(exchange::moodleXml(quiz));
    ASSERT_EQ(questions.size(), 3u);
    for (std::size_t v = 0; v < quiz.versions.size(); ++v) {
        SCOPED_TRACE(v);
        // Skips the category at index 0.
        const auto& question = questions[v + 1];
        const auto& sentences = quiz.versions[v];
        const auto texts = fixtures::paragraphs(question.questionText);
        const auto feedback = fixtures::paragraphs(question.generalFeedback);
        // Each sentence is its own paragraph in text and feedback; the sizes must match before
        // both are indexed by n.
        ASSERT_EQ(texts.size(), sentences.size()) << question.questionText;
        ASSERT_EQ(feedback.size(), sentences.size()) << question.generalFeedback;
        for (std::size_t n = 0; n < sentences.size(); ++n) {
            const auto number = std::to_string(n + 1) + ". ";
            const auto cloze = parseCloze(texts[n]);
            ASSERT_TRUE(cloze.wellFormed) << texts[n];
            ASSERT_EQ(cloze.gaps.size(), sentences[n].blanks.size());
            // Fills the gaps with their first options to rebuild the solved line. The first text
            // already carries the number: "1. We met " + "at" + " noon." gives "1. We met at
            // noon.".
            auto filled = cloze.texts.front();
            for (std::size_t g = 0; g < cloze.gaps.size(); ++g) {
                EXPECT_EQ(cloze.gaps[g].weight, 1);
                EXPECT_TRUE(cloze.gaps[g].options.front().correct);
                filled += cloze.gaps[g].options.front().text + cloze.texts[g + 1];
            }
            EXPECT_EQ(filled, number + sentences[n].sentence);
            EXPECT_EQ(fixtures::decodedHtml(feedback[n]), number + sentences[n].sentence);
        }
    }
}

// Moodle sizes a typed gap by its longest answer: every gap of a quiz must come out as wide as
// its longest preposition, or "between" when all are shorter.
TEST(MoodleXmlTest, EveryTypedGapOfAQuizIsOneWidth)
{
    // Each case lists a quiz's answers and the width expected for its gaps. "notwithstanding" has
    // 15 letters, so "on" and "for" beside it must get 15 too.
    const struct {
        std::vector<std::string> answers;
        std::size_t width;
    } cases[] = {
        {{"on", "for", "at"}, 8u},
        {{"on", "between", "out of"}, 8u},
        {{"on", "notwithstanding", "for"}, 15u},
        {{"in", "über", "Größe"}, 8u},
    };
    for (const auto& c : cases) {
        for (const int versions : {1, 2}) {
            SCOPED_TRACE(c.answers.back() + ' ' + std::to_string(versions));
            exchange::Quiz quiz{"Title", {}};
            for (int v = 0; v < versions; ++v) {
                // The reference is used only within this round, as the next emplace_back may move
                // the versions.
                auto& sentences = quiz.versions.emplace_back();
                for (const auto& answer : c.answers)
                    sentences.push_back(sentenceOf({"We met ", " noon."}, {{answer, {}}}));
            }
            std::vector<std::size_t> widths;
            for (const auto& question : readMoodleXml(exchange::moodleXml(quiz))) {
                for (const auto& paragraph : fixtures::paragraphs(question.questionText)) {
                    for (const auto& gap : parseCloze(paragraph).gaps)
                        widths.push_back(fixtures::clozeBoxWidth(gap));
                }
            }
            // Three answers in two versions must give six equal widths, so this also catches a gap
            // that went missing or a width worked out per version.
            EXPECT_EQ(widths, std::vector<std::size_t>(c.answers.size() * versions, c.width));
        }
    }
}

}  // namespace
