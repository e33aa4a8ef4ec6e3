#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace quorvel::history {

// Where the learner's record lives: Quorvel/history.sqlite in the user's data folder.
QString defaultRecordPath();

// Why the file at `path` cannot be a record, judged from its first bytes
// without opening it; nothing when it may be one (or is missing or empty).
// It reads through a descriptor of its own, so it must not run while this
// process has the file open in SQLite: closing any descriptor of a file drops
// every POSIX lock the process holds on it, and another process could then
// take the journal away from under the open connection.
std::optional<QString> damageOf(const QString& path);

// Renames the file (or folder) at `path`, with its journal files, to
// "<path>.damaged-<date>"; returns the new name, or nothing when it failed.
std::optional<QString> setAside(const QString& path);

// Which file `path` names now (device and file number), nothing when none:
// another window may have forgotten the record and started a new one under
// the same name while this one still writes into the old file. It opens no
// descriptor, so it may run while the file is open. Where an open file cannot
// be deleted (Windows) any existing file is the same one.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
std::optional<FileIdentity> fileIdentity(const QString& path);

}  // namespace quorvel::history
