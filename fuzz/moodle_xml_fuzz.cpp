#include "exchange/moodle_xml.h"
#include "fuzz/check.h"
#include "tests/support/moodle_reader.h"

#include <QString>

#include <string>
#include <vector>

using namespace quorvel;

namespace {

// What a bank's line may hold: UTF-8, no control character but the tab.
bool bankText(const std::string& text)
{
    for (const unsigned char c : text) {
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    }
    return QString::fromStdString(text).toStdString() == text;
}

// A preposition group: words between single spaces. None starts with "=" or "%", which
// Moodle reads at an answer's start as the mark of the correct one or as its weight.
bool answerText(const std::string& text)
{
    return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.front() != '=' &&
           text.front() != '%' && text.find('\t') == std::string::npos &&
           text.find("  ") == std::string::npos;
}

// The text the export writes: U+FFFE and U+FFFF, which XML cannot hold, as U+FFFD.
std::string written(std::string text)
{
    for (std::size_t at = 0; (at = text.find("\xEF\xBF", at)) != std::string::npos; at += 3) {
        if (at + 2 < text.size() && (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
            text[at + 2] = '\xBD';
        }
    }
    return text;
}

std::vector<std::string> written(std::vector<std::string> texts)
{
    for (auto& text : texts)
        text = written(text);
    return texts;
}

}  // namespace

// Input: a sentence's pieces between 0x1F bytes, words and answers in turn; an input of odd
// length offers choices. Whatever they hold, Moodle's reading of the export gives the words,
// the answers and the whole sentence back.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces{{}};
    for (const char c : input) {
        if (c == '\x1f') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (pieces.size() < 3 || pieces.size() % 2 == 0) return 0;
    exchange::QuizSentence sentence;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!bankText(pieces[i])) return 0;
        if (i % 2 == 0) {
            sentence.texts.push_back(pieces[i]);
            continue;
        }
        if (!answerText(pieces[i])) return 0;
        exchange::QuizBlank blank{pieces[i], {}};
        if (size % 2 == 1) blank.choices = {"on}", pieces[i] + "~", pieces[i], "#by"};
        sentence.blanks.push_back(blank);
        sentence.sentence += pieces[i - 1] + pieces[i];
    }
    sentence.sentence += sentence.texts.back();

    const auto questions = fixtures::readMoodleXml(exchange::moodleXml({"Title", {{sentence}}}));
    FUZZ_CHECK(questions.size() == 2);
    const auto cloze = fixtures::parseCloze(questions[1].questionText);
    FUZZ_CHECK(cloze.wellFormed);
    FUZZ_CHECK(cloze.texts == written(sentence.texts));
    FUZZ_CHECK(cloze.gaps.size() == sentence.blanks.size());
    for (std::size_t g = 0; g < cloze.gaps.size(); ++g) {
        const auto& blank = sentence.blanks[g];
        const auto& options = cloze.gaps[g].options;
        const auto expected =
            written(blank.choices.empty() ? std::vector<std::string>{blank.answer} : blank.choices);
        // A typed gap's last answer, worth nothing, only widens its box to the quiz's width.
        const bool typed = blank.choices.empty();
        FUZZ_CHECK(options.size() == expected.size() + (typed ? 1 : 0));
        for (std::size_t o = 0; o < expected.size(); ++o) {
            FUZZ_CHECK(options[o].text == expected[o]);
            FUZZ_CHECK(options[o].correct == (expected[o] == written(blank.answer)));
        }
        if (typed) {
            FUZZ_CHECK(options.back().percent == 0 && !options.back().correct);
            FUZZ_CHECK(fixtures::clozeBoxWidth(cloze.gaps[g]) ==
                       static_cast<std::size_t>(exchange::gapWidth({"Title", {{sentence}}})));
        }
    }
    FUZZ_CHECK(fixtures::decodedHtml(fixtures::paragraphContent(questions[1].generalFeedback)) ==
               written(sentence.sentence));
    return 0;
}
