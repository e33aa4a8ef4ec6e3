#pragma once

#include "bank/blank_notes.h"
#include "bank/word_lists.h"

#include <span>
#include <string_view>

namespace quorvel::bank {

// Read access to templates and word lists; tests pass small fixtures.
struct Bank {
    std::span<const std::string_view> templates;
    std::span<const WordList> wordLists;
    // Shown to the learner; the built-in bank has none.
    std::string_view title = {};
    // What the record keeps per test: "built-in", or a loaded bank's title and
    // a short hash of its content, so two versions of a file never mix.
    std::string_view recordName = {};
    // One entry per template, or none: a bank that says nothing of its blanks.
    std::span<const SentenceNotes> notes = {};
    // The rules the bank defines beside the built-in ones.
    std::span<const Rule> ownRules = {};
};

inline constexpr std::string_view kBuiltInRecordName = "built-in";

// The compiled-in bank: 359 templates, 67 word lists.
const Bank& sentenceBank();

}  // namespace quorvel::bank
