#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace quorvel::app {

// quorvel export: the sentences of a sheet as a quiz for a learning platform.
int runExport(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace quorvel::app
