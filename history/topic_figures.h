#pragma once

#include "bank/bank.h"
#include "core/result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::history {

class HistoryStore;

// How the record's questions of one template went, blank by blank.
struct SentenceTally {
    std::string templateText;
    int questions = 0;  // counted
    int correct = 0;    // of them answered correctly
    // Blank (from 1) -> false answers that still had it right.
    std::map<int, int> rightInFalse;
};

// Blanks asked of a topic or a rule, and how many of them were filled right.
struct BlankRate {
    int blanks = 0;
    int hits = 0;
    int percent() const;
};

struct TopicRate {
    bank::Topic topic = bank::Topic::Other;
    BlankRate rate;
};

struct RuleRate {
    const bank::Rule* rule = nullptr;
    BlankRate rate;
};

// Weakest first; only topics and rules with a blank asked.
struct TopicFigures {
    std::vector<TopicRate> topics;
    std::vector<RuleRate> rules;
};

// Each blank of a correct answer was right; of a false one, as its blank row
// says; of an empty one, wrong. Templates the bank no longer has, and blanks
// it says nothing of, count for nothing.
TopicFigures topicFigures(const bank::Bank& bank, const std::vector<SentenceTally>& tallies);

// The record's tallies of the bank's questions, of tests started from `sinceUtc` on.
Result<std::vector<SentenceTally>> sentenceTallies(const HistoryStore& store,
                                                   const std::string& bankName,
                                                   std::optional<std::int64_t> sinceUtc);

}  // namespace quorvel::history
