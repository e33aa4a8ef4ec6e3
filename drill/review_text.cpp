#include "drill/review_text.h"

#include "bank/generator.h"

namespace quorvel::drill {

std::string reviewRowText(const std::string& number, Outcome outcome, const std::string& typed,
                          const std::string& answer, const Correction& correction,
                          const ReviewPhrases& phrases)
{
    if (outcome == Outcome::Correct) return fillPhrase(phrases.correct, {number, answer});
    if (outcome == Outcome::NoAnswer) return fillPhrase(phrases.noAnswer, {number, answer});
    if (correction.restChanged || correction.blanks.empty()) {
        return fillPhrase(phrases.falseAnswer,
                          {number, fillPhrase(phrases.wrote, {typed, answer})});
    }
    std::string text;
    for (const auto& blank : correction.blanks) {
        if (!blank.wrong) continue;
        if (!text.empty()) text += phrases.separator;
        const bool empty = blank.typed.empty() || blank.typed == bank::kShortBlankText;
        text += empty ? fillPhrase(phrases.leftEmpty, {blank.expected})
                      : fillPhrase(phrases.wrote, {blank.typed, blank.expected});
    }
    return fillPhrase(phrases.falseAnswer, {number, text});
}

}  // namespace quorvel::drill
