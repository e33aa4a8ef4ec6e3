#pragma once

#include "bank/bank.h"
#include "drill/boxes.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// What a practice of a bank asks: its templates by index, or, when none is
// due, when the next one is.
struct PracticePlan {
    std::vector<std::size_t> templates;
    std::optional<std::int64_t> nextDueUtc;
};

// The record's boxes of the templates `bank` still has; a template changed
// or gone since it was counted is no longer asked.
std::vector<TemplateBox> boxesInBank(const bank::Bank& bank, std::vector<TemplateBox> boxes);

// The boxes of templates with a blank of one of the topics.
std::vector<TemplateBox> boxesOfTopics(const bank::Bank& bank, std::vector<TemplateBox> boxes,
                                       bank::TopicSet topics);

// The templates with a blank of the rule, in bank order.
std::vector<std::size_t> sentencesOfRule(const bank::Bank& bank, std::string_view ruleKey);

// A practice of the rule's templates: those due at `nowUtc` first, as
// practiceChoice orders them, then the others in bank order; at most `limit`.
std::vector<std::size_t> planRulePractice(const bank::Bank& bank,
                                          const std::vector<TemplateBox>& boxes,
                                          std::string_view ruleKey, std::int64_t nowUtc, int limit,
                                          const LearnerDays& days);

// At most `limit` of the boxes due at `nowUtc`, as practiceChoice orders them.
PracticePlan planPractice(const bank::Bank& bank, const std::vector<TemplateBox>& boxes,
                          std::int64_t nowUtc, int limit, const LearnerDays& days);

}  // namespace quorvel::drill
