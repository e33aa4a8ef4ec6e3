#include "app/bank_verb.h"

#include "app/command_line.h"
#include "bank/bank_text.h"
#include "exercise/file_batch.h"

#include <cstdio>
#include <exception>
#include <string>

namespace quorvel::app {
namespace {

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

int exportBuiltIn(const std::string& path)
{
    const auto written = exercise::writeFile(path, bank::bankFileText(bank::sentenceBank()));
    if (!written) return fail(QString::fromStdString(exercise::failureText(written.error())));
    return kExitOk;
}

// Errors go to standard error, one per line as compilers write them; a good
// bank gets one line of summary.
int check(const std::string& path)
{
    const auto loaded = loadBankOrReport(QString::fromStdString(path));
    if (!loaded) return kExitFailure;
    const auto summary = bank::summarise(loaded->view());
    print(stdout, QString::fromStdString(
                      path + ": " + counted(summary.sentences, "sentence", "sentences") + ", " +
                      counted(summary.lists, "list", "lists") + ", " +
                      counted(summary.groups, "preposition group", "preposition groups") +
                      "; recorded as \"" + std::string(loaded->view().recordName) + "\"\n"));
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
    parser.setApplicationDescription(
        QStringLiteral("Checks a sentence bank file, or writes the built-in sentences as one."));
    parser.addOptions({exportOption, checkOption});
    if (const auto status = parseVerbArguments(parser, arguments)) return *status;
    // The first positional argument is the verb itself.
    const auto extra = parser.positionalArguments().mid(1);
    if (!extra.isEmpty()) {
        return usageError(parser, QStringLiteral("unexpected argument: %1").arg(extra.first()));
    }
    if (parser.isSet(exportOption) == parser.isSet(checkOption)) {
        return usageError(parser, QStringLiteral("give either --export FILE or --check FILE"));
    }
    if (parser.isSet(exportOption)) return exportBuiltIn(parser.value(exportOption).toStdString());
    return check(parser.value(checkOption).toStdString());
}

}  // namespace quorvel::app
