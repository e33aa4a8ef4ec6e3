/*
 * Reads the options that decide which sentences are drawn: the bank, the number of versions and
 * the seed. Each reader reports a bad value itself and hands back an exit status, so a caller
 * stops as soon as it gets one.
 */
#include "app/draw_options.h"

#include "app/command_line.h"
#include "bank/bank.h"
#include "exercise/class_set.h"

#include <chrono>

namespace quorvel::app {

std::optional<RunBank> RunBank::fromOption(const QCommandLineParser& parser,
                                           const QCommandLineOption& bank, int& status)
{
    RunBank run;
    const auto files = parser.values(bank);
    if (files.size() > 1) {
        status = usageError(parser, QStringLiteral("give one --%1").arg(bank.names().constFirst()));
        return std::nullopt;
    }
    if (files.size() == 1) {
        run.loaded_ = loadBankOrReport(files.constFirst());
        if (!run.loaded_) {
            status = kExitFailure;
            return std::nullopt;
        }
    }
    return run;
}

const bank::Bank& RunBank::view() const
{
    // A loaded bank belongs to this object, so the reference must not outlive it.
    return loaded_ ? loaded_->view() : bank::sentenceBank();
}

std::optional<int> readVersions(const QCommandLineParser& parser, const QCommandLineOption& option,
                                int& versions)
{
    const auto given =
        numberOption(parser, option, exercise::kMinVersions, exercise::kMaxVersions, versions);
    if (!given) return kExitUsage;
    versions = *given;
    return std::nullopt;
}

std::optional<int> readSeed(const QCommandLineParser& parser, const QCommandLineOption& option,
                            unsigned& seed)
{
    if (!parser.isSet(option)) {
        // The cast keeps the low bits of the clock's count, which may be wider than the seed.
        seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
        return std::nullopt;
    }
    bool ok = false;
    // On failure this stores 0, so seed is meaningful only when no status is returned.
    seed = parser.value(option).trimmed().toUInt(&ok);
    if (ok) return std::nullopt;
    return usageError(parser, QStringLiteral("--seed takes a whole number from 0"));
}

}  // namespace quorvel::app
