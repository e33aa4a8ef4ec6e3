// Preloaded (LD_PRELOAD) into an installed program on a system without any
// input device: once the window is up it asks for a question, answers it as
// it stands, which counts it, and closes the window. A window that does not
// get that far in time ends the program with status 3.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QPushButton* enabledButton(const char* name)
{
    for (auto* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->objectName() == QLatin1String(name) && button->isVisible() &&
            button->isEnabled())
            return button;
    }
    return nullptr;
}

// Clicks the buttons in turn, each once it can be clicked, then closes.
void step(int done, int tries)
{
    static const char* const kButtons[] = {"btQuestion", "btAnswer"};
    if (tries > 300) {
        std::fprintf(stderr, "window driver: %s never became clickable\n", kButtons[done]);
        std::exit(3);
    }
    if (done == 2) {
        std::fprintf(stderr, "window driver: one question answered\n");
        QApplication::closeAllWindows();
        return;
    }
    auto* button = enabledButton(kButtons[done]);
    if (button) button->click();
    QTimer::singleShot(100, [done, tries, button] { step(button ? done + 1 : done, tries + 1); });
}

void drive()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // a command
    QTimer::singleShot(0, [] { step(0, 0); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)
