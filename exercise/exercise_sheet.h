#pragma once

#include "bank/generator.h"

#include <string>
#include <vector>

namespace quorvel::exercise {

// The two collectors of an exercise: entry i of each comes from the same
// generator call. Every entry is "number. sentence" followed by CR LF.
struct ExerciseSheet {
    std::vector<std::string> questions;
    std::vector<std::string> answers;
};

// The entry number right-aligned in three characters: "  1", " 10", "100".
std::string entryNumberText(int number);

// Draws count questions with long blanks from a used table of its own, so
// no template repeats and a running test is left alone.
std::vector<bank::Question> drawExercise(const bank::Bank& bank, int count,
                                         bank::RandomEngine& engine);

// The numbered entries of drawn questions, in the order drawn.
ExerciseSheet numberedSheet(const std::vector<bank::Question>& drawn);

// numberedSheet(drawExercise(...)).
ExerciseSheet buildExercise(const bank::Bank& bank, int count, bank::RandomEngine& engine);

// The bytes of one file: each entry followed by CR LF, which leaves an empty
// line after it.
std::string sheetFileBytes(const std::vector<std::string>& entries);

}  // namespace quorvel::exercise
