#pragma once

#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"

#include <string>
#include <vector>

namespace quorvel::exercise {

// Those of the two target files that already exist (folders aside),
// questions first, so the window can ask before replacing them.
std::vector<std::string> existingTargets(const SheetNames& names);

// Writes the questions file, then the answers file. Each replaces its target
// atomically: a failed write leaves the old file as it was. Throws
// std::runtime_error "Unable to create file \"path\": reason"; when the
// questions file fails the answers file is not touched.
void writeExercise(const ExerciseSheet& sheet, const SheetNames& names);

// Replaces path atomically with bytes; throws as writeExercise does.
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace quorvel::exercise
