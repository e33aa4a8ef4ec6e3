/*
 * Watches a window through an event filter and picks the direction of its column layout by the
 * room on its screen. The window owns the filter, which runs the fit whenever the window is shown
 * and, once a native window exists, when that moves to another screen. The fit tries side by side
 * first and stacks the columns only if that is too wide.
 */
#include "ui/main/screen_fit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class ScreenFit : public QObject {
public:
    ScreenFit(QWidget* window, QBoxLayout* columns)
        : QObject(window), window_(window), columns_(columns)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            // A window can be shown many times; the flag keeps the signal connected once.
            if (!connected_ && window_->windowHandle()) {
                connected_ = true;
                connect(window_->windowHandle(), &QWindow::screenChanged, this, [this] { fit(); });
            }
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        const auto* screen = window_->screen();
        if (!screen) return;
        // The frame's share as the window has it now, or none before its
        // first show.
        const int frame = window_->isVisible()
                              ? window_->frameGeometry().width() - window_->geometry().width()
                              : 0;
        const int room = screen->availableGeometry().width() - frame;
        // Taken before the direction changes, since activating the layouts can change the minimum
        // size compared here.
        const bool atDefault = window_->size() == window_->minimumSize();
        // Side by side first, or the minimum width below would measure stacked columns.
        columns_->setDirection(QBoxLayout::LeftToRight);
        columns_->activate();
        if (window_->minimumSizeHint().width() > room)
            columns_->setDirection(QBoxLayout::TopToBottom);
        columns_->activate();
        if (auto* layout = window_->layout()) layout->activate();
        if (atDefault) window_->resize(window_->minimumSize());
    }

    QWidget* window_;
    QBoxLayout* columns_;
    bool connected_ = false;
};

}  // namespace

void fitColumnsToScreen(QWidget* window, QBoxLayout* columns)
{
    window->installEventFilter(new ScreenFit(window, columns));
}
