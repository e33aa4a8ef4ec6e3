#pragma once

#include "bank/loaded_bank.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace quorvel::app {

// Exit statuses of every verb.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A verb adds its own options and positional arguments to the shared parser,
// parses `arguments` (the program name first) and returns the exit status.
using Verb = int (*)(QCommandLineParser& parser, const QStringList& arguments);

// Writes text as UTF-8 to the stream and flushes it.
void print(std::FILE* stream, const QString& text);
// Prints "quorvel: message" to standard error; returns kExitFailure.
int fail(const QString& message);
// The bank in the file, or nothing once its errors are on standard error.
std::optional<bank::LoadedBank> loadBankOrReport(const QString& path);

// Prints "quorvel: message" and the usage to standard error; returns kExitUsage.
int usageError(const QCommandLineParser& parser, const QString& message);
// Parses for a verb: on a usage error, --help or --version it has already
// printed and returns the status to exit with; otherwise nothing.
std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments);

// The whole program: a verb when the first argument names one, else the window.
int run(int argc, char* argv[]);

}  // namespace quorvel::app
