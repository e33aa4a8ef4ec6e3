/*
 * Chooses the folder in which the save dialog first opens. One overload makes the choice purely
 * from its arguments; the other collects the environment, documents folder and home folder of the
 * running system and hands them over.
 */
#include "exercise/exercise_dir.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

namespace quorvel::exercise {

std::string initialExerciseDir(const EnvironmentLookup& environment,
                               const std::optional<std::string>& documentsFolder,
                               const std::string& homeFolder)
{
    const auto drive = environment("HOMEDRIVE");
    const auto path = environment("HOMEPATH");
    // One variable is enough, as a missing one adds nothing: "C:" and "\Users\pupil" give
    // "C:\Users\pupil\Documents".
    if (drive || path) return drive.value_or("") + path.value_or("") + "\\Documents";
    return documentsFolder.value_or(homeFolder);
}

std::string initialExerciseDir()
{
    const auto environment = [](std::string_view name) -> std::optional<std::string> {
        // A string_view need not end in a NUL, which the Qt calls rely on, so the name is copied.
        const QByteArray key(name.data(), static_cast<qsizetype>(name.size()));
        if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
        return qEnvironmentVariable(key.constData()).toStdString();
    };
    const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto documentsFolder = !documents.isEmpty() && QDir(documents).exists()
                                     ? std::optional(documents.toStdString())
                                     : std::nullopt;
    return initialExerciseDir(environment, documentsFolder, QDir::homePath().toStdString());
}

}  // namespace quorvel::exercise
