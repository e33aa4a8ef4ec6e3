/*
 * Splits a bank's bytes into lines and tells what each line is from how it starts. The parser uses
 * the same two functions as the outline, so both see the same line numbers and kinds.
 */
#include "bank/bank_lines.h"

#include <algorithm>

namespace quorvel::bank {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

LineKind lineKind(std::string_view line)
{
    const auto text = trimmed(line);
    if (text.empty()) return LineKind::Blank;
    if (text.front() == '#') return LineKind::Comment;
    if (text.starts_with("title:")) return LineKind::Title;
    // The fifth character decides: "listen [to] me" goes on with 'e' and stays a sentence.
    if (text.starts_with("list") &&
        (text.size() == 4 || text[4] == ' ' || text[4] == '\t' || text[4] == ':')) {
        return LineKind::List;
    }
    if (text.starts_with("rule ") && text.find('[') == std::string_view::npos)
        return LineKind::Rule;
    return LineKind::Sentence;
}

std::vector<std::string_view> bankLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        auto raw = bytes.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(raw);
        // Without this stop, input that lacks a final LF would go on past its end. Empty input
        // still gives one empty line.
        if (end == bytes.size()) break;
        start = end + 1;
    }
    // A final line end closes the last line; it opens no empty one.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<ListLine> listLines(std::string_view bytes)
{
    std::vector<ListLine> lists;
    const auto lines = bankLines(bytes);
    // Starts below the header, which is never a list.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lineKind(lines[i]) != LineKind::List) continue;
        const auto rest = trimmed(lines[i]).substr(4);
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) continue;
        const auto entries = rest.substr(colon + 1);
        // Entries are the bars plus one: "a | b | c" has two bars and gives 3. Empty entries count
        // too.
        lists.push_back(
            {i + 1, std::string(trimmed(rest.substr(0, colon))),
             static_cast<std::size_t>(std::count(entries.begin(), entries.end(), '|')) + 1});
    }
    return lists;
}

}  // namespace quorvel::bank
