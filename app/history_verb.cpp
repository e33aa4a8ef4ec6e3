#include "app/history_verb.h"

#include "app/command_line.h"
#include "exchange/anki_notes.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "history/record_file.h"
#include "history/record_mistakes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace quorvel::app {
namespace {

bool writeOut(const QString& file, const QByteArray& bytes, QString* error)
{
    if (file == QLatin1String("-")) {
        const auto written =
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        if (std::fflush(stdout) != 0 || written != static_cast<std::size_t>(bytes.size())) {
            *error = QStringLiteral("standard output cannot be written");
            return false;
        }
        return true;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), out.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> readIn(const QString& file, QString* error)
{
    QFile in;
    const bool opened = file == QLatin1String("-")
                            ? in.open(stdin, QIODevice::ReadOnly)
                            : (in.setFileName(file), in.open(QIODevice::ReadOnly));
    if (!opened) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), in.errorString());
        return std::nullopt;
    }
    return in.readAll();
}

// Finds templates in the built-in bank and in the bank files given; a
// teacher's bank is known by its record name, so a changed file is no match.
struct Templates {
    std::vector<bank::LoadedBank> banks;

    std::optional<std::string> operator()(const QString& name, int index) const
    {
        if (auto text = history::builtInTemplate(name, index)) return text;
        for (const auto& loaded : banks) {
            if (name.toStdString() == loaded.view().recordName) {
                return history::templateAt(loaded.view(), index);
            }
        }
        return std::nullopt;
    }
};

int exportMistakes(const history::HistoryStore& store, const QString& file)
{
    const auto mistakes = history::recordedMistakes(store.database());
    if (!mistakes) {
        return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(store.path()),
                                                 QString::fromStdString(mistakes.error().message)));
    }
    if (mistakes->empty()) return fail(QStringLiteral("the record holds no mistakes to export"));
    const auto bytes = exchange::ankiPackage(exchange::mistakesDeck(*mistakes),
                                             QDateTime::currentMSecsSinceEpoch());
    if (!bytes) return fail(QString::fromStdString(bytes.error().message));
    QString error;
    if (!writeOut(file, *bytes, &error)) return fail(error);
    if (file != QLatin1String("-")) {
        print(stdout, QStringLiteral("%1 flashcards written to %2.\n")
                          .arg(mistakes->size())
                          .arg(QDir::toNativeSeparators(file)));
    }
    return kExitOk;
}

}  // namespace

int runHistory(QCommandLineParser& parser, const QStringList& arguments)
{
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write the whole record as CSV to FILE (- for "
                                                "standard output)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Add the rows of a CSV export in FILE that the record lacks."),
        QStringLiteral("FILE"));
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Use the record in FILE instead of %1.")
            .arg(QDir::toNativeSeparators(history::defaultRecordPath())),
        QStringLiteral("FILE"));
    const QCommandLineOption anki(
        QStringLiteral("anki"),
        QStringLiteral("Write the sentences not yet learned (boxes 1 to 4) as Anki flashcards to "
                       "FILE (.apkg), each as last missed, with what was written then."),
        QStringLiteral("FILE"));
    parser.setApplicationDescription(
        QStringLiteral("Exports the learner's record as CSV, or adds the rows of such an export "
                       "to it, or writes the learner's mistakes as flashcards for Anki."));
    const QCommandLineOption banks(
        QStringLiteral("bank"),
        QStringLiteral("With --import: a sentence bank file whose tests the export holds "
                       "(repeat for several)."),
        QStringLiteral("FILE"));
    parser.addOptions({csv, import, anki, record, banks});
    if (const auto status = parseVerbArguments(parser, arguments)) return *status;
    if (parser.positionalArguments().size() != 1) {
        return usageError(
            parser,
            QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().value(1)));
    }
    if (int(parser.isSet(csv)) + int(parser.isSet(import)) + int(parser.isSet(anki)) != 1) {
        return usageError(parser,
                          QStringLiteral("give one of --csv FILE, --import FILE or --anki FILE"));
    }
    if (parser.isSet(banks) && !parser.isSet(import)) {
        return usageError(parser, QStringLiteral("--bank goes with --import"));
    }
    Templates templates;
    for (const auto& file : parser.values(banks)) {
        auto loaded = loadBankOrReport(file);
        if (!loaded) return kExitFailure;
        templates.banks.push_back(std::move(*loaded));
    }

    const auto recordPath =
        parser.isSet(record) ? parser.value(record) : history::defaultRecordPath();
    // A record that is not there holds no mistakes, and is not made by looking.
    if (parser.isSet(anki) && !QFileInfo::exists(recordPath)) {
        return fail(QStringLiteral("the record holds no mistakes to export"));
    }
    history::HistoryStore store(recordPath);
    if (const auto problem = store.open()) {
        if (!store.isOpen()) return fail(*problem);
        fail(*problem);  // told, and the record is used all the same
    }
    if (parser.isSet(anki)) return exportMistakes(store, parser.value(anki));
    QString error;
    if (parser.isSet(csv)) {
        const auto bytes = history::exportCsv(store);
        if (!bytes) return fail(QString::fromStdString(bytes.error().message));
        if (!writeOut(parser.value(csv), *bytes, &error)) return fail(error);
        return kExitOk;
    }
    const auto file = parser.value(import);
    const auto bytes = readIn(file, &error);
    if (!bytes) return fail(error);
    const auto added = history::importCsv(
        store, *bytes,
        [&templates](const QString& name, int index) { return templates(name, index); });
    if (!added) {
        return fail(QStringLiteral("%1: %2; nothing was added")
                        .arg(QDir::toNativeSeparators(file),
                             QString::fromStdString(added.error().message)));
    }
    print(stdout, QStringLiteral("%1 rows added to %2.\n")
                      .arg(*added)
                      .arg(QDir::toNativeSeparators(store.path())));
    return kExitOk;
}

}  // namespace quorvel::app
