#pragma once

#include "exchange/quiz.h"

#include <QByteArray>

namespace quorvel::exchange {

// The quiz as Moodle XML for Moodle's question bank import: the category
// $course$/top/Quorvel/<title>, then one embedded-answers (cloze) question per sentence or,
// with several versions, one per version holding its numbered sentences; one point per blank,
// every typed gap of one width.
QByteArray moodleXml(const Quiz& quiz);

// A gap's answer escaped for the embedded-answer syntax and for HTML.
std::string clozeAnswerText(std::string_view answer);

}  // namespace quorvel::exchange
