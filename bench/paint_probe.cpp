// Preloaded (LD_PRELOAD) by startup_bench into the program it times: once the
// first repaint of a window has been handled, writes one line to standard
// output and quits the program.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

class PaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Queued, so that it runs once the repaint is done.
            QTimer::singleShot(0, qApp, [] {
                static const char line[] = "painted\n";
                if (write(STDOUT_FILENO, line, sizeof line - 1) < 0) _exit(1);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void install()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    auto* probe = new PaintProbe;
    probe->setParent(qApp);
    qApp->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
