#pragma once

#include "session/bank_in_use.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstddef>
#include <optional>

// The options that decide what a run draws and whether it replaces files,
// read alike by every verb that takes them, so that the same options give the
// same sentences in each.
namespace quorvel::app {

// Each verb words the options' help for what it writes.
struct RunWording {
    QString count;
    QString versions;
    QString seed;
    QString force;
    QString bank;
};

// --count, --versions, --seed, --force and --bank; a verb lists them among
// its own options, in the order of its help.
struct RunOptions {
    explicit RunOptions(const RunWording& wording);

    QCommandLineOption count;
    QCommandLineOption versions;
    QCommandLineOption seed;
    QCommandLineOption force;
    QCommandLineOption bank;
};

struct RunSettings {
    int count = 0;
    int versions = 1;
    std::optional<unsigned> seed;  // nothing: the clock seeds
    bool force = false;
};

// The bank of --bank, or the built-in sentences. A second --bank is a usage
// error; a faulty file throws Exit{kExitFailure} once its errors are on
// standard error.
session::BankInUse openRunBank(const QCommandLineParser& parser, const RunOptions& options);

// --count (1 to templates, countFallback when not given), --versions, --seed
// and --force, their usage errors in that order.
RunSettings readRunSettings(const QCommandLineParser& parser, const RunOptions& options,
                            std::size_t templates, int countFallback);

}  // namespace quorvel::app
