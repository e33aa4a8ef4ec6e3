#pragma once

#include "drill/drill_view.h"

#include <array>
#include <string_view>

namespace quorvel::drill {

// A scoring scheme: a correct answer is always worth one point.
struct Scheme {
    std::string_view caption;
    int falseWeight;
    int noAnswerWeight;
};

inline constexpr std::array<Scheme, 3> kSchemes{{
    {"1  0", 0, 0},
    {"1 -1", -1, -1},
    {"1   0   -1", -1, 0},
}};

// Success in percent for Q questions (Q >= 1): points / Q first, then times
// 100, rounded half to even, never below 0.
int successPercent(int questions, int correct, int wrong, int falseWeight, int noAnswerWeight);

// The box figures after Q questions with C correct and F false answers.
Evaluation evaluation(int questions, int correct, int wrong, int falseWeight, int noAnswerWeight);
// The figures as English writes them in the boxes: "20 ", "85%".
EvaluationTexts evaluationTexts(const Evaluation& figures);
// The box texts after Q questions with C correct and F false answers.
EvaluationTexts evaluate(int questions, int correct, int wrong, int falseWeight,
                         int noAnswerWeight);

}  // namespace quorvel::drill
