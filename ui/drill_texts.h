#pragma once

#include "drill/correction.h"

#include <QString>

#include <string>

namespace quorvel::ui {

// The drill and the sheet writer speak English; the window shows their texts
// in the interface language. A text the table does not know (a sentence, a
// number) comes back unchanged.
QString drillText(const std::string& english);

// Whether a drill text is one of the program's own (a note, a message) rather
// than a sentence, which stays English.
bool isProgramText(const std::string& english);

// The caption of the program's dialogs and message boxes.
QString dialogCaption();

// The correction in words for a screen reader, in the interface language;
// with `slipsOnly`, only the blanks that hold a slip.
QString correctionDescription(const drill::Correction& correction, bool slipsOnly = false);

}  // namespace quorvel::ui
