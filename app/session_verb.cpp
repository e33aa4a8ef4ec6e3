/*
 * Sets up a session from the seed, the bank and a replace policy that gives one fixed answer
 * whichever files are named.
 */
#include "app/session_verb.h"

namespace quorvel::app {

session::ReplacePolicy replacing(bool replace)
{
    return [replace](const std::vector<std::string>&) { return replace; };
}

session::Session runSession(session::BankInUse banks, const RunSettings& settings)
{
    session::Session session(settings.seed);
    session.banks() = std::move(banks);
    session.setReplacePolicy(replacing(settings.force));
    return session;
}

}  // namespace quorvel::app
