/*
 * Schedules when sentences come back for practice: the outcome of a question moves its template
 * between boxes, the box sets a wait in days, and the learner's calendar turns that wait into a
 * due day. practiceChoice and nextDueUtc both rely on dueDay, so they agree on what is due.
 */
#include "drill/boxes.h"

#include <algorithm>
#include <array>
#include <set>

namespace quorvel::drill {
namespace {

// Indexed by box - 1: box 3 reads entry 2 and waits 3 days, while box 1 is due again the same day.
constexpr std::array<int, kHighestBox> kWaitDays{0, 1, 3, 7, 30};

bool boxed(int box)
{
    return box >= kLowestBox && box <= kHighestBox;
}

}  // namespace

int nextBox(std::optional<int> box, Outcome outcome, bool helped)
{
    if (outcome != Outcome::Correct) return kLowestBox;
    // Tested before the new-template case, or a first answer given with help would go to box 5
    // instead of box 1.
    if (helped) return box.value_or(kLowestBox);
    if (!box) return kHighestBox;
    return std::clamp(*box + 1, kLowestBox, kHighestBox);
}

int waitDays(int box)
{
    return kWaitDays[static_cast<std::size_t>(std::clamp(box, kLowestBox, kHighestBox) - 1)];
}

QDate dueDay(int box, std::int64_t lastCountedUtc, const LearnerDays& days)
{
    return days.dayOf(lastCountedUtc).addDays(waitDays(box));
}

std::int64_t dueAtUtc(int box, std::int64_t lastCountedUtc, const LearnerDays& days)
{
    return days.startOf(dueDay(box, lastCountedUtc, days));
}

std::vector<TemplateBox> practiceChoice(std::vector<TemplateBox> boxes, std::int64_t nowUtc,
                                        int limit, const LearnerDays& days)
{
    const auto today = days.dayOf(nowUtc);
    // Whole days are compared, so a template is due from the start of its day, whatever the hour
    // of its last count.
    std::erase_if(boxes, [&today, &days](const TemplateBox& entry) {
        return !boxed(entry.box) || dueDay(entry.box, entry.lastCountedUtc, days) > today;
    });
    std::stable_sort(boxes.begin(), boxes.end(), [](const TemplateBox& a, const TemplateBox& b) {
        if (a.box != b.box) return a.box < b.box;
        return a.lastCountedUtc < b.lastCountedUtc;
    });
    // Repeats are dropped after sorting, so the copy kept is the one in the lowest box.
    std::set<std::string> seen;
    std::vector<TemplateBox> chosen;
    for (auto& entry : boxes) {
        if (static_cast<int>(chosen.size()) >= limit) break;
        if (seen.insert(entry.templateText).second) chosen.push_back(std::move(entry));
    }
    return chosen;
}

std::optional<std::int64_t> nextDueUtc(const std::vector<TemplateBox>& boxes,
                                       const LearnerDays& days)
{
    std::optional<QDate> next;
    for (const auto& entry : boxes) {
        if (!boxed(entry.box)) continue;
        const auto due = dueDay(entry.box, entry.lastCountedUtc, days);
        if (!next || due < *next) next = due;
    }
    if (!next) return std::nullopt;
    return days.startOf(*next);
}

}  // namespace quorvel::drill
