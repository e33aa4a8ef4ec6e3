#include "ui/main/window_fonts.h"

#include "ui_tf_prepositions.h"

#include <algorithm>

namespace quorvel::ui {
namespace {

// Design sizes are pixels at 120 dpi; Qt's points do the scaling from here.
constexpr double kWindowFontPt = 18 * 72.0 / 120;
constexpr double kHeadingFontPt = 17 * 72.0 / 120;
constexpr double kTitleFontPt = 20 * 72.0 / 120;

}  // namespace

void applyDesignFonts(Ui::TfPrepositions& form, const QFont& base)
{
    QFont windowFont = base;
    windowFont.setPointSizeF(kWindowFontPt);
    form.centralwidget->setFont(windowFont);
    for (auto* heading : {form.laQuestion, form.Label7, form.Label2}) {
        QFont headingFont = heading->font();
        headingFont.setPointSizeF(kHeadingFontPt);
        heading->setFont(headingFont);
    }
    QFont titleFont = form.StaticText1->font();
    titleFont.setPointSizeF(kTitleFontPt);
    form.StaticText1->setFont(titleFont);
}

void fitMemosToTwoLines(Ui::TfPrepositions& form)
{
    for (auto* memo : {form.edQuestion, form.edAnswer}) {
        const int text = 2 * memo->fontMetrics().lineSpacing() +
                         2 * static_cast<int>(memo->document()->documentMargin());
        memo->setMinimumHeight(std::max(memo->minimumHeight(), text + 2 * memo->frameWidth()));
    }
}

}  // namespace quorvel::ui
