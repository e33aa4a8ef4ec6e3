#include "exercise/sheet_writer.h"

#include "drill/typed_text.h"

#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace quorvel::exercise {
namespace {

[[noreturn]] void failToCreate(const std::string& path, const std::string& reason)
{
    throw std::runtime_error("Unable to create file \"" + drill::withVisibleNuls(path) +
                             "\": " + reason);
}

}  // namespace

void writeFile(const std::string& path, const std::string& bytes)
{
    // The system would cut the name at a NUL and write to another file.
    if (path.find('\0') != std::string::npos) {
        failToCreate(path, "The name contains a character that file names cannot hold");
    }
    QSaveFile file(QString::fromStdString(path));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written) failToCreate(path, file.errorString().toStdString());
}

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
