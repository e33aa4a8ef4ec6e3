#pragma once

#include "exchange/quiz.h"

#include <string>
#include <string_view>

namespace quorvel::exchange {

// Plain text as the HTML of a note's field: markup characters as entities, line ends as
// <br>, and the characters of the cloze syntax ("{{", "::", "}}") as entities, so that no
// sentence can open, split or close a cloze.
std::string fieldHtml(std::string_view plain);

// The text of a cloze note: the sentence with every blank as {{c1::...}}, all on one card.
// As HTML for the field, or as the plain text Anki sorts and checksums the note by.
std::string clozeHtml(const QuizSentence& sentence);
std::string clozePlain(const QuizSentence& sentence);

// A name as one tag: tags are separated by blanks, so runs of white space become "_".
std::string tagOf(std::string_view name);

}  // namespace quorvel::exchange
