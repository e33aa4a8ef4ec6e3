#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace quorvel::app {

// quorvel sheet: exercise sheets for a class, as one PDF or as text pairs.
int runSheet(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace quorvel::app
