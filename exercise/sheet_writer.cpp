/*
 * Puts the bytes of a sheet's questions and answers under their two names, questions first.
 */
#include "exercise/sheet_writer.h"

#include "core/file_batch.h"

namespace quorvel::exercise {

std::vector<FileContent> sheetFiles(const ExerciseSheet& sheet, const SheetNames& names)
{
    return {{names.questions, sheetFileBytes(sheet.questions)},
            {names.answers, sheetFileBytes(sheet.answers)}};
}

}  // namespace quorvel::exercise
