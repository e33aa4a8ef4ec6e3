#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::exercise {

// One file of a run: where it goes and its bytes.
struct FileContent {
    std::string path;
    std::string bytes;
};

// The reason given for a name the system would cut short.
inline constexpr const char* kUnwritableName =
    "The name contains a character that file names cannot hold";

// A file that could not be written: what() is "Unable to create file
// \"path\": reason"; path() and reason() give the parts.
class WriteError : public std::runtime_error {
public:
    WriteError(std::string path, std::string reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Those of the paths that already exist (folders aside), in the given order,
// so the caller can ask before replacing them.
std::vector<std::string> existingFiles(const std::vector<std::string>& paths);

// Writes every file to a temporary file beside its target first and replaces
// the targets only once all were written, so a failure replaces nothing.
// Throws WriteError.
void writeAllOrNone(const std::vector<FileContent>& files);

// Replaces path atomically with bytes; throws as writeAllOrNone does.
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace quorvel::exercise
