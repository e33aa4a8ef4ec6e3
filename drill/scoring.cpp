/*
 * Computes the success percentage and the texts of the evaluation boxes; unanswered questions are
 * not passed in but derived from the other counts.
 */
#include "drill/scoring.h"

#include <cmath>
#include <string>

namespace quorvel::drill {

int successPercent(int questions, int correct, int wrong, int falseWeight, int noAnswerWeight)
{
    const int noAnswer = questions - correct - wrong;
    // With 10 questions, 6 correct, 3 wrong and both weights -1, this is 6 - 3 - 1 = 2 points, or
    // 20%.
    const int points = correct + wrong * falseWeight + noAnswer * noAnswerWeight;
    // Dividing first matters: 23 / 40 * 100 lies just below 57.5 and gives 57.
    const double success = static_cast<double>(points) / questions * 100.0;
    const int rounded = static_cast<int>(std::nearbyint(success));  // ties to even
    // Negative weights can outweigh the correct answers: 1 correct and 3 wrong at -1 give -50,
    // shown as 0.
    return rounded < 0 ? 0 : rounded;
}

EvaluationTexts evaluate(int questions, int correct, int wrong, int falseWeight, int noAnswerWeight)
{
    const int noAnswer = questions - correct - wrong;
    return {
        std::to_string(questions) + " ",
        std::to_string(correct) + " ",
        std::to_string(wrong) + " ",
        std::to_string(noAnswer) + " ",
        std::to_string(successPercent(questions, correct, wrong, falseWeight, noAnswerWeight)) +
            "%",
    };
}

}  // namespace quorvel::drill
