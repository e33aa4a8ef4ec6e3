#pragma once

#include "bank/rules.h"
#include "drill/accepted_answer.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace quorvel::ui {

// After a right answer: "Your answer is correct!", or, where alternatives
// stood, "Correct. Also right here: near." naming the bank's own answers.
QString correctText(const std::vector<std::string>& alsoRight);

// One line per wrong blank told its rule:
// "Blank 2: on, days and dates (on Monday, on 5 May)."
QStringList whyLines(const std::vector<drill::BlankWhy>& why);

// A blank's hint, never its preposition: "Blank 1: a day or a date".
QString hintText(std::size_t blank, const bank::Rule& rule);

}  // namespace quorvel::ui
