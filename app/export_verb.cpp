#include "app/export_verb.h"

#include "app/command_line.h"
#include "app/draw_options.h"
#include "bank/bank.h"
#include "drill/question_count.h"
#include "exchange/anki_notes.h"
#include "exchange/anki_package.h"
#include "exchange/quiz.h"
#include "exchange/quiz_file.h"
#include "exercise/class_set.h"
#include "exercise/file_batch.h"

#include <QDateTime>

#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

namespace quorvel::app {
namespace {

struct Format {
    const char* name;
    // A quiz for a learning platform; nothing for a flashcard deck, which
    // takes every sentence once by default, in one version, typed.
    std::optional<exchange::QuizFormat> quiz;
    bool deck() const { return !quiz; }
};

const Format kFormats[] = {
    {"moodle", exchange::QuizFormat::Moodle},
    {"qti", exchange::QuizFormat::Qti},
    {"anki", std::nullopt},
};

// The file's bytes.
Result<std::string> fileOf(const Format& format, const exchange::Quiz& quiz)
{
    if (format.quiz) return exchange::quizFile(*format.quiz, quiz);
    const auto deck =
        exchange::ankiPackage(exchange::bankDeck(quiz), QDateTime::currentMSecsSinceEpoch());
    if (!deck) return deck.error();
    return deck->toStdString();
}

struct ExportRequest {
    const Format* format = nullptr;
    int count = 0;
    int versions = 1;
    unsigned seed = 0;
    bool choices = false;
    bool force = false;
    std::string path;
    std::string bankFile;  // empty for the built-in sentences
};

struct ExportOptions {
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("moodle: Moodle XML for its question bank import "
                                             "(a .xml file); qti: an IMS QTI 2.1 content package "
                                             "for Canvas, Blackboard, Brightspace, TAO and others "
                                             "(a .zip file); anki: cloze flashcards for Anki "
                                             "(a .apkg file)."),
                              QStringLiteral("moodle|qti|anki")};
    QCommandLineOption count{
        QStringLiteral("count"),
        QStringLiteral("Sentences per version, 1 to the number in the bank "
                       "(default %1, or all of a smaller bank; anki: every sentence once).")
            .arg(drill::kMinQuestions),
        QStringLiteral("N")};
    QCommandLineOption versions{QStringLiteral("versions"),
                                QStringLiteral("Different versions, %1 to %2 (default 1), each in "
                                               "a category or section of its own; not for anki.")
                                    .arg(exercise::kMinVersions)
                                    .arg(exercise::kMaxVersions),
                                QStringLiteral("K")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Draw from this seed: the same options give the same "
                                           "sentences as quorvel sheet (default: the clock)."),
                            QStringLiteral("S")};
    QCommandLineOption choices{QStringLiteral("choices"),
                               QStringLiteral("Offer four prepositions to choose from in each "
                                              "blank instead of a box to type in; not for anki.")};
    QCommandLineOption force{QStringLiteral("force"), QStringLiteral("Replace an existing file.")};
    QCommandLineOption bank{QStringLiteral("bank"),
                            QStringLiteral("Draw from this sentence bank instead of the built-in "
                                           "sentences."),
                            QStringLiteral("FILE")};
};

void describe(QCommandLineParser& parser, const ExportOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Writes a quiz for a learning platform, or a deck of cloze flashcards for Anki: the "
        "sentences quorvel sheet draws with the same options, one question or card per sentence, "
        "one point per blank. An existing file is replaced "
        "only with --force, and a failed write leaves it as it was."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to write."));
    parser.addOptions({options.format, options.count, options.versions, options.seed,
                       options.choices, options.force, options.bank});
}

using Parsed = std::variant<ExportRequest, int>;

const Format* formatNamed(const QString& name)
{
    for (const auto& format : kFormats) {
        if (name == QLatin1String(format.name)) return &format;
    }
    return nullptr;
}

// "moodle or qti", from the table, so that a new format needs only its row.
QString formatNames()
{
    QStringList names;
    for (const auto& format : kFormats)
        names << QLatin1String(format.name);
    const auto last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

Parsed readRequest(const QCommandLineParser& parser, const ExportOptions& options, int templates)
{
    ExportRequest request;
    const auto arguments = parser.positionalArguments().mid(1);
    if (arguments.size() > 1) {
        return usageError(parser,
                          QStringLiteral("unexpected argument \"%1\"").arg(arguments.at(1)));
    }
    if (!parser.isSet(options.format)) {
        return usageError(parser,
                          QStringLiteral("give the format: --format %1").arg(formatNames()));
    }
    request.format = formatNamed(parser.value(options.format));
    if (!request.format) {
        return usageError(parser, QStringLiteral("--format takes %1").arg(formatNames()));
    }
    if (request.format->deck() &&
        (parser.isSet(options.versions) || parser.isSet(options.choices))) {
        return usageError(parser, QStringLiteral("--versions and --choices make quizzes; a deck "
                                                 "has neither"));
    }
    const auto count =
        countOption(parser, options.count, static_cast<std::size_t>(templates),
                    request.format->deck() ? templates : drill::countRangeFor(templates).min);
    if (!count) return kExitUsage;
    request.count = *count;
    if (const auto status = readVersions(parser, options.versions, request.versions)) {
        return *status;
    }
    if (const auto status = readSeed(parser, options.seed, request.seed)) return *status;
    request.choices = parser.isSet(options.choices);
    request.force = parser.isSet(options.force);
    if (arguments.isEmpty() || arguments.front().isEmpty()) {
        return usageError(parser, QStringLiteral("give the file to write"));
    }
    request.path = arguments.front().toStdString();
    if (parser.isSet(options.bank)) request.bankFile = parser.value(options.bank).toStdString();
    return request;
}

int writeQuiz(const ExportRequest& request, const bank::Bank& bank)
{
    try {
        if (!request.force && !exercise::existingFiles({request.path}).empty()) {
            return fail(QStringLiteral("nothing written; %1 already exists (--force replaces it)")
                            .arg(QString::fromStdString(request.path)));
        }
        bank::RandomEngine engine(request.seed);
        auto quiz =
            request.format->deck()
                ? exchange::flashcardQuiz(bank, request.count, engine)
                : exchange::quizOf(
                      bank, exercise::drawClassSet(bank, request.count, request.versions, engine),
                      request.choices, engine);
        quiz.title = exchange::quizTitle(bank, request.bankFile);
        auto written = fileOf(*request.format, quiz);
        const auto done =
            written ? exercise::writeFile(request.path, *written) : Result<void>(written.error());
        if (!done) return fail(QString::fromStdString(exercise::failureText(done.error())));
        print(stdout, QString::fromStdString(request.path) + u'\n');
        return kExitOk;
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
}

}  // namespace

int runExport(QCommandLineParser& parser, const QStringList& arguments)
{
    const ExportOptions options;
    describe(parser, options);
    if (const auto status = parseVerbArguments(parser, arguments)) return *status;
    int status = kExitOk;
    const auto runBank = RunBank::fromOption(parser, options.bank, status);
    if (!runBank) return status;
    const bank::Bank& bank = runBank->view();
    const auto parsed = readRequest(parser, options, static_cast<int>(bank.templates.size()));
    if (const auto* status = std::get_if<int>(&parsed)) return *status;
    return writeQuiz(std::get<ExportRequest>(parsed), bank);
}

}  // namespace quorvel::app
