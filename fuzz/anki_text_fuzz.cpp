#include "exchange/anki_text.h"
#include "fuzz/check.h"

#include <regex>
#include <string>
#include <string_view>

using namespace quorvel;

namespace {

// The plain text a field's HTML stands for, as Anki shows it.
std::string shown(std::string_view html)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},  {"&quot;", '"'},
        {"&#123;", '{'}, {"&#125;", '}'}, {"&#58;", ':'}, {"<br>", '\n'}};
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (html.substr(at, entity.size()) == entity) {
                text += c;
                at += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // Every other markup character was escaped.
            FUZZ_CHECK(html[at] != '<' && html[at] != '>' && html[at] != '&' && html[at] != '"');
            text += html[at++];
        }
    }
    return text;
}

std::string withNewlines(std::string_view plain)
{
    std::string text;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '\r') {
            if (i + 1 < plain.size() && plain[i + 1] == '\n') ++i;
            text += '\n';
        } else {
            text += plain[i];
        }
    }
    return text;
}

}  // namespace

// Input: the pieces of a sentence separated by 0x1f, fixed words and blanks in turn.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // std::regex recurses per character: long inputs would only test the stack.
    if (size > 512) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto html = exchange::fieldHtml(input);
    for (const char* syntax : {"{{", "}}", "::", "{", "}"})
        FUZZ_CHECK(html.find(syntax) == std::string::npos);
    FUZZ_CHECK(shown(html) == withNewlines(input));

    exchange::QuizSentence sentence;
    std::size_t from = 0;
    for (bool blank = false;; blank = !blank) {
        const auto end = input.find('\x1f', from);
        const auto piece = std::string(input.substr(from, end - from));
        if (blank) {
            sentence.blanks.push_back({piece, {}});
        } else {
            sentence.texts.push_back(piece);
        }
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    if (sentence.texts.size() == sentence.blanks.size()) sentence.texts.emplace_back();
    // Read as Anki reads clozes, the text holds exactly the blanks' clozes, each with its
    // preposition whole and no hint: nothing of the sentence opens, splits or ends one.
    static const std::regex kCloze(R"(\{\{c(\d+)::(.*?)(::(.*?))?\}\})");
    const auto cloze = exchange::clozeHtml(sentence);
    std::size_t found = 0;
    for (auto match = std::sregex_iterator(cloze.begin(), cloze.end(), kCloze);
         match != std::sregex_iterator(); ++match, ++found) {
        FUZZ_CHECK(found < sentence.blanks.size());
        FUZZ_CHECK((*match)[1] == "1");
        FUZZ_CHECK((*match)[2] == exchange::fieldHtml(sentence.blanks[found].answer));
        FUZZ_CHECK(!(*match)[3].matched);
    }
    FUZZ_CHECK(found == sentence.blanks.size());
    (void)exchange::tagOf(input);
    return 0;
}
