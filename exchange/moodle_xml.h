#pragma once

#include "exchange/quiz.h"

#include <QByteArray>

namespace quorvel::exchange {

// The quiz as Moodle XML for Moodle's question bank import: the category
// $course$/top/Quorvel/<title> (with a sub-category "Version k" per version when there are
// several), then one embedded-answers (cloze) question per sentence, one point per blank.
QByteArray moodleXml(const Quiz& quiz);

// A gap's answer escaped for the embedded-answer syntax and for HTML.
std::string clozeAnswerText(std::string_view answer);

}  // namespace quorvel::exchange
