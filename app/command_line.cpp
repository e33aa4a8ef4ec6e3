#include "app/command_line.h"

#include "app/bank_verb.h"
#include "app/history_verb.h"
#include "app/sheet_verb.h"
#include "bank/bank_file.h"
#include "ui/languages.h"
#include "ui/tf_prepositions.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <optional>

namespace quorvel::app {

namespace {

struct VerbEntry {
    Verb run;
    const char* summary;
    bool paints;  // draws pages, so it needs Qt Gui's fonts and painter
};

// Verbs by name. Each verb's function lives in a file of its own.
const std::map<QString, VerbEntry>& verbs()
{
    static const std::map<QString, VerbEntry> table{
        {QStringLiteral("sheet"), {runSheet, "exercise sheets for a class, as PDF or text", true}},
        {QStringLiteral("bank"),
         {runBank, "check a sentence bank, or export the built-in one", false}},
        {QStringLiteral("history"), {runHistory, "export or import the learner's record", false}},
    };
    return table;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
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
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
    const bool parsed = parser.parse(argumentList(argc, argv));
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
        print(stdout, parser.helpText());
    } else {
        printVersion();
    }
    return kExitOk;
}

int runWindow(int argc, char* argv[], const QString& bankPath)
{
    // Qt 6 scales from logical to device pixels on its own.
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    ui::applyLanguage(ui::savedLanguage());
    TfPrepositions fPrepositions;
    fPrepositions.show();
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

int usageError(const QCommandLineParser& parser, const QString& message)
{
    print(stderr, QStringLiteral("quorvel: %1\n\n%2").arg(message, parser.helpText()));
    return kExitUsage;
}

std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments)) return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return kExitOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printVersion();
        return kExitOk;
    }
    return std::nullopt;
}

int run(int argc, char* argv[])
{
    // The record and the settings live under this name.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    if (argc > 1) {
        const auto verb = verbs().find(QString::fromLocal8Bit(argv[1]));
        if (verb != verbs().end()) return runVerb(verb->second, argc, argv);
    }
    QString bankPath;
    if (const auto status = answerWithoutWindow(argc, argv, bankPath)) return *status;
    return runWindow(argc, argv, bankPath);
}

}  // namespace quorvel::app
