#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::exercise {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The folder the save dialog first opens in: HOMEDRIVE + HOMEPATH +
// "\Documents" where either is set (as on Windows), else the documents
// folder when it exists, else the home folder.
std::string initialExerciseDir(const EnvironmentLookup& environment,
                               const std::optional<std::string>& documentsFolder,
                               const std::string& homeFolder);

// The same from this process's environment and the system's folders.
std::string initialExerciseDir();

}  // namespace quorvel::exercise
