#pragma once

#include <functional>

class QWidget;

// Runs `work` once the window has been painted for the first time: what the
// first screen does not show need not delay it.
void afterFirstPaint(QWidget* window, std::function<void()> work);
