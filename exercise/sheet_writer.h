#pragma once

#include "core/file_batch.h"
#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"

#include <string>
#include <vector>

namespace quorvel::exercise {

// Those of the two target files that already exist (folders aside),
// questions first, so the window can ask before replacing them.
std::vector<std::string> existingTargets(const SheetNames& names);

// The questions file and the answers file of one sheet.
std::vector<FileContent> sheetFiles(const ExerciseSheet& sheet, const SheetNames& names);

// Writes both files or neither: a failed write leaves both old files as they
// were; the failure names the file and the reason.
Result<void> writeExercise(const ExerciseSheet& sheet, const SheetNames& names);

}  // namespace quorvel::exercise
