#pragma once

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
// keeps a sentence answered right when it comes back. Right only at the
// second try, a sentence stays in its box (a new one goes to box 1).
int nextBox(std::optional<int> box, Outcome outcome, bool secondTry = false);

// When a template in `box` becomes due, counted from its last counted question.
std::int64_t dueAtUtc(int box, std::int64_t lastCountedUtc);

struct TemplateBox {
    std::string templateText;
    int box = kLowestBox;
    std::int64_t lastCountedUtc = 0;
};

// The templates due for practice at `nowUtc`, of every box: lowest box
// first, then the one waiting longest; at most `limit`, none twice.
std::vector<TemplateBox> practiceChoice(std::vector<TemplateBox> boxes, std::int64_t nowUtc,
                                        int limit);

// The earliest time a template falls due, if any waits.
std::optional<std::int64_t> nextDueUtc(const std::vector<TemplateBox>& boxes);

}  // namespace quorvel::drill
