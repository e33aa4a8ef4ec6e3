#pragma once

#include <QString>

#include <optional>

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

}  // namespace quorvel::history
