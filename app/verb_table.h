#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <map>

namespace quorvel::app {

// A verb adds its own options and positional arguments to the shared parser,
// parses `arguments` (the program name first) and returns the exit status.
using Verb = int (*)(QCommandLineParser& parser, const QStringList& arguments);

struct VerbEntry {
    Verb run;
    const char* summary;
    bool paints;  // draws pages, so it needs Qt Gui's fonts and painter
};

// Verbs by name. Each verb's function lives in a file of its own.
const std::map<QString, VerbEntry>& verbs();

// The name of the verb this process runs, or nothing for the window.
const QString* verbInUse();

}  // namespace quorvel::app
