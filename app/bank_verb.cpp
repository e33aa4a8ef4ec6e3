/*
 * Turns the command line of one verb into one of three jobs: checking a bank file, writing the
 * built-in sentences out as one, or printing the topics of a bank's blanks. The entry point
 * registers the options, parses, refuses contradictory combinations and then hands over to a
 * helper, whose return value becomes the exit status. Order matters there: options must be
 * registered before parsing, and the helpers rely on exactly one job having been chosen. Results
 * go to standard output, while a bank's errors and warnings take a separate path.
 */
#include "app/bank_verb.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/run_options.h"
#include "app/session_verb.h"
#include "app/verb_arguments.h"
#include "bank/bank_file.h"
#include "bank/bank_text.h"
#include "bank/topic_counts.h"
#include "session/session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::app {
namespace {

// The singular is used for exactly one: 1 gives "1 sentence", while 0 gives "0 sentences" and 12
// gives "12 sentences".
std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

int exportBuiltIn(const std::string& path)
{
    // A file in the way is replaced without asking.
    session::Session session;
    session.setReplacePolicy(replacing(true));
    const auto result = session.writeBankFile({path});
    return result.written() ? kExitOk : failJob(result);
}

// Errors and warnings go to standard error, one per line as compilers write
// them; a bank that loads gets one line of summary.
int check(const std::string& path)
{
    auto load = bank::loadBankFile(path);
    printBankErrors(load.errorLines);
    // The reasons have just been printed, so the exception carries the status alone. Past this
    // point load.bank holds a bank and may be dereferenced.
    if (!load.bank) throw Exit{kExitFailure};
    printBankErrors(load.warningLines);
    const auto& loaded = *load.bank;
    const auto summary = bank::summarise(loaded.view());
    print(stdout, QString::fromStdString(
                      path + ": " + counted(summary.sentences, "sentence", "sentences") + ", " +
                      counted(summary.lists, "list", "lists") + ", " +
                      counted(summary.groups, "preposition group", "preposition groups") +
                      "; recorded as \"" + std::string(loaded.view().recordName) + "\"\n"));
    return kExitOk;
}

// Fills with spaces up to width and never cuts: "all" at width 6 gets three spaces after it, or
// before it when right is set.
std::string padded(std::string text, std::size_t width, bool right = false)
{
    // Must come before the subtraction below, which is unsigned and would wrap to a huge fill for
    // text longer than width.
    if (text.size() >= width) return text;
    const std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

// topic, rule, blanks, sentences, and the rule's name: each topic's total
// first, then its rules, so that a lesson can be planned from it.
std::string topicTable(const bank::Bank& bank)
{
    // The headings are an ordinary first row, so they count towards the column widths: the blanks
    // column is at least 6 wide even when its numbers have one digit.
    std::vector<std::vector<std::string>> rows{{"topic", "rule", "blanks", "sentences", "name"}};
    const auto topicText = [](const std::optional<bank::Topic>& topic) {
        return topic ? std::string(bank::topicKey(*topic)) : std::string("-");
    };
    const auto rules = bank::ruleCounts(bank);
    for (const auto& total : bank::topicCounts(bank)) {
        rows.push_back({topicText(total.topic), "all", std::to_string(total.blanks),
                        std::to_string(total.sentences), ""});
        for (const auto& count : rules) {
            // Two empty topics compare equal, so rules without a topic land under the "-" total.
            // Counts that have no rule are skipped, which also makes the dereferences of
            // count.rule below valid.
            if (count.topic != total.topic || !count.rule) continue;
            rows.push_back({topicText(count.topic), std::string(count.rule->key),
                            std::to_string(count.blanks), std::to_string(count.sentences),
                            std::string(count.rule->name)});
        }
    }
    // Parentheses matter: they make five zeros, one per column, where braces would make a list of
    // the two values 5 and 0.
    std::vector<std::size_t> widths(5, 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    std::string text;
    for (const auto& row : rows) {
        // Numbers are aligned right so that their digits line up: 12 in a column 6 wide prints as
        // four spaces and then 12.
        std::string line = padded(row[0], widths[0]) + "  " + padded(row[1], widths[1]) + "  " +
                           padded(row[2], widths[2], true) + "  " + padded(row[3], widths[3], true);
        // The name comes last and is not padded; a topic's total has none, so its line ends after
        // the sentence count without trailing spaces.
        if (!row[4].empty()) line += "  " + row[4];
        text += line + "\n";
    }
    return text;
}

int topics(QCommandLineParser& parser, const RunOptions& options, bool list)
{
    // Kept in a local variable because bank below is a reference obtained from it and is used
    // until the text is printed.
    const auto banks = openRunBank(parser, options);
    const auto& bank = banks.bank();
    print(stdout, QString::fromStdString(list ? bank::blankListing(bank) : topicTable(bank)));
    return kExitOk;
}

}  // namespace

int runBank(QCommandLineParser& parser, const QStringList& arguments)
{
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write the built-in sentences to FILE as a sentence bank."),
        QStringLiteral("FILE"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Check the sentence bank in FILE: print its errors, or a summary."),
        QStringLiteral("FILE"));
    const QCommandLineOption topicsOption(
        QStringLiteral("topics"),
        QStringLiteral("Print the topics and rules of the bank's blanks: how many blanks and "
                       "sentences each has."));
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("With --topics: print one tab-separated line per blank instead (sentence, "
                       "blank, preposition, topic, rule, alternatives)."));
    // The first four texts stay empty because this verb has no use for those options; run.bank is
    // the one member registered with the parser below.
    const RunOptions run({{},
                          {},
                          {},
                          {},
                          QStringLiteral("With --topics: the sentence bank in FILE "
                                         "instead of the built-in sentences.")});
    parser.setApplicationDescription(
        QStringLiteral("Checks a sentence bank file, writes the built-in sentences as one, or "
                       "tells the topics of a bank's blanks."));
    parser.addOptions({exportOption, checkOption, topicsOption, listOption, run.bank});
    parseVerbArguments(parser, arguments,
                       QStringLiteral("(--check FILE | --export FILE | --topics [--list] "
                                      "[--bank FILE])"));
    verbArguments(parser, 0);
    // Adding the flags catches both mistakes at once: no job gives 0, and --check together with
    // --export gives 2.
    const int modes = int(parser.isSet(exportOption)) + int(parser.isSet(checkOption)) +
                      int(parser.isSet(topicsOption));
    if (modes != 1) {
        usageError(QStringLiteral("give one of --export FILE, --check FILE or --topics"));
    }
    // Refused rather than ignored, so that nobody takes --check FILE --bank OTHER for a check of
    // both.
    if (!parser.isSet(topicsOption) && (parser.isSet(listOption) || parser.isSet(run.bank))) {
        usageError(QStringLiteral("--list and --bank go with --topics"));
    }
    if (parser.isSet(topicsOption)) return topics(parser, run, parser.isSet(listOption));
    if (parser.isSet(exportOption)) return exportBuiltIn(parser.value(exportOption).toStdString());
    // With exactly one job set and the other two ruled out, --check must be the one given, so its
    // value is present.
    return check(parser.value(checkOption).toStdString());
}

}  // namespace quorvel::app
