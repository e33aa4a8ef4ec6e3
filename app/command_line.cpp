#include "app/command_line.h"

#include "app/bank_verb.h"
#include "app/console.h"
#include "app/export_verb.h"
#include "app/history_verb.h"
#include "app/sheet_verb.h"
#include "bank/bank_file.h"
#include "ui/languages.h"
#include "ui/tf_prepositions.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <optional>

namespace quorvel::app {

namespace {

struct VerbEntry {
    Verb run;
    const char* summary;
    bool paints;        // draws pages, so it needs Qt Gui's fonts and painter
    const char* usage;  // what follows "quorvel VERB" in its usage line
};

// Verbs by name. Each verb's function lives in a file of its own.
const std::map<QString, VerbEntry>& verbs()
{
    static const std::map<QString, VerbEntry> table{
        {QStringLiteral("sheet"),
         {runSheet, "exercise sheets for a class, as PDF or text", true,
          "[options] (--pdf FILE | --txt FILE)"}},
        {QStringLiteral("bank"),
         {runBank, "check a sentence bank, or export the built-in one", false,
          "(--check FILE | --export FILE)"}},
        {QStringLiteral("history"),
         {runHistory, "export or import the learner's record, or its mistakes as flashcards", false,
          "[options] (--csv FILE | --import FILE | --anki FILE)"}},
        {QStringLiteral("export"),
         {runExport, "a quiz for a learning platform (Moodle XML, QTI 2.1) or Anki flashcards",
          false, "[options] --format FORMAT FILE"}},
    };
    return table;
}

// The verb this process runs, when it runs one.
const std::pair<const QString, VerbEntry>* verbInUse()
{
    const auto arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return nullptr;
    const auto verb = verbs().find(arguments.at(1));
    return verb == verbs().end() ? nullptr : &*verb;
}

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

void printVersion()
{
    print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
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
// answered without a display; otherwise bankPath gets the bank to start with.
std::optional<int> answerWithoutWindow(int argc, char* argv[], QString& bankPath)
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
        bankPath = files.isEmpty() ? parser.value(bankOption()) : files.first();
        return std::nullopt;
    }
    // The usage names the program as the application sees it.
    QCoreApplication app(argc, argv);
    if (!parsed) return usageError(parser, parser.errorText());
    if (!help && !version) return usageError(parser, misuse);
    if (help) {
        print(stdout, helpText(parser));
    } else {
        printVersion();
    }
    return kExitOk;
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

// A first argument that is no option names a command or a bank's file.
std::optional<int> rejectUnknownFirstArgument(int argc, char* argv[])
{
    if (argc < 2 || argv[1][0] == '-') return std::nullopt;
    const auto name = commandLineArguments(argc, argv).value(1);
    if (QFileInfo(name).isFile()) return std::nullopt;
    // Shaped as every usage error; no application exists yet to name a verb.
    print(
        stderr,
        QStringLiteral("quorvel: no such command or file: %1\nTry 'quorvel --help'.\n").arg(name));
    return kExitUsage;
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

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int fail(const QString& message)
{
    print(stderr, QStringLiteral("quorvel: %1\n").arg(message));
    return kExitFailure;
}

std::optional<bank::LoadedBank> loadBankOrReport(const QString& path)
{
    auto load = bank::loadBankFile(path.toStdString());
    for (const auto& line : load.errorLines)
        print(stderr, QString::fromStdString(line) + u'\n');
    return std::move(load.bank);
}

int usageError(const QCommandLineParser&, const QString& message)
{
    const auto* verb = verbInUse();
    print(stderr, QStringLiteral("quorvel: %1\nTry 'quorvel %2--help'.\n")
                      .arg(message, verb ? verb->first + u' ' : QString()));
    return kExitUsage;
}

QString helpText(const QCommandLineParser& parser)
{
    auto text = parser.helpText();
    const auto* verb = verbInUse();
    if (!verb) return text;
    const auto firstLineEnd = text.indexOf(u'\n');
    return text.replace(0, firstLineEnd,
                        QStringLiteral("Usage: quorvel %1 %2")
                            .arg(verb->first, QString::fromUtf8(verb->second.usage)));
}

std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments)) return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, helpText(parser));
        return kExitOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printVersion();
        return kExitOk;
    }
    return std::nullopt;
}

std::optional<int> numberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                                int min, int max, int fallback)
{
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    const int value = parser.value(option).trimmed().toInt(&ok);
    if (ok && value >= min && value <= max) return value;
    usageError(parser, QStringLiteral("--%1 takes a number from %2 to %3")
                           .arg(option.names().constFirst())
                           .arg(min)
                           .arg(max));
    return std::nullopt;
}

std::optional<int> countOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                               std::size_t templates, int fallback)
{
    return numberOption(parser, option, 1, static_cast<int>(templates), fallback);
}

int run(int argc, char* argv[])
{
    // The record and the settings live under this name.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    prepareConsole();
    if (argc > 1) {
        const auto verb = verbs().find(QString::fromLocal8Bit(argv[1]));
        if (verb != verbs().end()) return runVerb(verb->second, argc, argv);
    }
    if (const auto status = rejectUnknownFirstArgument(argc, argv)) return *status;
    QString bankPath;
    if (const auto status = answerWithoutWindow(argc, argv, bankPath)) return *status;
    if (!displayAvailable()) {
        print(stderr, QStringLiteral("quorvel: no display for the window (the commands sheet, bank "
                                     "and history need none; see quorvel --help).\n"));
        return kExitUsage;
    }
    return runWindow(argc, argv, bankPath);
}

}  // namespace quorvel::app
