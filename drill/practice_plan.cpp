#include "drill/practice_plan.h"

#include <map>
#include <string_view>

namespace quorvel::drill {
namespace {

std::map<std::string_view, std::size_t> templateIndexes(const bank::Bank& bank)
{
    std::map<std::string_view, std::size_t> indexOf;
    for (std::size_t i = 0; i < bank.templates.size(); ++i)
        indexOf.emplace(bank.templates[i], i);
    return indexOf;
}

}  // namespace

std::vector<TemplateBox> boxesInBank(const bank::Bank& bank, std::vector<TemplateBox> boxes)
{
    const auto indexOf = templateIndexes(bank);
    std::erase_if(boxes, [&indexOf](const TemplateBox& entry) {
        return !indexOf.contains(entry.templateText);
    });
    return boxes;
}

PracticePlan planPractice(const bank::Bank& bank, const std::vector<TemplateBox>& boxes,
                          std::int64_t nowUtc, int limit, const LearnerDays& days)
{
    PracticePlan plan;
    const auto chosen = practiceChoice(boxes, nowUtc, limit, days);
    if (chosen.empty()) {
        plan.nextDueUtc = nextDueUtc(boxes, days);
        return plan;
    }
    const auto indexOf = templateIndexes(bank);
    for (const auto& entry : chosen)
        plan.templates.push_back(indexOf.at(entry.templateText));
    return plan;
}

}  // namespace quorvel::drill
