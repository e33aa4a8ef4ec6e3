#pragma once

#include "core/result.h"
#include "exchange/quiz.h"

#include <string>

namespace quorvel::exchange {

enum class QuizFormat { Moodle, Qti };

// The bytes of the quiz's file in the format.
Result<std::string> quizFile(QuizFormat format, const Quiz& quiz);

}  // namespace quorvel::exchange
