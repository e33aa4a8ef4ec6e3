/*
 * Draws the sheets of a class and prepares what is written from them. drawTopicSet does the
 * drawing and records, question for question, the template used; drawClassSet is the same draw
 * with every topic and the record dropped. notesOf follows the recorded indices back to the bank's
 * notes, and classSetTextFiles turns the sheets into named files without writing them.
 */
#include "exercise/class_set.h"

#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"
#include "exercise/sheet_writer.h"

namespace quorvel::exercise {

ClassSet drawClassSet(const bank::Bank& bank, int count, int versions, bank::RandomEngine& engine)
{
    return drawTopicSet(bank, count, versions, bank::TopicSet::all(), engine).sheets;
}

DrawnSet drawTopicSet(const bank::Bank& bank, int count, int versions, bank::TopicSet topics,
                      bank::RandomEngine& engine)
{
    const auto outside = bank::usedOutside(bank, topics);
    DrawnSet set;
    set.sheets.reserve(versions);
    for (int version = 0; version < versions; ++version) {
        // A fresh copy for each sheet: templates outside the topics stay excluded, while those the
        // last sheet drew are free again.
        auto used = outside;
        auto& sheet = set.sheets.emplace_back();
        auto& templates = set.templates.emplace_back();
        for (int number = 1; number <= count; ++number) {
            // Choosing and filling both take the engine, so their order is part of what a seed
            // reproduces.
            templates.push_back(bank::drawUnusedTemplate(bank, used, engine));
            sheet.push_back(
                bank::fillTemplate(bank, templates.back(), bank::kBlankStyleFile, engine));
        }
    }
    return set;
}

std::vector<std::vector<bank::SentenceNotes>> notesOf(const bank::Bank& bank,
                                                      const SetTemplates& templates)
{
    std::vector<std::vector<bank::SentenceNotes>> notes;
    for (const auto& sheet : templates) {
        auto& sheetNotes = notes.emplace_back();
        // An index past the bank's notes yields empty notes, so positions still match the
        // questions.
        for (const auto index : sheet)
            sheetNotes.push_back(index < bank.notes.size() ? bank.notes[index]
                                                           : bank::SentenceNotes{});
    }
    return notes;
}

std::vector<FileContent> classSetTextFiles(const ClassSet& set, std::string_view chosenPath)
{
    const int versions = static_cast<int>(set.size());
    std::vector<FileContent> files;
    for (int version = 1; version <= versions; ++version) {
        const auto path =
            versions == 1 ? std::string(chosenPath) : numberedPath(chosenPath, version, versions);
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
