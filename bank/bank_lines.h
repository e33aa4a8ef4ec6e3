#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bank {

// What a line below the first is, as the parser reads it.
// A rule line, "rule KEY: ...", holds no '[': every sentence has one.
enum class LineKind { Blank, Comment, Title, List, Rule, Sentence };
LineKind lineKind(std::string_view line);

// The lines of a bank's bytes, split as the parser splits them: at LF, a CR
// before it dropped.
std::vector<std::string_view> bankLines(std::string_view bytes);

// A "list NAME: ..." line as an outline shows it: its line (from 1), its
// name and how many entries it gives. Lines without a ':' are left out.
struct ListLine {
    std::size_t line = 0;
    std::string name;
    std::size_t entries = 0;

    bool operator==(const ListLine&) const = default;
};
std::vector<ListLine> listLines(std::string_view bytes);

}  // namespace quorvel::bank
