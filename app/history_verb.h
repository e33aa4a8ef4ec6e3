#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace quorvel::app {

// quorvel history --csv FILE | --import FILE [--record FILE]
int runHistory(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace quorvel::app
