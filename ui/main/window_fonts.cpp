#include "ui/main/window_fonts.h"

#include "ui_tf_prepositions.h"

#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvel::ui {
namespace {

// Design sizes are pixels at 120 dpi; Qt's points do the scaling from here.
constexpr double kWindowFontPt = 18 * 72.0 / 120;
constexpr double kHeadingFontPt = 17 * 72.0 / 120;
constexpr double kTitleFontPt = 20 * 72.0 / 120;

// The least height a memo had from the design, before any text grew it.
constexpr const char* kDesignMinimum = "quorvelDesignMinimum";

int twoLines(const QPlainTextEdit& memo)
{
    return 2 * memo.fontMetrics().lineSpacing() +
           2 * static_cast<int>(memo.document()->documentMargin()) + 2 * memo.frameWidth();
}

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
        memo->setMinimumHeight(std::max(memo->minimumHeight(), twoLines(*memo)));
        memo->setProperty(kDesignMinimum, memo->minimumHeight());
    }
}

void fitMemoToItsText(QPlainTextEdit& memo)
{
    // Laid out as narrow as the memo is with its scroll bar: a bar that shows
    // while the window grows must not wrap the text onto a line more.
    std::unique_ptr<QTextDocument> text(memo.document()->clone());
    text->setDefaultFont(memo.font());
    const int bar = memo.verticalScrollBar()->isVisible()
                        ? 0
                        : memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo);
    text->setTextWidth(memo.viewport()->width() - bar);
    const int design = memo.property(kDesignMinimum).isValid()
                           ? memo.property(kDesignMinimum).toInt()
                           : twoLines(memo);
    text->size();  // lays it out
    // The memo's lines are a line spacing apart, leading included.
    int lines = 0;
    for (auto block = text->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout()->lineCount());
    // It keeps a pixel under the last line free, or it offers to scroll.
    const double height = lines * std::ceil(QFontMetricsF(memo.font()).lineSpacing()) +
                          2 * text->documentMargin() + 1;
    memo.setMinimumHeight(
        std::max(design, static_cast<int>(std::ceil(height)) + 2 * memo.frameWidth()));
}

}  // namespace quorvel::ui
