/*
 * Turns the learner's text size, kept in the settings as a whole number of steps, into a font's
 * point size by powers of 1.2.
 */
#include "ui/texts/text_size.h"

#include "ui/settings/settings.h"

#include <algorithm>
#include <cmath>

namespace quorvel::ui {

int savedTextSteps()
{
    return std::clamp(saved(settings::textSize).value_or(0), kSmallestTextStep, kLargestTextStep);
}

void saveTextSteps(int steps)
{
    save(settings::textSize, steps == 0 ? std::nullopt : std::optional<int>(steps));
}

QFont scaledFont(QFont design, int steps)
{
    design.setPointSizeF(design.pointSizeF() * std::pow(1.2, steps));
    return design;
}

}  // namespace quorvel::ui
