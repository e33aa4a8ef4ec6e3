#pragma once

#include "drill/learner_days.h"
#include "drill/recorder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::drill {

inline constexpr int kLowestBox = 1;
inline constexpr int kHighestBox = 5;

// The box a template moves to when a question of it is counted. A miss sends
// it to box 1; a first count that is correct sends it straight to the top,
// so boxes 1 to 4 hold only sentences the learner has missed. The top box
// keeps a sentence answered right when it comes back. Right only with help,
// at the second try or after a hint, a sentence stays in its box (a new one
// goes to box 1).
int nextBox(std::optional<int> box, Outcome outcome, bool helped = false);

// How many days a template waits in `box` before it is due again.
int waitDays(int box);

// The learner's day a template in `box` becomes due on: its box's wait in
// days after the day of its last counted question.
QDate dueDay(int box, std::int64_t lastCountedUtc, const LearnerDays& days);
// When that day starts: a template is due from then on.
std::int64_t dueAtUtc(int box, std::int64_t lastCountedUtc, const LearnerDays& days);

struct TemplateBox {
    std::string templateText;
    int box = kLowestBox;
    std::int64_t lastCountedUtc = 0;
};

// The templates due for practice at `nowUtc`, of every box: lowest box
// first, then the one waiting longest; at most `limit`, none twice.
std::vector<TemplateBox> practiceChoice(std::vector<TemplateBox> boxes, std::int64_t nowUtc,
                                        int limit, const LearnerDays& days);

// The earliest time a template falls due, if any waits.
std::optional<std::int64_t> nextDueUtc(const std::vector<TemplateBox>& boxes,
                                       const LearnerDays& days);

}  // namespace quorvel::drill
