#include "app/command_line.h"

#include "app/console.h"
#include "app/exit.h"
#include "app/report.h"
#include "app/verb_arguments.h"
#include "app/verb_table.h"
#include "ui/main/tf_prepositions.h"
#include "ui/main/window_style.h"
#include "ui/texts/languages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace quorvel::app {

namespace {

void describeProgram(QCommandLineParser& parser)
{
    QString description = QStringLiteral("English prepositions drill.");
    if (!verbs().empty()) description += QStringLiteral("\n\nCommands (quorvel COMMAND --help):");
    for (const auto& [name, verb] : verbs())
        description += QStringLiteral("\n  %1  %2")
                           .arg(name.leftJustified(8), QString::fromUtf8(verb.summary));
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
}

// Verbs never need a display: Qt's offscreen platform stands in when the
// session has none, so the user never has to set QT_QPA_PLATFORM.
void chooseHeadlessPlatform()
{
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    // Windows always has its desktop, whose platform also brings the
    // system's fonts; offscreen would find none there.
}

int runVerb(const VerbEntry& verb, int argc, char* argv[])
{
    std::optional<QCoreApplication> core;
    std::optional<QGuiApplication> gui;
    if (verb.paints) {
        chooseHeadlessPlatform();
        gui.emplace(argc, argv);
    } else {
        core.emplace(argc, argv);
    }
    QCommandLineParser parser;
    describeProgram(parser);
    return verb.run(parser, QCoreApplication::arguments());
}

const QCommandLineOption& bankOption()
{
    static const QCommandLineOption option(QStringLiteral("bank"),
                                           QStringLiteral("Start with the sentence bank in FILE."),
                                           QStringLiteral("FILE"));
    return option;
}

// The window takes a sentence bank as --bank FILE, or as the one file name a
// file manager passes.
void addWindowArguments(QCommandLineParser& parser)
{
    parser.addOption(bankOption());
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sentence bank (.qvbank) to start with."),
                                 QStringLiteral("[FILE]"));
}

QString bankMisuse(const QCommandLineParser& parser)
{
    const auto files = parser.positionalArguments();
    if (parser.values(bankOption()).size() > 1) return QStringLiteral("give one --bank");
    if (files.size() > 1) return QStringLiteral("give one sentence bank at most");
    if (files.size() == 1 && parser.isSet(bankOption())) {
        return QStringLiteral("give the sentence bank once: --bank FILE or FILE");
    }
    return {};
}

// Help, version and usage errors of the window's own command line are
// answered without a display, and thrown as an Exit; otherwise the bank to
// start with, if any.
QString answerWithoutWindow(int argc, char* argv[])
{
    QCommandLineParser parser;
    describeProgram(parser);
    addWindowArguments(parser);
    const bool parsed = parser.parse(commandLineArguments(argc, argv));
    const bool help = parsed && parser.isSet(QStringLiteral("help"));
    const bool version = parsed && parser.isSet(QStringLiteral("version"));
    const auto misuse = parsed ? bankMisuse(parser) : QString();
    if (parsed && !help && !version && misuse.isEmpty()) {
        const auto files = parser.positionalArguments();
        return files.isEmpty() ? parser.value(bankOption()) : files.first();
    }
    // The usage names the program as the application sees it.
    QCoreApplication app(argc, argv);
    if (!parsed) usageError(parser.errorText());
    if (!help && !version) usageError(misuse);
    if (help) {
        print(stdout, helpText(parser));
    } else {
        printVersion();
    }
    throw Exit{kExitOk};
}

// Whether Qt's platform can open a window here. Asked before Qt loads the
// platform, which aborts the program when it finds no display.
bool displayAvailable()
{
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const auto platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
#ifdef Q_OS_WIN
    // Windows always has its desktop; DISPLAY means nothing there.
    if (platforms.isEmpty()) return true;
#endif
    if (platforms.isEmpty()) return x11 || wayland;
    // A list of platforms to try in turn, each with its own arguments.
    for (const auto& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        const auto name = entry.section(u':', 0, 0);
        if (name == u"xcb" ? x11 : name.startsWith(u"wayland") ? wayland : true) return true;
    }
    return false;
}

// A first argument that is no option names a command or a bank's file;
// anything else is a usage error, thrown as an Exit.
void rejectUnknownFirstArgument(int argc, char* argv[])
{
    if (argc < 2 || argv[1][0] == '-') return;
    const auto name = commandLineArguments(argc, argv).value(1);
    if (QFileInfo(name).isFile()) return;
    // Shaped as every usage error; no application exists yet to name a verb.
    print(
        stderr,
        QStringLiteral("quorvel: no such command or file: %1\nTry 'quorvel --help'.\n").arg(name));
    throw Exit{kExitUsage};
}

int runWindow(int argc, char* argv[], const QString& bankPath)
{
    // Qt 6 scales from logical to device pixels on its own.
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    ui::useWindowStyle();
    ui::applyLanguage(ui::savedLanguage());
    TfPrepositions fPrepositions;
    fPrepositions.show();
    // Where no window manager gives it, the window takes the keyboard itself.
    fPrepositions.activateWindow();
    // A bank that cannot be used is reported in the window, which then runs
    // on the built-in sentences.
    if (!bankPath.isEmpty()) fPrepositions.openBank(bankPath);
    return QApplication::exec();
}

}  // namespace

int run(int argc, char* argv[])
{
    // The record and the settings live under this name.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    prepareConsole();
    QString bankPath;
    try {
        if (argc > 1) {
            const auto verb = verbs().find(QString::fromLocal8Bit(argv[1]));
            if (verb != verbs().end()) return runVerb(verb->second, argc, argv);
        }
        rejectUnknownFirstArgument(argc, argv);
        bankPath = answerWithoutWindow(argc, argv);
    } catch (const Exit& exit) {
        return exit.status;
    }
    if (!displayAvailable()) {
        print(stderr, QStringLiteral("quorvel: no display for the window (the commands sheet, bank "
                                     "and history need none; see quorvel --help).\n"));
        return kExitUsage;
    }
    return runWindow(argc, argv, bankPath);
}

}  // namespace quorvel::app
