#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace quorvel::app {

// Exit statuses of every verb.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A verb adds its own options and positional arguments to the shared parser,
// parses `arguments` (the program name first) and returns the exit status.
using Verb = int (*)(QCommandLineParser& parser, const QStringList& arguments);

// Prints "quorvel: message" and the usage to standard error; returns kExitUsage.
int usageError(const QCommandLineParser& parser, const QString& message);
// Parses for a verb: on a usage error or --help it has already printed and
// returns the status to exit with; otherwise nothing.
std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments);

// The whole program: a verb when the first argument names one, else the window.
int run(int argc, char* argv[]);

}  // namespace quorvel::app
