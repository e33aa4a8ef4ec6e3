#pragma once

#include "bank/bank.h"
#include "drill/correction.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// The alternatives the bank accepts in each blank of a template, in order;
// a blank without any has an empty list.
std::vector<std::vector<std::string>> alternativesOf(const bank::Bank& bank, std::size_t sentence);

// Whether a typed sentence (already trimmed) is right, each blank holding
// its preposition or one of its alternatives, compared as the drill compares
// the preposition: exactly, an alternative taking the capital the
// preposition has at the start of a sentence; with `forgiving`, spaces and
// capitals forgiven. Gives the bank's own answer (lower case) of each blank
// where an alternative stood, in blank order; nothing when not right.
std::optional<std::vector<std::string>> acceptedAnswer(
    std::string_view question, std::string_view answer, std::string_view typed, bool forgiving,
    std::span<const std::vector<std::string>> alternatives);

// A wrong blank of a false answer whose rule says why: its number from 0,
// the correct preposition and the rule.
struct BlankWhy {
    std::size_t blank = 0;
    std::string preposition;
    const bank::Rule* rule = nullptr;

    bool operator==(const BlankWhy&) const = default;
};

// The blanks of a false answer that are told their rule: wrong, not a slip
// (a slip keeps its own telling), and with a rule in the bank. None when
// the answer was empty or the rest of the sentence changed too.
std::vector<BlankWhy> blanksWhy(const Correction& correction, const bank::Bank& bank,
                                std::size_t sentence);

}  // namespace quorvel::drill
