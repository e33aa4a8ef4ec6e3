#pragma once

#include "bank/bank.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bank {

// The one engine type of the program; seeded once from the clock, by tests
// from a fixed value.
using RandomEngine = std::mt19937;

// One flag per template of the bank: set once the template has been drawn.
using UsedTable = std::vector<bool>;

inline constexpr std::string_view kBlankStyleInteractive = "interactive";
// The blank of the interactive style, "___"; the file style's is "________".
inline constexpr const char* kShortBlankText = "___";
inline constexpr const char* kLongBlankText = "________";
inline constexpr std::string_view kBlankStyleFile = "file";

struct Question {
    std::string question;  // the sentence with one blank per preposition
    std::string answer;    // the complete sentence
};

// Upper-cases the first character when it is a letter a-z; the answer of
// every question starts this way.
void capitaliseFirstLetter(std::string& text);

// The text with the letters A-Z in lower case; other bytes, UTF-8 among
// them, stay as they are. Prepositions are compared so.
std::string lowerCased(std::string_view text);

// Draws a template not yet marked in SentenceUsed and marks it; throws as
// GenerateQuestion does.
std::size_t drawUnusedTemplate(const Bank& bank, UsedTable& SentenceUsed, RandomEngine& engine);
// A fresh table with every template that has no blank of the topics marked:
// a draw narrowed to them is then the generator's own, and with every topic
// it draws as before.
UsedTable usedOutside(const Bank& bank, TopicSet topics);

// The question and answer of template `index`, its placeholders filled afresh.
Question fillTemplate(const Bank& bank, std::size_t index, std::string_view blankStyle,
                      RandomEngine& engine);

// Draws a template not yet marked in SentenceUsed, marks it, and fills it.
// Blank style "file" gives "________" per preposition, any other "___".
// Both are the caller's faults: std::logic_error when every template is
// already marked, std::invalid_argument when the table does not fit the bank.
Question GenerateQuestion(const Bank& bank, UsedTable& SentenceUsed, std::string_view blankStyle,
                          RandomEngine& engine);

}  // namespace quorvel::bank
