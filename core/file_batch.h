#pragma once

#include "core/result.h"

#include <string>
#include <vector>

namespace quorvel {

// One file of a run: where it goes and its bytes.
struct FileContent {
    std::string path;
    std::string bytes;
};

// The reason given for a name the system would cut short.
inline constexpr const char* kUnwritableName =
    "The name contains a character that file names cannot hold";

// Those of the paths that already exist (folders aside), in the given order,
// so the caller can ask before replacing them.
std::vector<std::string> existingFiles(const std::vector<std::string>& paths);

// Writes every file to a temporary file beside its target first and replaces
// the targets only once all were written, so a failure replaces nothing. A
// failure names the file (a NUL shown as "\0") and gives the reason.
Result<void> writeAllOrNone(const std::vector<FileContent>& files);

// Replaces path atomically with bytes, failing as writeAllOrNone does.
Result<void> writeFile(const std::string& path, const std::string& bytes);

}  // namespace quorvel
