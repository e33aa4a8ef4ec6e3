#pragma once

#include "drill/correction.h"
#include "drill/recorder.h"

#include <string>

namespace quorvel::drill {

// One question of a finished test in words, for a screen reader:
// "Question 3, false: you wrote at, correct is on".
std::string reviewRowText(int position, Outcome outcome, const std::string& typed,
                          const std::string& answer, const Correction& correction);

}  // namespace quorvel::drill
