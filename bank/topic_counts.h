#pragma once

#include "bank/bank.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::bank {

// How often a rule stands in a bank: its blanks, and the sentences that have
// at least one of them. A rule of null counts the blanks a bank names only a
// topic for, or nothing at all.
struct RuleCount {
    std::optional<Topic> topic;
    const Rule* rule = nullptr;
    std::size_t blanks = 0;
    std::size_t sentences = 0;
};

// One entry per rule or topic in use, the topics in their order, the
// built-in rules in theirs, then the bank's own.
std::vector<RuleCount> ruleCounts(const Bank& bank);

// The same per topic, every topic listed, blanks without a topic last.
std::vector<RuleCount> topicCounts(const Bank& bank);

// One line per blank, tab-separated: sentence and blank (both from 1), the
// preposition, the topic, the rule's name and the alternatives joined by
// commas; what the bank does not say is left empty.
std::string blankListing(const Bank& bank);

}  // namespace quorvel::bank
