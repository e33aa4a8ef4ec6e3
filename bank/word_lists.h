#pragma once

#include <span>
#include <string_view>

namespace quorvel::bank {

// Entries of one word list; placeholder {n} draws from list n.
using WordList = std::span<const std::string_view>;

// The 67 word lists, indexed by placeholder number.
std::span<const WordList> wordLists();

}  // namespace quorvel::bank
