#pragma once

#include <QFont>

namespace quorvel::ui {

// How far View > Larger text and Smaller text go, in steps from the design size.
inline constexpr int kSmallestTextStep = -3;
inline constexpr int kLargestTextStep = 5;

// The steps the learner chose, within the bounds; 0 at a first start.
int savedTextSteps();
void saveTextSteps(int steps);

// A font `steps` larger or smaller than `design`, by a fifth each.
QFont scaledFont(QFont design, int steps);

}  // namespace quorvel::ui
