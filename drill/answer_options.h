#pragma once

#include "bank/bank.h"
#include "bank/generator.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// Where the wrong options for one blank come from, in order of preference.
struct OptionSources {
    // What this learner has written in the place of the correct preposition,
    // most frequent first.
    std::span<const std::string> learnerConfusions;
    // Every preposition group of the bank in use.
    std::span<const std::string> bankPrepositions;
    // What the bank accepts here beside the correct group: never a wrong option.
    std::span<const std::string> accepted = {};
};

inline constexpr std::size_t kOptionCount = 4;

// The correct group and up to count - 1 others, distinct and shuffled. The
// others are groups of the bank: the learner's own confusions first, then the
// commonly confused prepositions, then the rest at random. A bank with fewer
// groups gives as many as it has.
std::vector<std::string> chooseOptions(std::string_view correct, const OptionSources& sources,
                                       bank::RandomEngine& engine,
                                       std::size_t count = kOptionCount);

// What the learner has written in the place of a preposition, most frequent
// first.
using ConfusionSource = std::function<std::vector<std::string>(const std::string& preposition)>;

// The options of each blank of a question, in order, the learner's
// confusions asked for each blank's correct group; `accepted` holds each
// blank's alternatives, which are never offered.
std::vector<std::vector<std::string>> optionsForQuestion(
    std::string_view question, std::string_view answer, const ConfusionSource& confusionsOf,
    std::span<const std::string> bankPrepositions, bank::RandomEngine& engine,
    std::span<const std::vector<std::string>> accepted = {});

// The prepositions often mistaken for this one, closest first.
std::vector<std::string> commonConfusions(std::string_view preposition);

// Each distinct preposition group of the bank, in lower case, in the order of
// first appearance.
std::vector<std::string> bankPrepositions(const bank::Bank& bank);

// The text an option puts into its blank.
std::string optionForBlank(std::string_view option, bool startsSentence);

}  // namespace quorvel::drill
