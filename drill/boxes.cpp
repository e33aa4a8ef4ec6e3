#include "drill/boxes.h"

#include <algorithm>
#include <array>
#include <set>

namespace quorvel::drill {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::array<std::int64_t, kHighestBox> kWaitDays{0, 1, 3, 7, 30};

bool boxed(int box)
{
    return box >= kLowestBox && box <= kHighestBox;
}

}  // namespace

int nextBox(std::optional<int> box, Outcome outcome, bool secondTry)
{
    if (outcome != Outcome::Correct) return kLowestBox;
    if (secondTry) return box.value_or(kLowestBox);
    if (!box) return kHighestBox;
    return std::clamp(*box + 1, kLowestBox, kHighestBox);
}

std::int64_t dueAtUtc(int box, std::int64_t lastCountedUtc)
{
    const auto index = static_cast<std::size_t>(std::clamp(box, kLowestBox, kHighestBox) - 1);
    return lastCountedUtc + kWaitDays[index] * kDay;
}

std::vector<TemplateBox> practiceChoice(std::vector<TemplateBox> boxes, std::int64_t nowUtc,
                                        int limit)
{
    std::erase_if(boxes, [nowUtc](const TemplateBox& entry) {
        return !boxed(entry.box) || dueAtUtc(entry.box, entry.lastCountedUtc) > nowUtc;
    });
    std::stable_sort(boxes.begin(), boxes.end(), [](const TemplateBox& a, const TemplateBox& b) {
        if (a.box != b.box) return a.box < b.box;
        return a.lastCountedUtc < b.lastCountedUtc;
    });
    std::set<std::string> seen;
    std::vector<TemplateBox> chosen;
    for (auto& entry : boxes) {
        if (static_cast<int>(chosen.size()) >= limit) break;
        if (seen.insert(entry.templateText).second) chosen.push_back(std::move(entry));
    }
    return chosen;
}

std::optional<std::int64_t> nextDueUtc(const std::vector<TemplateBox>& boxes)
{
    std::optional<std::int64_t> next;
    for (const auto& entry : boxes) {
        if (!boxed(entry.box)) continue;
        const auto due = dueAtUtc(entry.box, entry.lastCountedUtc);
        if (!next || due < *next) next = due;
    }
    return next;
}

}  // namespace quorvel::drill
