#pragma once

#include "core/file_batch.h"
#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"

#include <string>
#include <vector>

namespace quorvel::exercise {

// The questions file and the answers file of one sheet, for writeAllOrNone.
std::vector<FileContent> sheetFiles(const ExerciseSheet& sheet, const SheetNames& names);

}  // namespace quorvel::exercise
