#pragma once

#include "bank/generator.h"
#include "core/file_batch.h"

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

// The text pairs of a class set: the pair of the chosen name for one sheet;
// with more, each sheet's pair carries its number before the bracket.
std::vector<FileContent> classSetTextFiles(const ClassSet& set, std::string_view chosenPath);

// The paths of the files, in order.
std::vector<std::string> pathsOf(const std::vector<FileContent>& files);

}  // namespace quorvel::exercise
