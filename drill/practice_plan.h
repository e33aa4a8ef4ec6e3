#pragma once

#include "bank/bank.h"
#include "drill/boxes.h"

#include <cstdint>
#include <optional>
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

// At most `limit` of the boxes due at `nowUtc`, as practiceChoice orders them.
PracticePlan planPractice(const bank::Bank& bank, const std::vector<TemplateBox>& boxes,
                          std::int64_t nowUtc, int limit, const LearnerDays& days);

}  // namespace quorvel::drill
