/*
 * Reads the options that verbs drawing from a bank share. openRunBank() comes first, because the
 * upper limit of --count given to readRunSettings() depends on the bank in use; both leave by an
 * exception when a value is refused.
 */
#include "app/run_options.h"

#include "app/exit.h"
#include "app/report.h"
#include "app/verb_arguments.h"
#include "exercise/class_set.h"

namespace quorvel::app {

RunOptions::RunOptions(const RunWording& wording)
    : count(QStringLiteral("count"), wording.count, QStringLiteral("N")),
      versions(QStringLiteral("versions"), wording.versions, QStringLiteral("K")),
      seed(QStringLiteral("seed"), wording.seed, QStringLiteral("S")),
      force(QStringLiteral("force"), wording.force),
      bank(QStringLiteral("bank"), wording.bank, QStringLiteral("FILE"))
{
}

session::BankInUse openRunBank(const QCommandLineParser& parser, const RunOptions& options)
{
    session::BankInUse banks;
    // values() keeps repeats, where value() would quietly give the last one, so a second --bank
    // can be refused.
    const auto files = parser.values(options.bank);
    if (files.size() > 1) {
        usageError(QStringLiteral("give one --%1").arg(options.bank.names().constFirst()));
    }
    if (files.size() == 1) {
        const auto errors = banks.open(files.constFirst());
        printBankErrors(errors);
        if (!errors.empty()) throw Exit{kExitFailure};
    }
    return banks;
}

namespace {

// Unset gives nothing, which is not the same as --seed 0. Negative numbers such as -1, fractions
// and numbers too large for unsigned fail in toUInt() and end as the usage error.
std::optional<unsigned> readSeed(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option)) return std::nullopt;
    bool ok = false;
    const unsigned seed = parser.value(option).trimmed().toUInt(&ok);
    if (!ok) usageError(QStringLiteral("--seed takes a whole number from 0"));
    return seed;
}

}  // namespace

RunSettings readRunSettings(const QCommandLineParser& parser, const RunOptions& options,
                            std::size_t templates, int countFallback)
{
    RunSettings settings;
    settings.count = countOption(parser, options.count, templates, countFallback);
    // settings.versions still holds its default of 1 here and serves as the fallback.
    settings.versions = numberOption(parser, options.versions, exercise::kMinVersions,
                                     exercise::kMaxVersions, settings.versions);
    settings.seed = readSeed(parser, options.seed);
    settings.force = parser.isSet(options.force);
    return settings;
}

}  // namespace quorvel::app
