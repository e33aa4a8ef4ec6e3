/*
 * Checks the five texts of an evaluation: the questions, correct, wrong and unanswered counts,
 * each with a trailing blank, and then the percentage.
 */
#include "drill/scoring.h"

#include <gtest/gtest.h>

namespace {

using quorvel::drill::evaluate;
using quorvel::drill::EvaluationTexts;

TEST(Evaluate, RoundsAfterDividingAndNeverGoesNegative)
{
    struct Case {
        int questions, correct, wrong, falseWeight, noAnswerWeight;
        EvaluationTexts expected;
    };
    // Unanswered is questions minus correct minus wrong. The points are the correct answers plus
    // the wrong and unanswered ones times their weights: of 5 questions, 3 correct, 1 wrong at -1
    // and 1 unanswered at 0 give 2 points, hence 40%.
    const Case cases[] = {
        {8, 1, 0, 0, 0, {"8 ", "1 ", "0 ", "7 ", "12%"}},       // 12.5 rounds to even
        {8, 3, 0, 0, 0, {"8 ", "3 ", "0 ", "5 ", "38%"}},       // 37.5 rounds to even
        {40, 23, 0, 0, 0, {"40 ", "23 ", "0 ", "17 ", "57%"}},  // 0.575 * 100 < 57.5
        {5, 1, 2, 0, 0, {"5 ", "1 ", "2 ", "2 ", "20%"}},
        {5, 1, 2, -1, -1, {"5 ", "1 ", "2 ", "2 ", "0%"}},  // -3 points clamp to 0
        {5, 3, 1, -1, 0, {"5 ", "3 ", "1 ", "1 ", "40%"}},
        {3, 2, 0, 0, 0, {"3 ", "2 ", "0 ", "1 ", "67%"}},
        {359, 359, 0, -1, -1, {"359 ", "359 ", "0 ", "0 ", "100%"}},
        {1, 0, 0, -1, -1, {"1 ", "0 ", "0 ", "1 ", "0%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions << " " << c.correct << " " << c.wrong << " "
                                        << c.falseWeight << " " << c.noAnswerWeight);
        EXPECT_EQ(evaluate(c.questions, c.correct, c.wrong, c.falseWeight, c.noAnswerWeight),
                  c.expected);
    }
}

}  // namespace
