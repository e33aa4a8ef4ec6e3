#pragma once

#include <QString>

#include <cstdint>

namespace quorvel::benchdata {

// Fills the record at `path` with `questions` counted questions of the
// built-in bank in tests of ten, spread over `days` before `nowUtc`: about
// six in ten answers right, three false with one wrong preposition, one left
// empty, every fifth test a practice. Returns false when the record failed.
bool fillRecord(const QString& path, int questions, int days, std::int64_t nowUtc,
                unsigned seed = 1);

}  // namespace quorvel::benchdata
