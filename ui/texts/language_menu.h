#pragma once

class QAction;
class QMenu;

namespace quorvel::ui {

// Fills Options > Language after its "System default" item with English and
// every shipped language, each in its own name. A choice is applied at once
// and remembered.
void fillLanguageMenu(QMenu* menu, QAction* systemDefault);

}  // namespace quorvel::ui
