#include "ui/tf_prepositions.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt 6 scales from logical to device pixels on its own.
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    TfPrepositions fPrepositions;
    fPrepositions.show();
    return QApplication::exec();
}
