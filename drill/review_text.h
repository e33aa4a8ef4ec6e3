#pragma once

#include "drill/correction.h"
#include "drill/recorder.h"

#include <string>

namespace quorvel::drill {

// The sentences a row of Review is told in; %1 and %2 stand for what each
// says it takes. A window passes them in its language.
struct ReviewPhrases {
    std::string correct = "Question %1, correct: %2";                 // number, sentence
    std::string noAnswer = "Question %1, no answer: correct is %2";   // number, sentence
    std::string falseAnswer = "Question %1, false: %2";               // number, what went wrong
    std::string wrote = "you wrote %1, correct is %2";                // typed, correct
    std::string leftEmpty = "you left a blank empty, correct is %1";  // preposition
    std::string separator = "; ";                                     // between blanks
};

// One question of a finished test in words, for a screen reader:
// "Question 3, false: you wrote at, correct is on". The number is written by
// the caller, in its language's digits.
std::string reviewRowText(const std::string& number, Outcome outcome, const std::string& typed,
                          const std::string& answer, const Correction& correction,
                          const ReviewPhrases& phrases = {});

}  // namespace quorvel::drill
