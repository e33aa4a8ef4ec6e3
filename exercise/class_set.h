#pragma once

#include "bank/blank_notes.h"
#include "bank/generator.h"
#include "core/file_batch.h"

#include <cstddef>

#include <string_view>
#include <vector>

namespace quorvel::exercise {

// The sheets of one run, one per pupil, each as drawn.
using ClassSet = std::vector<std::vector<bank::Question>>;

inline constexpr int kMinVersions = 1;
inline constexpr int kMaxVersions = 100;

// versions sheets of count questions. Each sheet draws from a used table of
// its own, so no template repeats within a sheet, while the sheets are
// independent draws from the one engine.
ClassSet drawClassSet(const bank::Bank& bank, int count, int versions, bank::RandomEngine& engine);

// Which template each question of each sheet was drawn from.
using SetTemplates = std::vector<std::vector<std::size_t>>;

struct DrawnSet {
    ClassSet sheets;
    SetTemplates templates;
};

// As drawClassSet, from the templates with a blank of the topics only: with
// every topic the same sheets as drawClassSet. count is at most the templates
// of the topics.
DrawnSet drawTopicSet(const bank::Bank& bank, int count, int versions, bank::TopicSet topics,
                      bank::RandomEngine& engine);

// The notes of each drawn sentence's blanks, sheet by sheet; none for a bank
// without notes.
std::vector<std::vector<bank::SentenceNotes>> notesOf(const bank::Bank& bank,
                                                      const SetTemplates& templates);

// The text pairs of a class set: the pair of the chosen name for one sheet;
// with more, each sheet's pair carries its number before the bracket.
std::vector<FileContent> classSetTextFiles(const ClassSet& set, std::string_view chosenPath);

// The paths of the files, in order.
std::vector<std::string> pathsOf(const std::vector<FileContent>& files);

}  // namespace quorvel::exercise
