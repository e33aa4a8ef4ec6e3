#pragma once

namespace quorvel::app {

// Exit statuses of every verb.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Thrown once the outcome is settled before a verb's end: --help or --version
// answered, or a usage error or failure already reported. The program exits
// with the status; whatever reads the command line returns plain values.
struct Exit {
    int status = kExitOk;
};

}  // namespace quorvel::app
