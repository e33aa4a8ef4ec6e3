#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace quorvel::fixtures {

// Answers modal dialogs for a widget test: each expected dialog gets the next
// queued handler; a dialog nobody expected is rejected and recorded, so no
// test can hang on a modal loop.
class ModalWatch : public QObject {
public:
    using Handler = std::function<void(QWidget* modal)>;

    explicit ModalWatch(int pollMilliseconds = 10)
    {
        connect(&timer_, &QTimer::timeout, this, &ModalWatch::poll);
        timer_.start(pollMilliseconds);
    }

    void expect(Handler handler) { handlers_.push_back(std::move(handler)); }
    int pending() const { return static_cast<int>(handlers_.size()); }
    const QStringList& unexpected() const { return unexpected_; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal == handled_) {
            // A handler that left its dialog open would hang the test.
            if (sinceHandled_.elapsed() > 3000) {
                unexpected_ << "left open: " + modal->windowTitle();
                close(modal);
            }
            return;
        }
        handled_ = modal;
        sinceHandled_.start();
        if (handlers_.empty()) {
            unexpected_ << modal->windowTitle();
            close(modal);
            return;
        }
        auto handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(modal);
    }

    static void close(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    QElapsedTimer sinceHandled_;
    std::deque<Handler> handlers_;
    QPointer<QWidget> handled_;
    QStringList unexpected_;
};

// Reads a message box's text into *seen and presses the button.
inline ModalWatch::Handler pressOnMessage(QString* seen, QMessageBox::StandardButton button)
{
    return [seen, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        *seen = box->text();
        box->button(button)->click();
    };
}

}  // namespace quorvel::fixtures
