#pragma once

namespace quorvel::ui {

// Whether the desktop gave the program dark colours at its start.
bool desktopIsDark();
// Whether the program shows dark colours now.
bool darkShown();
// Dark or light colours for every window: the desktop's own where they are
// the kind asked for, otherwise a palette of the program's.
void showDark(bool dark);

}  // namespace quorvel::ui
