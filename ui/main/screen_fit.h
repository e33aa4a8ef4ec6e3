#pragma once

class QBoxLayout;
class QWidget;

// Lays the window's two columns one above the other where side by side they
// would be wider than the screen the window opens on (a small screen, or a
// large scaling), so that it never opens wider than that screen; where they
// fit, the arrangement stays side by side. Asked again when the window moves
// to another screen.
void fitColumnsToScreen(QWidget* window, QBoxLayout* columns);
