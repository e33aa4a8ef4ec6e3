#pragma once

#include <QString>

class QWidget;

namespace quorvel::ui {

// The window's error box: the message, then how to go on. True when the
// learner chose to end the program.
bool errorBoxAborts(QWidget* parent, const QString& message);

}  // namespace quorvel::ui
