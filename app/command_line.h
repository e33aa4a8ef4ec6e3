#pragma once

#include "bank/loaded_bank.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstddef>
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

// Prints "quorvel: message" and "Try 'quorvel VERB --help'." to standard
// error, the verb being the parser's first positional argument when it names
// one; returns kExitUsage.
int usageError(const QCommandLineParser& parser, const QString& message);
// The parser's help, its usage line that of the verb: options after the verb.
QString helpText(const QCommandLineParser& parser);
// Parses for a verb: on a usage error, --help or --version it has already
// printed and returns the status to exit with; otherwise nothing.
std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments);

// The option's whole number from min to max, or fallback when it is not
// given; nothing once "--NAME takes a number from MIN to MAX" is reported as
// a usage error.
std::optional<int> numberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                                int min, int max, int fallback);
// A sheet's or quiz's length: 1 to the templates of the bank in use.
std::optional<int> countOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                               std::size_t templates, int fallback);

// The whole program: a verb when the first argument names one, else the window.
int run(int argc, char* argv[]);

}  // namespace quorvel::app
