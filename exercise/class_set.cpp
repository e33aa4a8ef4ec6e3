/*
 * Draws the sheets of a class set and formats them as files held in memory, leaving the writing to
 * the caller. Formatting needs no engine, so a drawn set can be formatted again with the same
 * questions.
 */
#include "exercise/class_set.h"

#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"
#include "exercise/sheet_writer.h"

namespace quorvel::exercise {

ClassSet drawClassSet(const bank::Bank& bank, int count, int versions, bank::RandomEngine& engine)
{
    ClassSet set;
    set.reserve(versions);
    // The sheets share the engine, so their order decides what each version contains.
    for (int version = 0; version < versions; ++version)
        set.push_back(drawExercise(bank, count, engine));
    return set;
}

std::vector<FileContent> classSetTextFiles(const ClassSet& set, std::string_view chosenPath)
{
    const int versions = static_cast<int>(set.size());
    std::vector<FileContent> files;
    for (int version = 1; version <= versions; ++version) {
        const auto path =
            versions == 1 ? std::string(chosenPath) : numberedPath(chosenPath, version, versions);
        // Versions count from 1, the set from 0. A sheet's files stay together, in version order.
        for (auto& file : sheetFiles(numberedSheet(set[version - 1]), sheetNames(path)))
            files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::string> pathsOf(const std::vector<FileContent>& files)
{
    std::vector<std::string> paths;
    for (const auto& file : files)
        paths.push_back(file.path);
    return paths;
}

}  // namespace quorvel::exercise
