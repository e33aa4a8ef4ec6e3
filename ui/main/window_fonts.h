#pragma once

class QFont;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::ui {

// The main window's type sizes, as it was designed, and memos that show two
// lines of it at least.
// `base` is the window's own font, which the sizes change.
void applyDesignFonts(Ui::TfPrepositions& form, const QFont& base);
void fitMemosToTwoLines(Ui::TfPrepositions& form);

}  // namespace quorvel::ui
