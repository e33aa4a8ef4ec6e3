/*
 * Writes the sentences of a bank to a file as a quiz or as a flashcard deck. A table of formats
 * drives both the checks and the choice of writer: an entry without a quiz format means a deck.
 * The entry point passes two steps to the shared session runner, one that turns the parsed options
 * into a request once the bank is known, and one that carries the request out on a session. Usage
 * errors are raised in the first step, so the second can rely on a complete request.
 */
#include "app/export_verb.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/session_verb.h"
#include "app/topic_option.h"
#include "app/verb_arguments.h"
#include "drill/question_count.h"
#include "exchange/quiz_file.h"
#include "exercise/class_set.h"

#include <optional>

namespace quorvel::app {
namespace {

struct Format {
    const char* name;
    // A quiz for a learning platform; nothing for a flashcard deck, which
    // takes every sentence once by default, in one version, typed.
    std::optional<exchange::QuizFormat> quiz;
    // Derived from quiz instead of stored, so the two cannot disagree; quiz may be dereferenced
    // only where this is false.
    bool deck() const { return !quiz; }
};

// The names serve both for matching what the user typed and for the error messages. The help text
// and the --format placeholder spell them out separately and need the same change when a row is
// added.
const Format kFormats[] = {
    {"moodle", exchange::QuizFormat::Moodle},
    {"qti", exchange::QuizFormat::Qti},
    {"anki", std::nullopt},
};

// Everything the writing step needs, filled in by readRequest. The writer reads the count and
// versions from run; for a deck, versions and choices are not used.
struct ExportRequest {
    RunSettings run;
    // Points into kFormats and is not owned. It is null until readRequest has matched the name,
    // which happens before anything dereferences it.
    const Format* format = nullptr;
    bool choices = false;
    bool sound = false;
    std::string path;
    bank::TopicSet topics = bank::TopicSet::all();
};

// One object holds the options for both registering and reading, so the two steps cannot drift
// apart in an option's name.
struct ExportOptions {
    QString usage = QStringLiteral("[options] --format FORMAT FILE");
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("moodle: Moodle XML for its question bank import "
                                             "(a .xml file); qti: an IMS QTI 2.1 content package "
                                             "for Canvas, Blackboard, Brightspace, TAO and others "
                                             "(a .zip file); anki: cloze flashcards for Anki "
                                             "(a .apkg file)."),
                              QStringLiteral("moodle|qti|anki")};
    RunOptions run{{
        .count = QStringLiteral("Sentences per version, 1 to the number in the bank "
                                "(default %1, or all of a smaller bank; anki: every sentence "
                                "once).")
                     .arg(drill::kMinQuestions),
        .versions = QStringLiteral("Different versions, %1 to %2 (default 1), of which each "
                                   "learner is given one: in Moodle one question per version, "
                                   "in QTI one section per version; not for anki.")
                        .arg(exercise::kMinVersions)
                        .arg(exercise::kMaxVersions),
        .seed = QStringLiteral("Draw from this seed: the same options give the same sentences as "
                               "quorvel sheet (default: the clock)."),
        .force = QStringLiteral("Replace an existing file."),
        .bank = QStringLiteral("Draw from this sentence bank instead of the built-in sentences."),
    }};
    QCommandLineOption choices{QStringLiteral("choices"),
                               QStringLiteral("Offer four prepositions to choose from in each "
                                              "blank instead of a box to type in; not for anki.")};
    QCommandLineOption audio{QStringLiteral("audio"),
                             QStringLiteral("anki: each sentence read aloud on the back of its "
                                            "card (an MP3 in the deck's media).")};
    QCommandLineOption topic = topicOption(
        QStringLiteral("Only sentences with a blank of these topics, separated by commas: time, "
                       "place, movement, dependent, phrase, other (default all); anki: every "
                       "sentence of them once."));
};

void describe(QCommandLineParser& parser, const ExportOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Writes a quiz for a learning platform, or a deck of cloze flashcards for Anki: the "
        "sentences quorvel sheet draws with the same options, one question or card per sentence "
        "(in Moodle, of several versions, one question per version), one point per blank. An "
        "existing file is replaced "
        "only with --force, and a failed write leaves it as it was."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to write."));
    parser.addOptions({options.format, options.run.count, options.run.versions, options.run.seed,
                       options.topic, options.choices, options.audio, options.run.force,
                       options.run.bank});
}

// The comparison is exact and respects case: "qti" is found, while "QTI" gives null, which the
// caller turns into a usage error.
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
    // Takes the last name off before joining the rest: moodle, qti and anki become "moodle, qti or
    // anki", and a single name stands alone. The table must not be empty, since takeLast needs an
    // element.
    const auto last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Relies on usageError not returning: each check below assumes that the ones before it passed,
// such as request.format being non-null after its lookup.
ExportRequest readRequest(const QCommandLineParser& parser, const ExportOptions& options,
                          const bank::Bank& bank)
{
    ExportRequest request;
    const auto arguments = verbArguments(parser, 1);
    if (!parser.isSet(options.format)) {
        usageError(QStringLiteral("give the format: --format %1").arg(formatNames()));
    }
    request.format = formatNamed(parser.value(options.format));
    if (!request.format) usageError(QStringLiteral("--format takes %1").arg(formatNames()));
    // An option that would have no effect is refused, so that a user does not expect versions or
    // choices in a deck.
    if (request.format->deck() &&
        (parser.isSet(options.run.versions) || parser.isSet(options.choices))) {
        usageError(QStringLiteral("--versions and --choices make quizzes; a deck has neither"));
    }
    if (!request.format->deck() && parser.isSet(options.audio)) {
        usageError(QStringLiteral("--audio reads a deck's sentences aloud; a quiz has none"));
    }
    request.sound = parser.isSet(options.audio);
    // Topics come before the run settings because they decide how many sentences there are to draw
    // from, and that number is handed to the reading of the count.
    request.topics = readTopics(parser, options.topic, bank);
    const auto templates = sentencesOf(bank, request.topics);
    const int size = static_cast<int>(templates);
    // The last argument is the count used by default. With 30 sentences on the chosen topics, a
    // deck takes all 30, while a quiz takes the lower end of the range for 30.
    request.run = readRunSettings(parser, options.run, templates,
                                  request.format->deck() ? size : drill::countRangeFor(size).min);
    request.choices = parser.isSet(options.choices);
    if (arguments.isEmpty() || arguments.front().isEmpty()) {
        usageError(QStringLiteral("give the file to write"));
    }
    // An empty quiz compares unequal to Qti, so decks pass without a test of their own. The ending
    // is compared without regard to case: "unit.ZIP" is accepted and "unit.xml" is not.
    if (request.format->quiz == exchange::QuizFormat::Qti &&
        !arguments.front().endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        usageError(
            QStringLiteral("a QTI package is a .zip file: give FILE a name that ends in "
                           "\".zip\""));
    }
    request.path = arguments.front().toStdString();
    return request;
}

int writeQuiz(session::Session& session, const ExportRequest& request)
{
    const auto& run = request.run;
    // The deck branch must be tested first, because the other one dereferences quiz, which a deck
    // leaves empty.
    const auto result =
        request.format->deck()
            ? session.writeBankDeck({run.count, request.path, request.topics, request.sound})
            : session.writeQuiz({*request.format->quiz, run.count, run.versions, request.choices,
                                 request.path, request.topics});
    // Listing every status without a default lets the compiler warn when a new one is added.
    switch (result.status) {
        case session::JobResult::Status::Written:
            // The path alone goes to standard output, so a script can read it as the name of the
            // file written.
            print(stdout, shownPath(request.path) + u'\n');
            return kExitOk;
        case session::JobResult::Status::Kept:
            return fail(QStringLiteral("nothing written; %1 already exists (--force replaces it)")
                            .arg(shownPath(request.path)));
        case session::JobResult::Status::Empty:
        case session::JobResult::Status::Failed:
            break;
    }
    return failJob(result);
}

}  // namespace

int runExport(QCommandLineParser& parser, const QStringList& arguments)
{
    const ExportOptions options;
    describe(parser, options);
    // The request is read through a callback because its limits depend on the bank, which the
    // runner supplies. The callback captures parser and options by reference; both live until this
    // call returns.
    return runSessionVerb(
        parser, arguments, options.usage, options.run,
        [&](const bank::Bank& bank) { return readRequest(parser, options, bank); }, writeQuiz);
}

}  // namespace quorvel::app
