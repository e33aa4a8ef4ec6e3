#include "exercise/sheet_writer.h"

#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace quorvel::exercise {
namespace {

void writeFile(const std::string& path, const std::string& bytes)
{
    QSaveFile file(QString::fromStdString(path));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written) {
        throw std::runtime_error("Unable to create file \"" + path +
                                 "\": " + file.errorString().toStdString());
    }
}

}  // namespace

std::vector<std::string> existingTargets(const SheetNames& names)
{
    std::vector<std::string> existing;
    for (const auto* path : {&names.questions, &names.answers}) {
        // A folder in the way is no sheet to replace; writing reports it.
        const QFileInfo target(QString::fromStdString(*path));
        if (target.exists() && !target.isDir()) existing.push_back(*path);
    }
    return existing;
}

void writeExercise(const ExerciseSheet& sheet, const SheetNames& names)
{
    writeFile(names.questions, sheetFileBytes(sheet.questions));
    writeFile(names.answers, sheetFileBytes(sheet.answers));
}

}  // namespace quorvel::exercise
