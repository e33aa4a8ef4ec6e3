#pragma once

#include "app/run_options.h"
#include "app/verb_arguments.h"
#include "session/bank_in_use.h"
#include "session/session.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace quorvel::app {

// A replace policy that answers as --force does, without asking.
session::ReplacePolicy replacing(bool replace);

// The session of a run: its bank, seeded and replacing files as the settings say.
session::Session runSession(session::BankInUse banks, const RunSettings& settings);

// The steps of every verb that draws from a bank: its arguments parsed (the
// verb has added its options), --bank opened, the verb's request read against
// that bank's templates (read(std::size_t) gives a request with its
// RunSettings as `run`; a verb that looks into the bank takes it instead),
// then the job run on the session: job(Session&, request) gives the exit status.
template <typename Read, typename Job>
int runSessionVerb(QCommandLineParser& parser, const QStringList& arguments, const QString& usage,
                   const RunOptions& options, Read&& read, Job&& job)
{
    parseVerbArguments(parser, arguments, usage);
    auto banks = openRunBank(parser, options);
    const auto request = [&] {
        if constexpr (std::is_invocable_v<Read, const bank::Bank&>) {
            return read(banks.bank());
        } else {
            return read(banks.bank().templates.size());
        }
    }();
    auto session = runSession(std::move(banks), request.run);
    return job(session, request);
}

}  // namespace quorvel::app
