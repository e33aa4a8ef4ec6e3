#include "ui/main/window_size.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class DefaultSize : public QObject {
public:
    explicit DefaultSize(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) return false;
        if (event->type() == QEvent::Resize) {
            atDefault_ = window_->size() == window_->minimumSize();
        } else if (event->type() == QEvent::LayoutRequest && atDefault_ && window_->layout()) {
            // The layout settles the new minimum first; a larger one grows
            // the window by itself, a smaller one would leave it too large.
            window_->layout()->activate();
            if (window_->size() != window_->minimumSize()) window_->resize(window_->minimumSize());
        }
        return false;
    }

private:
    QWidget* window_;
    bool atDefault_ = true;
};

}  // namespace

void keepDefaultSize(QWidget* window)
{
    window->installEventFilter(new DefaultSize(window));
}
