#pragma once

#include "bank/blank_notes.h"

#include <span>
#include <string_view>

namespace quorvel::bank {

// The notes of the built-in templates, one per template in their order.
std::span<const SentenceNotes> builtInNotes();

// The notes as they are stored: one text per template, its blanks split by
// ';', each "rule-key" followed by "|alternative" for each alternative.
std::span<const std::string_view> builtInNoteTexts();

// A stored text read against the built-in rules; a key it does not know
// leaves that blank's rule empty, which the data test catches.
SentenceNotes readNoteText(std::string_view text);

}  // namespace quorvel::bank
