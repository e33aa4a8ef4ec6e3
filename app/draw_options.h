#pragma once

#include "bank/loaded_bank.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

// What decides the sentences a run draws, read alike by every verb that draws them, so that
// the same options give the same sentences in each.
namespace quorvel::app {

// The bank a run draws from: the file of --bank, or the built-in sentences.
class RunBank {
public:
    // Nothing once the problem is reported, status then the exit status: a
    // second --bank is a usage error, a faulty file a failure.
    static std::optional<RunBank> fromOption(const QCommandLineParser& parser,
                                             const QCommandLineOption& bank, int& status);
    const bank::Bank& view() const;

private:
    std::optional<bank::LoadedBank> loaded_;
};

// Reads --versions into versions, left as it is when not given; on a usage error, the status
// to exit with once it is reported.
std::optional<int> readVersions(const QCommandLineParser& parser, const QCommandLineOption& option,
                                int& versions);

// Reads --seed into seed, the clock when not given; on a usage error, the status to exit with.
std::optional<int> readSeed(const QCommandLineParser& parser, const QCommandLineOption& option,
                            unsigned& seed);

}  // namespace quorvel::app
