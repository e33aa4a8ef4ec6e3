#pragma once

#include "exchange/quiz.h"

#include <string>

namespace quorvel::exchange {

enum class QuizFormat { Moodle, Qti };

// The bytes of the quiz's file in the format; throws std::runtime_error when they cannot be
// made.
std::string quizFile(QuizFormat format, const Quiz& quiz);

}  // namespace quorvel::exchange
