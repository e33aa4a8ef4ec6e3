/*
 * Writes exercise sheets from the command line in two steps that runSessionVerb() calls in turn.
 * readRequest() checks the parsed options against the opened bank and gathers them in a
 * SheetRequest; makeSheets() then has the session write the files and turns the outcome into
 * console output and an exit status. Usage errors are thrown while the request is read, so no
 * sheet is begun on a bad command line. Count, versions, seed, topics and force serve both
 * formats, while paper, layout and labels serve the PDF alone.
 */
#include "app/sheet_verb.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/session_verb.h"
#include "app/topic_option.h"
#include "app/verb_arguments.h"
#include "drill/question_count.h"
#include "exercise/class_set.h"
#include "exercise/sheet_document.h"
#include "ui/texts/rule_texts.h"

#include <QFontDatabase>

#include <initializer_list>
#include <utility>

namespace quorvel::app {
namespace {

enum class Format { Pdf, Text };

// Holds what readRequest() settled, so the writing step needs no parser. runSessionVerb() reads
// the member run by that name to seed the session and set its replace policy.
struct SheetRequest {
    RunSettings run;
    exercise::Paper paper = exercise::Paper::A4;
    exercise::SheetLayout layout;
    Format format = Format::Pdf;
    std::string path;
    QString heading;  // none: the bank's title
    QString instructions;
    QString school;
    bank::TopicSet topics = bank::TopicSet::all();
};

// One object holds the options for describe(), which registers them, and readRequest(), which
// looks them up. None has a default value in the parser: a missing one reads as an empty string,
// and isSet() tells it from one given as empty.
struct SheetOptions {
    QString usage = QStringLiteral("[options] (--pdf FILE | --txt FILE)");
    // Designated initializers must follow the order in which RunWording declares its members. The
    // numbers come from the constants, so the help follows when a limit changes.
    RunOptions run{{
        .count = QStringLiteral("Sentences per sheet, 1 to the number in the bank "
                                "(default %1, or all of a smaller bank).")
                     .arg(drill::kMinQuestions),
        .versions = QStringLiteral("Different sheets, one per pupil, %1 to %2 (default 1).")
                        .arg(exercise::kMinVersions)
                        .arg(exercise::kMaxVersions),
        .seed = QStringLiteral("Draw from this seed, so the same options give the same sheets "
                               "again (default: the clock)."),
        .force = QStringLiteral("Replace existing files."),
        .bank = QStringLiteral("Draw from this sentence bank instead of the built-in sentences; "
                               "the count then ranges up to its size."),
    }};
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
                                          "versions to a page, or rules: the complete sentences "
                                          "with each answer's rule (default sentences)."),
                           QStringLiteral("sentences|compact|rules")};
    QCommandLineOption topic = topicOption(
        QStringLiteral("Only sentences with a blank of these topics, separated by commas: time, "
                       "place, movement, dependent, phrase, other (default all)."));
    QCommandLineOption duplex{QStringLiteral("duplex"),
                              QStringLiteral("For double-sided printing: every sheet and key "
                                             "starts on an odd page.")};
    QCommandLineOption wordBox{QStringLiteral("word-box"),
                               QStringLiteral("Print the prepositions of each sheet in a box "
                                              "under the name, to choose from.")};
    QCommandLineOption heading{QStringLiteral("heading"),
                               QStringLiteral("The PDF's header line instead of the title of the "
                                              "bank."),
                               QStringLiteral("TEXT")};
    QCommandLineOption instructions{QStringLiteral("instructions"),
                                    QStringLiteral("A line for the pupils under Name, Date and "
                                                   "Score (default none)."),
                                    QStringLiteral("TEXT")};
    QCommandLineOption school{QStringLiteral("school"),
                              QStringLiteral("A line at the top of every questions page, such as "
                                             "the school and the class (default none)."),
                              QStringLiteral("TEXT")};
    QCommandLineOption fontSize{QStringLiteral("font-size"),
                                QStringLiteral("Points of the PDF's sentences, %1 to %2 "
                                               "(default %3).")
                                    .arg(exercise::kMinFontPt)
                                    .arg(exercise::kMaxFontPt)
                                    .arg(exercise::kBodyPt),
                                QStringLiteral("PT")};
    QCommandLineOption room{QStringLiteral("room"),
                            QStringLiteral("Spacing of the questions: normal, or more for larger "
                                           "handwriting (default normal)."),
                            QStringLiteral("normal|more")};
    QCommandLineOption font{QStringLiteral("font"),
                            QStringLiteral("Font family of the PDF, any installed one "
                                           "(default DejaVu Sans)."),
                            QStringLiteral("NAME")};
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
    // The help lists the options in this order. An option left out here is unknown to the parser,
    // and giving it is a usage error.
    parser.addOptions({options.run.count, options.run.versions, options.run.seed, options.topic,
                       options.paper, options.parts, options.key, options.duplex, options.wordBox,
                       options.heading, options.instructions, options.school, options.fontSize,
                       options.room, options.font, options.run.force, options.run.bank, options.pdf,
                       options.txt});
}

// The value of an option that takes one of a few words; a usage error naming
// them otherwise.
template <typename Value>
Value choiceOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                   std::initializer_list<std::pair<const char*, Value>> choices)
{
    // The given word is lowered but the choices are not, so these must be spelled in lower case:
    // "A4" matches "a4".
    const auto given = parser.value(option).toLower();
    QStringList names;
    // Names gather only while nothing matches, so the list is complete exactly when the error
    // below needs it.
    for (const auto& [name, value] : choices) {
        if (given == QLatin1String(name)) return value;
        names << QString::fromLatin1(name);
    }
    // Splitting off the last name lets the message read "--parts takes questions, keys or both";
    // with two choices it reads "--paper takes a4 or letter". The list of choices must not be
    // empty. usageError() does not return, so no value is needed after it.
    const auto last = names.takeLast();
    usageError(QStringLiteral("--%1 takes %2 or %3")
                   .arg(option.names().constFirst(), names.join(QStringLiteral(", ")), last));
}

// Text sheets have no paper, type or layout: an option for them would be
// ignored in silence.
void refusePdfOnly(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (parser.isSet(option)) {
        usageError(QStringLiteral("--%1 applies to PDF sheets").arg(option.names().constFirst()));
    }
}

// Reads and checks in a fixed order, and the first fault found is the one reported. Topics come
// before the run settings because they narrow the sentences that --count may ask for. The bank
// itself is needed, not just its size, for the topics and for the rules key.
SheetRequest readRequest(const QCommandLineParser& parser, const SheetOptions& options,
                         const bank::Bank& bank)
{
    SheetRequest request;
    // Called for its check alone: with a limit of 0, a word after the verb that belongs to no
    // option is a usage error.
    verbArguments(parser, 0);
    request.topics = readTopics(parser, options.topic, bank);
    // The sentences left by the topics, not the whole bank, limit the count. If 12 sentences have
    // a blank of the chosen topics, --count 12 passes and --count 13 is refused.
    const auto sentences = sentencesOf(bank, request.topics);
    request.run =
        readRunSettings(parser, options.run, sentences, drill::countRangeFor(sentences).min);
    // The locale's paper replaces the member's A4 in any case, and --paper then overrides it.
    request.paper = exercise::defaultPaper();
    if (parser.isSet(options.paper)) {
        request.paper = choiceOption<exercise::Paper>(
            parser, options.paper,
            {{"a4", exercise::Paper::A4}, {"letter", exercise::Paper::Letter}});
    }
    // Without the option the layout keeps its own default. Asking choiceOption() regardless would
    // fail, since the empty value matches none of the words.
    if (parser.isSet(options.parts)) {
        request.layout.parts =
            choiceOption<exercise::SheetParts>(parser, options.parts,
                                               {{"questions", exercise::SheetParts::Questions},
                                                {"keys", exercise::SheetParts::Keys},
                                                {"both", exercise::SheetParts::Both}});
    }
    if (parser.isSet(options.key)) {
        request.layout.key =
            choiceOption<exercise::KeyStyle>(parser, options.key,
                                             {{"sentences", exercise::KeyStyle::Sentences},
                                              {"compact", exercise::KeyStyle::Compact},
                                              {"rules", exercise::KeyStyle::Rules}});
        // Tested only once the rules key is chosen, so a bank without rules or topics still serves
        // the other two key styles.
        if (request.layout.key == exercise::KeyStyle::Rules && !bank::namesTopics(bank)) {
            usageError(
                QStringLiteral("--key rules needs a bank that names its blanks' rules; "
                               "this one names none"));
        }
    }
    request.layout.duplex = parser.isSet(options.duplex);
    request.layout.wordBox = parser.isSet(options.wordBox);
    // The fallback of 0 is never used, because numberOption() is reached only when the option is
    // set. Otherwise bodyPt keeps the default of the layout.
    if (parser.isSet(options.fontSize)) {
        request.layout.type.bodyPt =
            numberOption(parser, options.fontSize, exercise::kMinFontPt, exercise::kMaxFontPt, 0);
    }
    if (parser.isSet(options.room)) {
        request.layout.moreRoom =
            choiceOption<bool>(parser, options.room, {{"normal", false}, {"more", true}});
    }
    if (parser.isSet(options.font)) {
        const auto family = parser.value(options.font).trimmed();
        // Qt substitutes another font for a family it cannot find, so an unknown name is stopped
        // here instead of changing the look of the sheet unnoticed. The name is trimmed first, and
        // the trimmed form is what the layout receives.
        if (!QFontDatabase::hasFamily(family)) {
            usageError(QStringLiteral("--font takes an installed font family; \"%1\" is not "
                                      "installed")
                           .arg(family));
        }
        request.layout.type.family = family;
    }
    // These three texts are taken as typed. One that is missing and one given as "" both arrive
    // empty, so --heading "" leaves the bank's title in place.
    request.heading = parser.value(options.heading);
    request.instructions = parser.value(options.instructions);
    request.school = parser.value(options.school);
    // The two flags are equal when both options are given and when neither is, so one test refuses
    // both cases and leaves exactly one file option for the lines below.
    if (parser.isSet(options.pdf) == parser.isSet(options.txt)) {
        usageError(QStringLiteral("give one of --pdf FILE and --txt FILE"));
    }
    request.format = parser.isSet(options.pdf) ? Format::Pdf : Format::Text;
    if (request.format == Format::Text) {
        // The first option set in the order of this list is the one named, whatever the order
        // typed: --txt with --paper a4 --key compact complains of --key. Their values were checked
        // earlier, so a misspelled paper is reported before its use with text sheets is. A new
        // option for the PDF alone belongs in this list too.
        for (const auto* option :
             {&options.wordBox, &options.key, &options.parts, &options.duplex, &options.paper,
              &options.heading, &options.instructions, &options.school, &options.fontSize,
              &options.room, &options.font})
            refusePdfOnly(parser, *option);
    }
    const auto path = parser.value(request.format == Format::Pdf ? options.pdf : options.txt);
    // An option given as --pdf "" counts as set and passes the test for one file option, so the
    // empty name has to be caught here.
    if (path.isEmpty()) usageError(QStringLiteral("the file name is empty"));
    request.path = path.toStdString();
    return request;
}

// Chooses the session's writer by format. The text writer takes only the count, versions, path and
// topics; the labels and layout are prepared for the PDF alone.
session::JobResult writeSheets(session::Session& session, const SheetRequest& request)
{
    const auto& run = request.run;
    if (request.format == Format::Text) {
        return session.writeWorksheetText({run.count, run.versions, request.path, request.topics});
    }
    auto texts = exercise::SheetTexts::translated();
    // In the language of the sheet's other labels.
    texts.ruleName = ui::ruleName;
    texts.topicName = ui::topicName;
    // The bank's title goes in before the heading is looked at, so that a heading from the command
    // line has the last word. Swapping the two lines could let the bank's title replace it.
    texts.titleBank(session.bank().title);
    if (!request.heading.isEmpty()) texts.title = request.heading;
    texts.instructions = request.instructions;
    texts.school = request.school;
    // The session's engine has drawn nothing yet: its seed draws the sheets.
    auto layout = request.layout;
    layout.seed = session.seed();
    return session.writeWorksheetPdf(
        {run.count, run.versions, request.paper, layout, texts, request.path, request.topics});
}

// Tells the outcome and gives the exit status. Written paths and the seed go to standard output,
// refusals and failures to standard error, so redirected output holds results only.
int makeSheets(session::Session& session, const SheetRequest& request)
{
    const auto result = writeSheets(session, request);
    switch (result.status) {
        case session::JobResult::Status::Written:
            for (const auto& path : result.files)
                print(stdout, shownPath(path) + u'\n');
            // Shown even when the clock chose the seed: giving this number to --seed with the same
            // options and bank draws the same sheets again.
            print(stdout, QStringLiteral("Seed: %1\n").arg(session.seed()));
            return kExitOk;
        // Reached when the policy from replacing(false) declines. Here result.files names the
        // files in the way, whereas under Written it names those produced.
        case session::JobResult::Status::Kept: {
            QString told = QStringLiteral(
                "quorvel: nothing written; these files already exist (--force replaces them):\n");
            for (const auto& path : result.files)
                told += QStringLiteral("  %1\n").arg(shownPath(path));
            print(stderr, told);
            return kExitFailure;
        }
        // Both leave the switch for failJob(), which reads result.failure, so a result with either
        // status must carry one.
        case session::JobResult::Status::Empty:
        case session::JobResult::Status::Failed:
            break;
    }
    return failJob(result);
}

}  // namespace

int runSheet(QCommandLineParser& parser, const QStringList& arguments)
{
    // The lambda below refers to these options, which works because runSessionVerb() finishes with
    // it before returning. describe() has to run first, since the parser must know the options
    // when the arguments are parsed.
    const SheetOptions options;
    describe(parser, options);
    // The lambda takes a Bank, so runSessionVerb() hands it the bank instead of the number of
    // templates.
    return runSessionVerb(
        parser, arguments, options.usage, options.run,
        [&](const bank::Bank& bank) { return readRequest(parser, options, bank); }, makeSheets);
}

}  // namespace quorvel::app
