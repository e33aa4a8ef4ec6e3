/*
 * Draws exercise sheets from a sentence bank and writes them as one PDF or as text files. runSheet
 * picks the bank before it reads the remaining options, because the permitted sentence count
 * depends on the bank's size. readRequest turns the option texts into a checked SheetRequest, or
 * into the exit status of an error it has reported. makeSheets then draws the set, looks for files
 * in the way, renders a PDF if one is wanted, and writes the lot in one step.
 */
#include "app/sheet_verb.h"

#include "app/command_line.h"
#include "bank/bank.h"
#include "drill/question_count.h"
#include "exercise/class_set.h"
#include "exercise/file_batch.h"
#include "exercise/sheet_document.h"

#include <QTextStream>

#include <chrono>
#include <exception>
#include <variant>

namespace quorvel::app {
namespace {

enum class Format { Pdf, Text };

// What one run is to do, filled in by readRequest. Of these defaults, versions alone survives when
// its option is absent; the other fields are assigned on each successful read.
struct SheetRequest {
    int count = 0;
    int versions = 1;
    unsigned seed = 0;
    exercise::Paper paper = exercise::Paper::A4;
    bool force = false;
    Format format = Format::Pdf;
    std::string path;
};

// Holds the options as objects because the same ones are registered in describe and queried in
// readRequest and runSheet.
struct SheetOptions {
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Sentences per sheet, %1 to %2 (default %1).")
                                 .arg(drill::kMinQuestions)
                                 .arg(drill::kMaxQuestions),
                             QStringLiteral("N")};
    QCommandLineOption versions{QStringLiteral("versions"),
                                QStringLiteral("Different sheets, one per pupil, %1 to %2 "
                                               "(default 1).")
                                    .arg(exercise::kMinVersions)
                                    .arg(exercise::kMaxVersions),
                                QStringLiteral("K")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Draw from this seed, so the same options give the "
                                           "same sheets again (default: the clock)."),
                            QStringLiteral("S")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             QStringLiteral("Paper of the PDF: a4 or letter (default: from the "
                                            "locale)."),
                             QStringLiteral("a4|letter")};
    QCommandLineOption force{QStringLiteral("force"), QStringLiteral("Replace existing files.")};
    QCommandLineOption bank{QStringLiteral("bank"),
                            QStringLiteral("Draw from this sentence bank instead of the built-in "
                                           "sentences; the count then ranges up to its size."),
                            QStringLiteral("FILE")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("Write one PDF: every version's questions, then "
                                          "every version's key."),
                           QStringLiteral("FILE")};
    QCommandLineOption txt{QStringLiteral("txt"),
                           QStringLiteral("Write text pairs named after FILE, \"(Questions)\" and "
                                          "\"(Answers)\"; with several versions each pair "
                                          "carries its number."),
                           QStringLiteral("FILE")};
};

void describe(QCommandLineParser& parser, const SheetOptions& options)
{
    parser.setApplicationDescription(
        QStringLiteral("Writes exercise sheets with their answer keys, a different sheet for "
                       "every pupil. Existing files are replaced only with --force, and a run "
                       "writes all its files or none."));
    parser.addPositionalArgument(QStringLiteral("sheet"), QStringLiteral("The command."),
                                 QStringLiteral("sheet"));
    // Must happen before parsing, or the parser would reject these options as unknown.
    parser.addOptions({options.count, options.versions, options.seed, options.paper, options.force,
                       options.bank, options.pdf, options.txt});
}

// A parsed request, or the exit status of a usage error already reported.
using Parsed = std::variant<SheetRequest, int>;

Parsed readRequest(const QCommandLineParser& parser, const SheetOptions& options,
                   drill::CountRange range)
{
    SheetRequest request;
    request.count = range.min;  // 20, or the whole of a smaller bank
    if (parser.positionalArguments().size() > 1) {
        return usageError(
            parser,
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().at(1)));
    }
    if (parser.isSet(options.count)) {
        try {
            // The text converts as in the window's Number of questions box.
            request.count =
                drill::questionCountFromText(parser.value(options.count).toStdString(), range)
                    .value_or(request.count);
        } catch (const std::exception& error) {
            return usageError(parser, QString::fromStdString(error.what()));
        }
    }
    if (parser.isSet(options.versions)) {
        bool ok = false;
        // toInt clears ok for text such as "three" or "2.5", and the range test then catches whole
        // numbers outside the limits. Blanks around the number are accepted.
        request.versions = parser.value(options.versions).trimmed().toInt(&ok);
        if (!ok || request.versions < exercise::kMinVersions ||
            request.versions > exercise::kMaxVersions) {
            return usageError(parser, QStringLiteral("--versions takes a number from %1 to %2")
                                          .arg(exercise::kMinVersions)
                                          .arg(exercise::kMaxVersions));
        }
    }
    if (parser.isSet(options.seed)) {
        bool ok = false;
        // toUInt also clears ok for "-1" and for numbers too large for unsigned, so neither wraps
        // round to some other seed.
        request.seed = parser.value(options.seed).trimmed().toUInt(&ok);
        if (!ok) return usageError(parser, QStringLiteral("--seed takes a whole number from 0"));
    } else {
        // The cast keeps the low bits of the tick count, the part that changes from one run to the
        // next.
        request.seed =
            static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    request.paper = exercise::defaultPaper();
    if (parser.isSet(options.paper)) {
        // Lower-casing first lets "A4" and "Letter" through as well.
        const auto paper = parser.value(options.paper).toLower();
        if (paper != QStringLiteral("a4") && paper != QStringLiteral("letter")) {
            return usageError(parser, QStringLiteral("--paper takes a4 or letter"));
        }
        request.paper =
            paper == QStringLiteral("a4") ? exercise::Paper::A4 : exercise::Paper::Letter;
    }
    request.force = parser.isSet(options.force);
    // Equal means both or neither. Past this check exactly one is set, so testing --pdf alone is
    // enough to choose the format and the path.
    if (parser.isSet(options.pdf) == parser.isSet(options.txt)) {
        return usageError(parser, QStringLiteral("give one of --pdf FILE and --txt FILE"));
    }
    request.format = parser.isSet(options.pdf) ? Format::Pdf : Format::Text;
    const auto path = parser.value(request.format == Format::Pdf ? options.pdf : options.txt);
    // An option can be present with no text, as in "--pdf=", so being set does not prove there is
    // a name.
    if (path.isEmpty()) return usageError(parser, QStringLiteral("the file name is empty"));
    request.path = path.toStdString();
    return request;
}

// The files of the run; a PDF's bytes are left to draw until nothing is in the way.
std::vector<exercise::FileContent> sheetFiles(const SheetRequest& request,
                                              const exercise::ClassSet& set)
{
    // Text files come back complete. The PDF entry below carries its path and empty bytes, which
    // is enough for the check for existing files.
    if (request.format == Format::Text) return exercise::classSetTextFiles(set, request.path);
    return {{request.path, {}}};
}

int makeSheets(const SheetRequest& request, const bank::Bank& bank)
{
    // Both streams buffer their text and flush it when they are destroyed on return.
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        // The draw takes its randomness from this engine, so repeating a run needs the same seed
        // along with the same bank, count and versions.
        bank::RandomEngine engine(request.seed);
        const auto set = exercise::drawClassSet(bank, request.count, request.versions, engine);
        auto files = sheetFiles(request, set);
        // Looked up before the PDF is rendered, so a refused run does not pay for drawing pages.
        // With --force the list is made but does not stop the run.
        const auto existing = exercise::existingFiles(exercise::pathsOf(files));
        if (!request.force && !existing.empty()) {
            err << "quorvel: nothing written; these files already exist (--force replaces "
                   "them):\n";
            for (const auto& path : existing)
                err << "  " << QString::fromStdString(path) << '\n';
            return kExitFailure;
        }
        if (request.format == Format::Pdf) {
            // For a PDF sheetFiles returned exactly one entry, so front() is the whole output.
            files.front().bytes =
                exercise::classSetPdf(set, request.paper, exercise::SheetTexts::translated());
        }
        // Must come after the bytes are filled in. If it throws, control skips the listing below,
        // so the paths on standard output are those of files that were written.
        exercise::writeAllOrNone(files);
        for (const auto& file : files)
            out << QString::fromStdString(file.path) << '\n';
        return kExitOk;
    } catch (const std::exception& error) {
        err << "quorvel: " << QString::fromUtf8(error.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace

int runSheet(QCommandLineParser& parser, const QStringList& arguments)
{
    const SheetOptions options;
    describe(parser, options);
    if (const auto status = parseVerbArguments(parser, arguments)) return *status;
    // A Bank holds just views, so the text of a loaded bank lives in this object; it has to stay
    // in scope until makeSheets returns.
    std::optional<bank::LoadedBank> loaded;
    if (parser.isSet(options.bank)) {
        loaded = loadBankOrReport(parser.value(options.bank));
        if (!loaded) return kExitFailure;
    }
    const bank::Bank& bank = loaded ? loaded->view() : bank::sentenceBank();
    // The range comes from the chosen bank's number of templates, which is why the bank is loaded
    // before the count is read.
    const auto parsed = readRequest(parser, options, drill::countRangeFor(bank.templates.size()));
    // An int in the variant means the error is already printed and this is its exit status.
    if (const auto* status = std::get_if<int>(&parsed)) return *status;
    return makeSheets(std::get<SheetRequest>(parsed), bank);
}

}  // namespace quorvel::app
