#include "ui/main/view_menu.h"

#include "ui/main/dark_palette.h"
#include "ui/settings/settings.h"
#include "ui/texts/text_size.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

namespace {

// A memo keeps room for two lines of its text at least.
int twoLinesHigh(const QPlainTextEdit& memo)
{
    return 2 * memo.fontMetrics().lineSpacing() +
           2 * static_cast<int>(memo.document()->documentMargin()) + 2 * memo.frameWidth();
}

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, QList<QWidget*> sized, std::function<void()> recoloured)
    : QMenu(&window),
      recoloured_(std::move(recoloured)),
      steps_(quorvel::ui::savedTextSteps()),
      larger_(addAction(QString())),
      smaller_(addAction(QString())),
      normal_(addAction(QString())),
      dark_(nullptr)
{
    setObjectName(QStringLiteral("mView"));
    addSeparator();
    dark_ = addAction(QString());
    larger_->setObjectName(QStringLiteral("mViewLarger"));
    smaller_->setObjectName(QStringLiteral("mViewSmaller"));
    normal_->setObjectName(QStringLiteral("mViewNormal"));
    dark_->setObjectName(QStringLiteral("mViewDark"));
    // Ctrl+= too: the plus needs Shift on many keyboards.
    larger_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_->setShortcut(QKeySequence::ZoomOut);
    normal_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    dark_->setCheckable(true);
    for (auto* widget : sized)
        sized_.append({widget, widget->font(), widget->minimumHeight()});
    connect(larger_, &QAction::triggered, this, [this] { stepText(1); });
    connect(smaller_, &QAction::triggered, this, [this] { stepText(-1); });
    connect(normal_, &QAction::triggered, this, [this] { stepText(-steps_); });
    // Only the learner's choice is remembered, not the desktop's colours.
    connect(dark_, &QAction::triggered, this, &ViewMenu::chooseDark);
    window.menuBar()->insertMenu(window.menuBar()->actions().constLast(), this);
    retranslate();
    showTextSize();
    const auto dark = quorvel::ui::saved(quorvel::ui::settings::dark);
    if (dark) quorvel::ui::showDark(*dark != 0);
    dark_->setChecked(quorvel::ui::darkShown());
}

void ViewMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The desktop may change its colours while the program runs; the check
    // and the feedback's markings follow them.
    if (event->type() == QEvent::PaletteChange && dark_->isChecked() != quorvel::ui::darkShown()) {
        dark_->setChecked(quorvel::ui::darkShown());
        // The memos may not have taken the colours yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
        if (recoloured_) recoloured_();
    }
    QMenu::changeEvent(event);
}

void ViewMenu::retranslate()
{
    //: Menu bar: the size of the text and the colours.
    setTitle(tr("&View"));
    //: View menu: the sentences and the feedback in larger type (Ctrl++).
    larger_->setText(tr("&Larger text"));
    //: View menu: the sentences and the feedback in smaller type (Ctrl+-).
    smaller_->setText(tr("&Smaller text"));
    //: View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).
    normal_->setText(tr("&Normal text size"));
    //: View menu, a check mark: light text on dark backgrounds in every window.
    dark_->setText(tr("&Dark"));
}

void ViewMenu::stepText(int by)
{
    const int steps =
        std::clamp(steps_ + by, quorvel::ui::kSmallestTextStep, quorvel::ui::kLargestTextStep);
    if (steps == steps_) return;
    steps_ = steps;
    quorvel::ui::saveTextSteps(steps_);
    showTextSize();
}

void ViewMenu::showTextSize()
{
    for (const auto& [widget, design, minimumHeight] : std::as_const(sized_)) {
        const auto font = quorvel::ui::scaledFont(design, steps_);
        widget->setFont(font);
        // The room the design gave beyond the lines grows with them.
        const auto scaled = qRound(minimumHeight * font.pointSizeF() / design.pointSizeF());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            memo->setMinimumHeight(std::max(scaled, twoLinesHigh(*memo)));
    }
    larger_->setEnabled(steps_ < quorvel::ui::kLargestTextStep);
    smaller_->setEnabled(steps_ > quorvel::ui::kSmallestTextStep);
    normal_->setEnabled(steps_ != 0);
}

void ViewMenu::chooseDark(bool dark)
{
    quorvel::ui::save(quorvel::ui::settings::dark, dark ? 1 : 0);
    quorvel::ui::showDark(dark);
    if (recoloured_) recoloured_();
}
