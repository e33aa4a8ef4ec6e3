/*
 * Moves a learner's record in and out: the whole record as CSV, the rows of such an export back
 * into it, or the mistakes as flashcards. The entry point settles the options first, then loads
 * any extra banks, and opens the record last, so a usage error leaves the record untouched. Each
 * job then works on that one open store and ends in an exit status. The name "-" stands for a
 * standard stream in all three jobs, which is why output data and messages must not be mixed
 * there.
 */
#include "app/history_verb.h"

#include "core/failure_text.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/session_verb.h"
#include "app/verb_arguments.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "history/record_file.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace quorvel::app {
namespace {

// Returns false with error filled in when not all bytes could be delivered; error is left alone on
// success.
bool writeOut(const QString& file, const QByteArray& bytes, QString* error)
{
    if (file == QLatin1String("-")) {
        const auto written =
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        // The flush is tested first so that it always runs: fwrite may merely fill a buffer, and a
        // full disk or closed pipe can show up only when that is emptied.
        if (std::fflush(stdout) != 0 || written != static_cast<std::size_t>(bytes.size())) {
            *error = QStringLiteral("standard output cannot be written");
            return false;
        }
        return true;
    }
    // Bytes go to a temporary file that takes the real name on commit, so a failure at any of the
    // three steps leaves an existing file as it was.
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
    // The comma expression sets the name and then yields the result of opening, so both branches
    // give one bool.
    const bool opened = file == QLatin1String("-")
                            ? in.open(stdin, QIODevice::ReadOnly)
                            : (in.setFileName(file), in.open(QIODevice::ReadOnly));
    if (!opened) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), in.errorString());
        return std::nullopt;
    }
    // Empty input gives an empty array, which is distinct from the nullopt of a file that cannot
    // be opened.
    return in.readAll();
}

// Finds templates in the built-in bank and in the bank files given; a
// teacher's bank is known by its record name, so a changed file is no match.
struct Templates {
    std::vector<bank::LoadedBank> banks;

    std::optional<std::string> operator()(const QString& name, int index) const
    {
        // The built-in sentences go first, so a bank file whose record name is the same cannot
        // replace a sentence found there.
        if (auto text = history::builtInTemplate(name, index)) return text;
        for (const auto& loaded : banks) {
            if (name.toStdString() == loaded.view().recordName) {
                // The first bank with a matching name settles the answer; a later file with the
                // same name is not consulted.
                return history::templateAt(loaded.view(), index);
            }
        }
        return std::nullopt;
    }
};

// Takes one of two routes: for "-" the deck is built in memory and sent to standard output,
// otherwise a session writes the file. Both leave a result that the switch below judges alike.
int exportMistakes(const history::HistoryStore& store, const QString& file, bool sound)
{
    const bool toOutput = file == QLatin1String("-");
    session::JobResult result;
    if (toOutput) {
        auto deck = session::Session::mistakesDeckFile(store, sound);
        // Just the result is moved out; deck.bytes stays intact for the write below. When nothing
        // was built, the write is skipped and the switch reports why.
        result = std::move(deck.result);
        QString error;
        if (result.written() && !writeOut(file, QByteArray::fromStdString(deck.bytes), &error)) {
            return fail(error);
        }
    } else {
        // The record's own deck is written again without asking.
        session::Session session;
        session.setReplacePolicy(replacing(true));
        result = session.writeMistakesDeck({file.toStdString(), sound}, store);
    }
    switch (result.status) {
        case session::JobResult::Status::Written:
            // When the deck itself went to standard output, a summary line would end up inside its
            // bytes.
            if (!toOutput) {
                print(stdout, QStringLiteral("%1 flashcards written to %2.\n")
                                  .arg(result.cards)
                                  .arg(QDir::toNativeSeparators(file)));
            }
            return kExitOk;
        case session::JobResult::Status::Empty:
            return fail(QStringLiteral("the record holds no mistakes to export"));
        case session::JobResult::Status::Kept:
        case session::JobResult::Status::Failed:
            break;
    }
    const auto& failure = *result.failure;
    const auto reason = QString::fromStdString(failure.message);
    // Without a path there is nothing to put in front of the reason, and a missing part gets its
    // wording from failureText. Other failures name the file in the platform's own separators.
    if (failure.path.empty() || failure.missingPart) {
        return fail(QString::fromStdString(failureText(failure)));
    }
    return fail(QStringLiteral("%1: %2").arg(
        QDir::toNativeSeparators(QString::fromStdString(failure.path)), reason));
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
    const QCommandLineOption audio(
        QStringLiteral("audio"),
        QStringLiteral("With --anki: each sentence read aloud on the back of its card (an MP3 in "
                       "the deck's media)."));
    parser.addOptions({csv, import, anki, audio, record, banks});
    parseVerbArguments(parser, arguments,
                       QStringLiteral("[options] (--csv FILE | --import FILE | --anki FILE)"));
    verbArguments(parser, 0);
    // Counts the jobs asked for: none gives 0, --csv with --anki gives 2, and both are refused.
    if (int(parser.isSet(csv)) + int(parser.isSet(import)) + int(parser.isSet(anki)) != 1) {
        usageError(QStringLiteral("give one of --csv FILE, --import FILE or --anki FILE"));
    }
    if (parser.isSet(audio) && !parser.isSet(anki)) {
        usageError(QStringLiteral("--audio goes with --anki"));
    }
    if (parser.isSet(banks) && !parser.isSet(import)) {
        usageError(QStringLiteral("--bank goes with --import"));
    }
    // Loaded before the record is opened, so that a problem with a bank file shows up before the
    // record is touched.
    Templates templates;
    for (const auto& file : parser.values(banks))
        templates.banks.push_back(loadBank(file));

    const auto recordPath =
        parser.isSet(record) ? parser.value(record) : history::defaultRecordPath();
    // A record that is not there holds no mistakes, and is not made by looking.
    if (parser.isSet(anki) && !QFileInfo::exists(recordPath)) {
        return fail(QStringLiteral("the record holds no mistakes to export"));
    }
    history::HistoryStore store(recordPath);
    if (const auto problem = store.open()) {
        // A problem is fatal only when the store stayed closed; with an open store it is a
        // warning, and the status that fail returns is dropped on purpose.
        if (!store.isOpen()) return fail(*problem);
        fail(*problem);  // told, and the record is used all the same
    }
    if (parser.isSet(anki)) return exportMistakes(store, parser.value(anki), parser.isSet(audio));
    QString error;
    if (parser.isSet(csv)) {
        // The export is complete in memory before the output is opened, so a failed read of the
        // record does not disturb an existing file.
        const auto bytes = history::exportCsv(store);
        if (!bytes) return fail(QString::fromStdString(bytes.error().message));
        if (!writeOut(parser.value(csv), *bytes, &error)) return fail(error);
        return kExitOk;
    }
    const auto file = parser.value(import);
    const auto bytes = readIn(file, &error);
    if (!bytes) return fail(error);
    // The lambda holds a reference to templates, so the loaded banks are not copied along with the
    // callable.
    const auto added = history::importCsv(
        store, *bytes,
        [&templates](const QString& name, int index) { return templates(name, index); });
    if (!added) {
        return fail(QStringLiteral("%1: %2; nothing was added")
                        .arg(QDir::toNativeSeparators(file),
                             QString::fromStdString(added.error().message)));
    }
    // The number counts rows added, not rows read, so 0 is an ordinary success.
    print(stdout, QStringLiteral("%1 rows added to %2.\n")
                      .arg(*added)
                      .arg(QDir::toNativeSeparators(store.path())));
    return kExitOk;
}

}  // namespace quorvel::app
