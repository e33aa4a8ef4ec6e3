#include "exercise/sheet_writer.h"

#include "core/file_batch.h"

namespace quorvel::exercise {

std::vector<std::string> existingTargets(const SheetNames& names)
{
    return existingFiles({names.questions, names.answers});
}

std::vector<FileContent> sheetFiles(const ExerciseSheet& sheet, const SheetNames& names)
{
    return {{names.questions, sheetFileBytes(sheet.questions)},
            {names.answers, sheetFileBytes(sheet.answers)}};
}

Result<void> writeExercise(const ExerciseSheet& sheet, const SheetNames& names)
{
    return writeAllOrNone(sheetFiles(sheet, names));
}

}  // namespace quorvel::exercise
