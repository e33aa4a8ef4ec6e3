/*
 * Words one question's result as a single line, listing just the failed blanks where that explains
 * the error and quoting both full sentences otherwise.
 */
#include "drill/review_text.h"

#include "bank/generator.h"

namespace quorvel::drill {

std::string reviewRowText(int position, Outcome outcome, const std::string& typed,
                          const std::string& answer, const Correction& correction)
{
    const std::string head = "Question " + std::to_string(position);
    if (outcome == Outcome::Correct) return head + ", correct: " + answer;
    if (outcome == Outcome::NoAnswer) return head + ", no answer: correct is " + answer;
    // Changes outside the blanks, or a correction without blanks, cannot be told blank by blank.
    if (correction.restChanged || correction.blanks.empty()) {
        return head + ", false: you wrote " + typed + ", correct is " + answer;
    }
    std::string text;
    for (const auto& blank : correction.blanks) {
        if (!blank.wrong) continue;
        // Two failures read "you wrote at, correct is on; you left a blank empty, correct is in".
        if (!text.empty()) text += "; ";
        const bool empty = blank.typed.empty() || blank.typed == bank::kShortBlankText;
        text += (empty ? std::string("you left a blank empty") : "you wrote " + blank.typed) +
                ", correct is " + blank.expected;
    }
    return head + ", false: " + text;
}

}  // namespace quorvel::drill
