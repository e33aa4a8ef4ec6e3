#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace quorvel::app {

// quorvel bank --export FILE | --check FILE | --topics [--list] [--bank FILE]
int runBank(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace quorvel::app
