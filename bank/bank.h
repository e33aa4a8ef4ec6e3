#pragma once

#include "bank/word_lists.h"

#include <span>
#include <string_view>

namespace quorvel::bank {

// Read access to templates and word lists; tests pass small fixtures.
struct Bank {
    std::span<const std::string_view> templates;
    std::span<const WordList> wordLists;
};

// The compiled-in bank: 359 templates, 67 word lists.
const Bank& sentenceBank();

}  // namespace quorvel::bank
