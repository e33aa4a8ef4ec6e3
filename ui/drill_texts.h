#pragma once

#include "drill/correction.h"

#include <QString>

#include <string>

namespace quorvel::ui {

// The drill and the sheet writer speak English; the window shows their texts
// in the interface language. A text the table does not know (a sentence, a
// number) comes back unchanged.
QString drillText(const std::string& english);

// The caption of the program's dialogs and message boxes.
QString dialogCaption();

// The correction in words for a screen reader, in the interface language.
QString correctionDescription(const drill::Correction& correction);

}  // namespace quorvel::ui
