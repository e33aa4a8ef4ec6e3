#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>

// Reading a verb's command line. Each function gives what it read; a usage
// error is reported and thrown as an Exit (app/exit.h).
namespace quorvel::app {

// Prints "quorvel: message" and "Try 'quorvel VERB --help'." to standard
// error, naming the verb when one runs, and throws Exit{kExitUsage}.
[[noreturn]] void usageError(const QString& message);
// "unexpected argument "ARGUMENT"", as a usage error.
[[noreturn]] void unexpectedArgument(const QString& argument);

// The parser's help; with the verb's usage (what follows "quorvel VERB"), its
// first line that of the verb.
QString helpText(const QCommandLineParser& parser, const QString& usage = {});
// Prints "Quorvel VERSION".
void printVersion();
// Parses for a verb whose usage line is "quorvel VERB usage". A usage error,
// --help or --version is answered and thrown as an Exit.
void parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                        const QString& usage);
// The positional arguments after the verb, of which it takes at most `most`.
QStringList verbArguments(const QCommandLineParser& parser, qsizetype most);

// The option's whole number from min to max, or fallback when it is not
// given; "--NAME takes a number from MIN to MAX" otherwise.
int numberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int min,
                 int max, int fallback);
// A sheet's or quiz's length: 1 to the templates of the bank in use.
int countOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                std::size_t templates, int fallback);

}  // namespace quorvel::app
