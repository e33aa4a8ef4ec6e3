#pragma once

#include "drill/correction.h"

#include <QString>

namespace quorvel::ui {

// The caption of the program's dialogs and message boxes.
QString dialogCaption();

// The correction in words for a screen reader, in the interface language;
// with `slipsOnly`, only the blanks that hold a slip.
QString correctionDescription(const drill::Correction& correction, bool slipsOnly = false);

// The note under a sentence whose fixed words were changed, naming what
// changed when it can: "The rest of the sentence was changed too: the full
// stop is missing."
QString restChangedNote(const drill::Correction& correction);

}  // namespace quorvel::ui
