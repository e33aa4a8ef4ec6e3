// The yardstick of startup_bench: a bare Qt main window with the drill's
// menus, linking nothing but Qt Widgets.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// Shows an empty window with four menus whose actions are connected to nothing, then stays in the
// event loop until the window is closed or the program is told to quit.
int main(int argc, char** argv)
{
    // Made before the window and destroyed after it, as a QWidget needs a living QApplication.
    QApplication app(argc, argv);
    QMainWindow window;
    auto* bar = window.menuBar();
    auto* test = bar->addMenu(QStringLiteral("Test"));
    test->addAction(QStringLiteral("New"));
    test->addAction(QStringLiteral("Exit"));
    auto* options = bar->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("Number of questions ..."));
    auto* schemes = options->addMenu(QStringLiteral("Answer evaluation"));
    for (const char* caption : {"1  0", "1 -1", "1   0   -1"})
        schemes->addAction(QString::fromLatin1(caption))->setCheckable(true);
    bar->addMenu(QStringLiteral("Extras"))->addAction(QStringLiteral("Create exercise file"));
    bar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    window.setWindowTitle(QStringLiteral("English Grammar"));
    window.resize(909, 255);
    window.show();
    return QApplication::exec();
}
