#pragma once

#include "bank/rules.h"

#include <QString>

namespace quorvel::ui {

// A rule's texts in the interface language: the built-in rules translated,
// a bank's own rules as their file wrote them. Examples stay English.
QString ruleName(const bank::Rule& rule);
QString ruleHint(const bank::Rule& rule);
QString ruleExplanation(const bank::Rule& rule);
QString ruleExamples(const bank::Rule& rule);

// "Time", "Place", ...: a topic as the window names it.
QString topicName(bank::Topic topic);

}  // namespace quorvel::ui
