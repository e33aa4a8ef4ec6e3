#include "exchange/anki_text.h"

#include "exchange/markup_entity.h"

namespace quorvel::exchange {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

template <typename Piece>
std::string clozeOf(const QuizSentence& sentence, Piece piece)
{
    std::string text;
    for (std::size_t i = 0; i < sentence.texts.size(); ++i) {
        text += piece(sentence.texts[i]);
        if (i < sentence.blanks.size()) text += "{{c1::" + piece(sentence.blanks[i].answer) + "}}";
    }
    return text;
}

}  // namespace

std::string fieldHtml(std::string_view plain)
{
    std::string html;
    html.reserve(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        const bool doubledColon = c == ':' && ((i > 0 && plain[i - 1] == ':') ||
                                               (i + 1 < plain.size() && plain[i + 1] == ':'));
        if (const char* entity = markupEntity(c)) {
            html += entity;
            continue;
        }
        switch (c) {
            case '"':
                html += "&quot;";
                break;
            case '{':
                html += "&#123;";
                break;
            case '}':
                html += "&#125;";
                break;
            case '\r':
                if (i + 1 < plain.size() && plain[i + 1] == '\n') ++i;
                html += "<br>";
                break;
            case '\n':
                html += "<br>";
                break;
            default:
                html += doubledColon ? std::string("&#58;") : std::string(1, c);
        }
    }
    return html;
}

std::string clozeHtml(const QuizSentence& sentence)
{
    return clozeOf(sentence, [](const std::string& plain) { return fieldHtml(plain); });
}

std::string clozePlain(const QuizSentence& sentence)
{
    return clozeOf(sentence, [](const std::string& plain) { return plain; });
}

std::string tagOf(std::string_view name)
{
    std::string tag;
    for (const char c : name) {
        if (!isSpace(c)) {
            tag += c;
        } else if (!tag.empty() && tag.back() != '_') {
            tag += '_';
        }
    }
    while (!tag.empty() && tag.back() == '_')
        tag.pop_back();
    return tag;
}

}  // namespace quorvel::exchange
