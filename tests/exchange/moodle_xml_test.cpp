#include "exchange/moodle_xml.h"

#include "tests/support/moodle_reader.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using fixtures::parseCloze;
using fixtures::readMoodleXml;

exchange::QuizSentence sentenceOf(std::vector<std::string> texts,
                                  std::vector<exchange::QuizBlank> blanks)
{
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
    return questions.size() == 2 ? questions[1] : fixtures::MoodleQuestion{};
}

TEST(MoodleXmlTest, AnswersAndSentencesComeBackWhateverTheyHold)
{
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
            if (choices) blank.choices = {"on", answer, "in}", "by~"};
            const auto sentence = sentenceOf({before, " the corner."}, {blank});
            const auto question = onlyQuestion(sentence);
            EXPECT_EQ(question.type, "cloze");
            const auto cloze = parseCloze(question.questionText);
            ASSERT_TRUE(cloze.wellFormed) << question.questionText;
            ASSERT_EQ(cloze.gaps.size(), 1u) << question.questionText;
            EXPECT_EQ(cloze.texts, sentence.texts);
            const auto& gap = cloze.gaps.front();
            EXPECT_EQ(gap.weight, 1);
            EXPECT_EQ(gap.type, choices ? "MULTICHOICE_S" : "SHORTANSWER");
            ASSERT_EQ(gap.options.size(), choices ? 4u : 1u);
            for (std::size_t i = 0; i < gap.options.size(); ++i) {
                EXPECT_EQ(gap.options[i].text, choices ? blank.choices[i] : blank.answer);
                EXPECT_EQ(gap.options[i].correct, gap.options[i].text == answer);
            }
            EXPECT_EQ(fixtures::decodedHtml(fixtures::paragraphContent(question.generalFeedback)),
                      sentence.sentence);
        }
    }
}

// U+FFFF is valid UTF-8, so a bank may hold it, but no XML parser takes it.
TEST(MoodleXmlTest, CharactersThatXmlCannotHoldBecomeReplacementCharacters)
{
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
    EXPECT_EQ(question.name, "01 ___ first the queue ___ gate 3 moved");
    EXPECT_EQ(question.questionText,
              "<p>{1:SHORTANSWER:=At} first the queue {1:SHORTANSWER:=at} gate 3 moved "
              "slowly.</p>");
}

TEST(MoodleXmlTest, ACategoryFirstAndOnePerVersionWhenThereAreSeveral)
{
    const auto sentence = sentenceOf({"We met ", "."}, {{"at", {}}});
    for (const int versions : {1, 3}) {
        SCOPED_TRACE(versions);
        exchange::Quiz quiz{"Marks / signs", {}};
        quiz.versions.assign(versions, {sentence, sentence});
        const auto questions = readMoodleXml(exchange::moodleXml(quiz));
        const std::string top = "$course$/top/Quorvel/Marks // signs";
        std::vector<std::string> expected{"category " + top};
        for (int v = 1; v <= versions; ++v) {
            if (versions > 1)
                expected.push_back("category " + top + "/Version " + std::to_string(v));
            expected.insert(expected.end(), 2, "cloze");
        }
        std::vector<std::string> seen;
        for (const auto& question : questions)
            seen.push_back(question.type == "category" ? "category " + question.category
                                                       : question.type);
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
