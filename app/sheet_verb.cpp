#include "app/sheet_verb.h"

#include "app/command_line.h"
#include "app/draw_options.h"
#include "bank/bank.h"
#include "drill/question_count.h"
#include "exercise/class_set.h"
#include "exercise/file_batch.h"
#include "exercise/sheet_document.h"

#include <QTextStream>

#include <exception>
#include <variant>

namespace quorvel::app {
namespace {

enum class Format { Pdf, Text };

struct SheetRequest {
    int count = 0;
    int versions = 1;
    unsigned seed = 0;
    exercise::Paper paper = exercise::Paper::A4;
    exercise::SheetLayout layout;
    bool force = false;
    Format format = Format::Pdf;
    std::string path;
};

struct SheetOptions {
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Sentences per sheet, 1 to the number in the bank "
                                            "(default %1, or all of a smaller bank).")
                                 .arg(drill::kMinQuestions),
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
    QCommandLineOption parts{QStringLiteral("parts"),
                             QStringLiteral("What the PDF holds: the questions, the keys or both "
                                            "(default both)."),
                             QStringLiteral("questions|keys|both")};
    QCommandLineOption key{QStringLiteral("key"),
                           QStringLiteral("Keys of the PDF: the complete sentences, or compact: "
                                          "each version's answers in a few lines, several "
                                          "versions to a page (default sentences)."),
                           QStringLiteral("sentences|compact")};
    QCommandLineOption duplex{QStringLiteral("duplex"),
                              QStringLiteral("For double-sided printing: every sheet and key "
                                             "starts on an odd page.")};
    QCommandLineOption wordBox{QStringLiteral("word-box"),
                               QStringLiteral("Print the prepositions of each sheet in a box "
                                              "under the name, to choose from.")};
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
    parser.addOptions({options.count, options.versions, options.seed, options.paper, options.parts,
                       options.key, options.duplex, options.wordBox, options.force, options.bank,
                       options.pdf, options.txt});
}

// A parsed request, or the exit status of a usage error already reported.
using Parsed = std::variant<SheetRequest, int>;

// The value of an option that takes one of a few words, or nothing once a
// usage error naming them is reported.
template <typename Value>
std::optional<Value> choiceOption(const QCommandLineParser& parser,
                                  const QCommandLineOption& option,
                                  std::initializer_list<std::pair<const char*, Value>> choices)
{
    const auto given = parser.value(option).toLower();
    QStringList names;
    for (const auto& [name, value] : choices) {
        if (given == QLatin1String(name)) return value;
        names << QString::fromLatin1(name);
    }
    const auto last = names.takeLast();
    usageError(parser,
               QStringLiteral("--%1 takes %2 or %3")
                   .arg(option.names().constFirst(), names.join(QStringLiteral(", ")), last));
    return std::nullopt;
}

Parsed readRequest(const QCommandLineParser& parser, const SheetOptions& options,
                   std::size_t templates)
{
    SheetRequest request;
    if (parser.positionalArguments().size() > 1) {
        return usageError(
            parser,
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().at(1)));
    }
    const auto count =
        countOption(parser, options.count, templates, drill::countRangeFor(templates).min);
    if (!count) return kExitUsage;
    request.count = *count;
    if (const auto status = readVersions(parser, options.versions, request.versions)) {
        return *status;
    }
    if (const auto status = readSeed(parser, options.seed, request.seed)) return *status;
    request.paper = exercise::defaultPaper();
    if (parser.isSet(options.paper)) {
        const auto paper = choiceOption<exercise::Paper>(
            parser, options.paper,
            {{"a4", exercise::Paper::A4}, {"letter", exercise::Paper::Letter}});
        if (!paper) return kExitUsage;
        request.paper = *paper;
    }
    if (parser.isSet(options.parts)) {
        const auto parts =
            choiceOption<exercise::SheetParts>(parser, options.parts,
                                               {{"questions", exercise::SheetParts::Questions},
                                                {"keys", exercise::SheetParts::Keys},
                                                {"both", exercise::SheetParts::Both}});
        if (!parts) return kExitUsage;
        request.layout.parts = *parts;
    }
    if (parser.isSet(options.key)) {
        const auto key =
            choiceOption<exercise::KeyStyle>(parser, options.key,
                                             {{"sentences", exercise::KeyStyle::Sentences},
                                              {"compact", exercise::KeyStyle::Compact}});
        if (!key) return kExitUsage;
        request.layout.key = *key;
    }
    request.layout.duplex = parser.isSet(options.duplex);
    request.layout.wordBox = parser.isSet(options.wordBox);
    request.force = parser.isSet(options.force);
    if (parser.isSet(options.pdf) == parser.isSet(options.txt)) {
        return usageError(parser, QStringLiteral("give one of --pdf FILE and --txt FILE"));
    }
    request.format = parser.isSet(options.pdf) ? Format::Pdf : Format::Text;
    const auto path = parser.value(request.format == Format::Pdf ? options.pdf : options.txt);
    if (path.isEmpty()) return usageError(parser, QStringLiteral("the file name is empty"));
    request.path = path.toStdString();
    return request;
}

// The files of the run; a PDF's bytes are left to draw until nothing is in the way.
std::vector<exercise::FileContent> sheetFiles(const SheetRequest& request,
                                              const exercise::ClassSet& set)
{
    if (request.format == Format::Text) return exercise::classSetTextFiles(set, request.path);
    return {{request.path, {}}};
}

int makeSheets(const SheetRequest& request, const bank::Bank& bank)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        bank::RandomEngine engine(request.seed);
        const auto set = exercise::drawClassSet(bank, request.count, request.versions, engine);
        auto files = sheetFiles(request, set);
        const auto existing = exercise::existingFiles(exercise::pathsOf(files));
        if (!request.force && !existing.empty()) {
            err << "quorvel: nothing written; these files already exist (--force replaces "
                   "them):\n";
            for (const auto& path : existing)
                err << "  " << QString::fromStdString(path) << '\n';
            return kExitFailure;
        }
        if (request.format == Format::Pdf) {
            auto texts = exercise::SheetTexts::translated();
            texts.titleBank(bank.title);
            files.front().bytes =
                exercise::classSetPdf(set, request.paper, texts, request.layout).bytes;
        }
        if (const auto written = exercise::writeAllOrNone(files); !written) {
            err << "quorvel: " << QString::fromStdString(exercise::failureText(written.error()))
                << '\n';
            return kExitFailure;
        }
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
    int status = kExitOk;
    const auto runBank = RunBank::fromOption(parser, options.bank, status);
    if (!runBank) return status;
    const bank::Bank& bank = runBank->view();
    const auto parsed = readRequest(parser, options, bank.templates.size());
    if (const auto* status = std::get_if<int>(&parsed)) return *status;
    return makeSheets(std::get<SheetRequest>(parsed), bank);
}

}  // namespace quorvel::app
