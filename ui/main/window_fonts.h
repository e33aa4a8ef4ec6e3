#pragma once

class QFont;
class QPlainTextEdit;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::ui {

// The main window's type sizes, as it was designed, and memos that show two
// lines of it at least.
// `base` is the window's own font, which the sizes change.
void applyDesignFonts(Ui::TfPrepositions& form, const QFont& base);
void fitMemosToTwoLines(Ui::TfPrepositions& form);
// A memo as tall as its text needs at its width, two lines at least, so that
// a note under the sentence is read without scrolling.
void fitMemoToItsText(QPlainTextEdit& memo);

}  // namespace quorvel::ui
