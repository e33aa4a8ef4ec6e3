/*
 * Turns a quiz into one Moodle XML document, written front to back through a single
 * QXmlStreamWriter. A category entry comes first, then one cloze question per sentence, or one per
 * version when the quiz has several. Question text is assembled as an HTML string in which every
 * blank becomes an embedded-answer gap, and the finished string goes out as CDATA. Text is escaped
 * in layers on the way: first for HTML, then for the cloze syntax, and last by xmlText for the
 * document itself.
 */
#include "exchange/moodle_xml.h"

#include "exchange/markup_entity.h"
#include "exchange/xml_text.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace quorvel::exchange {
namespace {

// Only the characters markupEntity knows are replaced, so quotes stay as they are: "a < b" becomes
// "a &lt; b".
std::string htmlText(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        if (const char* entity = markupEntity(c)) {
            html += entity;
        } else {
            html += c;
        }
    }
    return html;
}

// A slash inside a category name is written twice, as Moodle's paths escape it.
std::string categoryName(std::string_view name)
{
    std::string escaped;
    for (const char c : name) {
        escaped += c;
        if (c == '/') escaped += '/';
    }
    return escaped;
}

// Moodle makes a typed gap as wide as its longest answer, so a wrong answer worth nothing, of
// the quiz's gap width, gives every box one width whatever its preposition.
// The rule's name and explanation after a right answer, where the bank names one.
std::string answerFeedback(const QuizBlank& blank)
{
    // The # that opens the feedback is added outside clozeAnswerText, which would otherwise escape
    // it into plain text.
    return blank.rule ? '#' + clozeAnswerText(ruleFeedback(*blank.rule)) : std::string();
}

// The comparison is exact, capitals included, so choices must be spelled like the answer and its
// alternatives.
bool accepted(const QuizBlank& blank, const std::string& text)
{
    return text == blank.answer || std::find(blank.alternatives.begin(), blank.alternatives.end(),
                                             text) != blank.alternatives.end();
}

// One gap worth one point. The answer "at" with the alternative "by", no rules and width 8 gives
// {1:SHORTANSWER:=at~=by~%0%________}; with the choices "in" and "at" it gives
// {1:MULTICHOICE_S:in~=at}.
std::string gap(const QuizBlank& blank, int width)
{
    const auto feedback = answerFeedback(blank);
    if (blank.choices.empty()) {
        std::string answers = '=' + clozeAnswerText(blank.answer) + feedback;
        for (const auto& alternative : blank.alternatives)
            answers += "~=" + clozeAnswerText(alternative) + feedback;
        return "{1:SHORTANSWER:" + answers + "~%0%" +
               std::string(static_cast<std::size_t>(width), '_') + '}';
    }
    std::string options;
    for (const auto& choice : blank.choices) {
        if (!options.empty()) options += '~';
        // An alternative among the choices is marked right as well, so choosing it earns the full
        // point.
        const bool right = accepted(blank, choice);
        if (right) options += '=';
        options += clozeAnswerText(choice);
        if (right) options += feedback;
    }
    return "{1:MULTICHOICE_S:" + options + '}';
}

// Words between the gaps: a brace there written as a character reference, so that no
// sentence can open a gap of its own.
std::string textBetweenGaps(std::string_view text)
{
    // Braces are replaced after htmlText has run; the other way round, the & of the reference
    // would itself be escaped and the reference would show as text.
    std::string html;
    for (const char c : htmlText(text)) {
        if (c == '{') {
            html += "&#123;";
        } else {
            html += c;
        }
    }
    return html;
}

// Text i stands before blank i, and one more text follows the last blank: two blanks give text,
// gap, text, gap, text.
std::string sentenceHtml(const QuizSentence& sentence, int width)
{
    std::string html;
    for (std::size_t i = 0; i < sentence.texts.size(); ++i) {
        html += textBetweenGaps(sentence.texts[i]);
        if (i < sentence.blanks.size()) html += gap(sentence.blanks[i], width);
    }
    return html;
}

// Moodle expects the content in a text child. HTML goes into CDATA so that its tags and entities
// need no second escaping. The format attribute has to be written before that child is opened.
void writeText(QXmlStreamWriter& xml, const QString& element, const std::string& text,
               bool html = false)
{
    xml.writeStartElement(element);
    if (html) xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    if (html) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeCDATA(xmlText(text));
        xml.writeEndElement();
    } else {
        xml.writeTextElement(QStringLiteral("text"), xmlText(text));
    }
    xml.writeEndElement();
}

// Moodle reads a category as a question of its own type, and it applies to the questions after it,
// so it must come first.
void writeCategory(QXmlStreamWriter& xml, const std::string& path)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), path);
    xml.writeEndElement();
}

// A platform filters its question bank by these: "time", "place", ...
void writeTags(QXmlStreamWriter& xml, const std::vector<bank::Topic>& topics)
{
    // Without topics the whole tags element is left out.
    if (topics.empty()) return;
    xml.writeStartElement(QStringLiteral("tags"));
    for (const auto topic : topics) {
        xml.writeStartElement(QStringLiteral("tag"));
        xml.writeTextElement(QStringLiteral("text"), xmlText(std::string(bank::topicKey(topic))));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void writeCloze(QXmlStreamWriter& xml, const std::string& name, const std::string& text,
                const std::string& feedback, const std::vector<bank::Topic>& topics)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
    writeText(xml, QStringLiteral("name"), name);
    writeText(xml, QStringLiteral("questiontext"), text, true);
    writeText(xml, QStringLiteral("generalfeedback"), feedback, true);
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    writeTags(xml, topics);
    xml.writeEndElement();
}

// The general feedback is the complete sentence, which shows the learner the solution.
void writeSentence(QXmlStreamWriter& xml, const QuizSentence& sentence, int number, int count,
                   int width)
{
    writeCloze(xml, questionName(sentence, number, count),
               "<p>" + sentenceHtml(sentence, width) + "</p>",
               "<p>" + htmlText(sentence.sentence) + "</p>", sentence.topics);
}

// A whole version as one question, its sentences numbered as on the sheet, so that one random
// question drawn from the category gives a learner one version and nothing else.
void writeVersion(QXmlStreamWriter& xml, const std::vector<QuizSentence>& sentences, int version,
                  int width)
{
    std::string text;
    std::string feedback;
    for (std::size_t n = 0; n < sentences.size(); ++n) {
        const auto number = std::to_string(n + 1) + ". ";
        text += "<p>" + number + sentenceHtml(sentences[n], width) + "</p>";
        feedback += "<p>" + number + htmlText(sentences[n].sentence) + "</p>";
    }
    writeCloze(xml, "Version " + std::to_string(version), text, feedback, topicsOf(sentences));
}

}  // namespace

// HTML entities are made first and contain none of the characters escaped here, so they pass
// through whole. "a/b}" becomes "a\/b\}".
std::string clozeAnswerText(std::string_view answer)
{
    std::string escaped;
    for (const char c : htmlText(answer)) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

QByteArray moodleXml(const Quiz& quiz)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Only the title has its slashes doubled; those before it separate the levels of the path.
    // "Test 1/2" ends up as "Test 1//2".
    const auto top = "$course$/top/Quorvel/" + categoryName(quiz.title);
    writeCategory(xml, top);
    // Measured over the whole quiz, so gaps are equally wide across versions too.
    const int width = gapWidth(quiz);
    const int versions = static_cast<int>(quiz.versions.size());
    // Versions count from 1 because the number appears in the question's name. A quiz without
    // versions yields the category alone.
    for (int version = 1; version <= versions; ++version) {
        const auto& sentences = quiz.versions[version - 1];
        if (versions > 1) {
            writeVersion(xml, sentences, version, width);
            continue;
        }
        const int count = static_cast<int>(sentences.size());
        for (int number = 1; number <= count; ++number)
            writeSentence(xml, sentences[number - 1], number, count, width);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace quorvel::exchange
