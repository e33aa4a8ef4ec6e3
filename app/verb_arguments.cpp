/*
 * Checks a verb's command line, with usageError() as the common way out: it throws, so the readers
 * return only accepted values. parseVerbArguments() must run before the others, which look up what
 * the parser found.
 */
#include "app/verb_arguments.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/verb_table.h"

#include <QCoreApplication>

namespace quorvel::app {

void usageError(const QString& message)
{
    const auto* verb = verbInUse();
    // For the verb sheet the hint is 'quorvel sheet --help'; without a verb the space goes too.
    // One arg() call fills both places, so a "%2" inside the message stays as it is.
    print(stderr, QStringLiteral("quorvel: %1\nTry 'quorvel %2--help'.\n")
                      .arg(message, verb ? *verb + u' ' : QString()));
    throw Exit{kExitUsage};
}

void unexpectedArgument(const QString& argument)
{
    usageError(QStringLiteral("unexpected argument \"%1\"").arg(argument));
}

QString helpText(const QCommandLineParser& parser, const QString& usage)
{
    auto text = parser.helpText();
    const auto* verb = verbInUse();
    if (!verb) return text;
    // The line break itself is kept; only the text before it gives way to the verb's usage.
    const auto firstLineEnd = text.indexOf(u'\n');
    return text.replace(0, firstLineEnd, QStringLiteral("Usage: quorvel %1 %2").arg(*verb, usage));
}

void printVersion()
{
    print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
}

void parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                        const QString& usage)
{
    // parse() only reports errors, whereas process() would print and end the program itself,
    // bypassing Exit.
    if (!parser.parse(arguments)) usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, helpText(parser, usage));
        throw Exit{kExitOk};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printVersion();
        throw Exit{kExitOk};
    }
}

QStringList verbArguments(const QCommandLineParser& parser, qsizetype most)
{
    // The first positional argument is the verb itself.
    const auto arguments = parser.positionalArguments().mid(1);
    // The index most is the first argument too many: with a limit of 0, "sheet extra" names
    // "extra".
    if (arguments.size() > most) unexpectedArgument(arguments.at(most));
    return arguments;
}

int numberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int min,
                 int max, int fallback)
{
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    // Empty, fractional and overflowing values clear ok and get the same message as numbers out of
    // range.
    const int value = parser.value(option).trimmed().toInt(&ok);
    if (ok && value >= min && value <= max) return value;
    usageError(QStringLiteral("--%1 takes a number from %2 to %3")
                   .arg(option.names().constFirst())
                   .arg(min)
                   .arg(max));
}

int countOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                std::size_t templates, int fallback)
{
    // With no templates the range is 1 to 0, so a given count is refused, while the fallback
    // passes unchecked.
    return numberOption(parser, option, 1, static_cast<int>(templates), fallback);
}

}  // namespace quorvel::app
