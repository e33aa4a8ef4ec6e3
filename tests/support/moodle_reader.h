#pragma once

// Reads Moodle XML back as Moodle's importer does: category switches, cloze questions and their
// embedded answers, written here from the format's rules rather than from the writer's code.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::fixtures {

struct ClozeOption {
    std::string text;
    bool correct = false;  // worth full marks, written "=" or "%100%"
    int percent = 0;       // its marks, from "%N%" or "="
    std::string feedback;  // after "#", HTML entities decoded
};

struct ClozeGap {
    int weight = 0;
    std::string type;  // SHORTANSWER, MULTICHOICE_S, ...
    std::vector<ClozeOption> options;
};

// A question text cut at its gaps: texts.size() == gaps.size() + 1, HTML entities decoded.
struct ClozeText {
    std::vector<std::string> texts;
    std::vector<ClozeGap> gaps;
    bool wellFormed = true;
};

struct MoodleQuestion {
    std::string type;      // category or cloze
    std::string category;  // of a category question
    std::string name;
    std::string questionText;  // HTML
    std::string generalFeedback;
    std::vector<std::string> tags;
};

inline std::string decodedHtml(std::string_view html)
{
    static const std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        // A decimal character reference such as &#123;
        if (html.substr(i, 2) == "&#") {
            const auto end = html.find(';', i);
            if (end != std::string_view::npos) {
                const char32_t code = QString::fromLatin1(html.substr(i + 2, end - i - 2)).toUInt();
                text += QString::fromUcs4(&code, 1).toStdString();
                i = end + 1;
                continue;
            }
        }
        bool decoded = false;
        for (const auto& [entity, c] : entities) {
            if (html.substr(i, entity.size()) == entity) {
                text += c;
                i += entity.size();
                decoded = true;
                break;
            }
        }
        if (!decoded) text += html[i++];
    }
    return text;
}

// The paragraph's content without its <p> tags.
inline std::string_view paragraphContent(std::string_view html)
{
    if (html.starts_with("<p>") && html.ends_with("</p>")) return html.substr(3, html.size() - 7);
    return html;
}

inline ClozeGap parseGap(std::string_view body, bool& wellFormed)
{
    ClozeGap gap;
    const auto first = body.find(':');
    const auto second = first == std::string_view::npos ? first : body.find(':', first + 1);
    if (second == std::string_view::npos) {
        wellFormed = false;
        return gap;
    }
    gap.weight = std::stoi(std::string(body.substr(0, first)));
    gap.type = std::string(body.substr(first + 1, second - first - 1));
    ClozeOption option;
    bool inFeedback = false;
    const auto finish = [&] {
        option.text = decodedHtml(option.text);
        option.feedback = decodedHtml(option.feedback);
        gap.options.push_back(option);
        option = {};
        inFeedback = false;
    };
    for (std::size_t i = second + 1; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\\' && i + 1 < body.size()) {
            (inFeedback ? option.feedback : option.text) += body[i + 1];
            ++i;
        } else if (c == '~') {
            finish();
        } else if (c == '#') {
            inFeedback = true;
        } else if (c == '=' && option.text.empty() && !option.correct && !inFeedback) {
            option.correct = true;
            option.percent = 100;
        } else if (c == '%' && option.text.empty() && !inFeedback &&
                   body.find('%', i + 1) != std::string_view::npos) {
            const auto end = body.find('%', i + 1);
            option.percent = std::stoi(std::string(body.substr(i + 1, end - i - 1)));
            option.correct = option.percent == 100;
            i = end;
        } else {
            (inFeedback ? option.feedback : option.text) += c;
        }
    }
    finish();
    return gap;
}

inline ClozeText parseCloze(std::string_view html)
{
    ClozeText cloze;
    const auto content = paragraphContent(html);
    std::string text;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '{') {
            text += content[i];
            continue;
        }
        auto end = i + 1;
        while (end < content.size() && content[end] != '}')
            end += content[end] == '\\' ? 2 : 1;
        if (end >= content.size()) {
            cloze.wellFormed = false;
            break;
        }
        cloze.texts.push_back(decodedHtml(text));
        text.clear();
        cloze.gaps.push_back(parseGap(content.substr(i + 1, end - i - 1), cloze.wellFormed));
        i = end;
    }
    cloze.texts.push_back(decodedHtml(text));
    return cloze;
}

// The characters of a typed gap's box, as Moodle sizes it: those of its longest answer (before
// the few it adds at random to every box).
inline std::size_t clozeBoxWidth(const ClozeGap& gap)
{
    std::size_t width = 0;
    for (const auto& option : gap.options)
        width = std::max<std::size_t>(width, QString::fromStdString(option.text).size());
    return width;
}

// The paragraphs of a question text, each without its <p> tags.
inline std::vector<std::string> paragraphs(std::string_view html)
{
    std::vector<std::string> found;
    while (html.starts_with("<p>")) {
        const auto end = html.find("</p>");
        if (end == std::string_view::npos) break;
        found.emplace_back(html.substr(3, end - 3));
        html.remove_prefix(end + 4);
    }
    if (!html.empty()) found.emplace_back(html);
    return found;
}

// The text of the <text> child of the current element.
inline std::string childText(QXmlStreamReader& xml)
{
    std::string text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            text = xml.readElementText().toStdString();
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

// Every question of a Moodle XML file, in order; empty when the file is not well-formed.
inline std::vector<MoodleQuestion> readMoodleXml(const QByteArray& bytes)
{
    std::vector<MoodleQuestion> questions;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) return {};
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("question")) {
            xml.skipCurrentElement();
            continue;
        }
        MoodleQuestion question;
        question.type = xml.attributes().value(QLatin1String("type")).toString().toStdString();
        while (xml.readNextStartElement()) {
            const auto name = xml.name().toString();
            if (name == QLatin1String("category")) {
                question.category = childText(xml);
            } else if (name == QLatin1String("name")) {
                question.name = childText(xml);
            } else if (name == QLatin1String("questiontext")) {
                question.questionText = childText(xml);
            } else if (name == QLatin1String("generalfeedback")) {
                question.generalFeedback = childText(xml);
            } else if (name == QLatin1String("tags")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("tag")) {
                        question.tags.push_back(childText(xml));
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        questions.push_back(std::move(question));
    }
    if (xml.hasError()) return {};
    return questions;
}

}  // namespace quorvel::fixtures
