#pragma once

#include <QStringList>

namespace quorvel::app {

// Makes the standard streams carry the same bytes as on Linux: UTF-8 and the
// program's own line ends, so "\r\n" in a CSV is not doubled on Windows. On
// Windows, a program started from a console window writes into it.
void prepareConsole();

// The command line as the user typed it; on Windows from its wide-character
// form, so that a file name outside the system's code page survives.
QStringList commandLineArguments(int argc, char* argv[]);

}  // namespace quorvel::app
