#include "app/bank_verb.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/session_verb.h"
#include "app/verb_arguments.h"
#include "bank/bank_file.h"
#include "bank/bank_text.h"
#include "session/session.h"

#include <cstdio>
#include <string>

namespace quorvel::app {
namespace {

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
    parseVerbArguments(parser, arguments, QStringLiteral("(--check FILE | --export FILE)"));
    verbArguments(parser, 0);
    if (parser.isSet(exportOption) == parser.isSet(checkOption)) {
        usageError(QStringLiteral("give either --export FILE or --check FILE"));
    }
    if (parser.isSet(exportOption)) return exportBuiltIn(parser.value(exportOption).toStdString());
    return check(parser.value(checkOption).toStdString());
}

}  // namespace quorvel::app
