#pragma once

#include "drill/correction.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// A blank of the question on screen, found in the learner's text.
struct BlankPosition {
    std::size_t index = 0;  // 0 for the first blank
    std::size_t count = 0;  // blanks in the question
    EntrySpan entry;        // what stands in it now, in bytes of the text
    bool startsSentence = false;
};

// Where each blank of `question` stands in `text`: the question with some
// blanks typed over, perhaps with blank characters around it. Nothing when
// the words around the blanks were changed.
std::optional<std::vector<EntrySpan>> blanksInText(std::string_view question,
                                                   std::string_view text);

// The blank whose entry holds the selection from `start` to `end` (byte
// offsets into text, equal for a bare cursor), the entry's ends included.
std::optional<BlankPosition> blankAt(std::string_view question, std::string_view text,
                                     std::size_t start, std::size_t end);

// The blank a hint is for: the one holding the selection, else the first
// still empty (nothing, spaces or the blank's line in it), else the first.
std::size_t blankForHint(std::string_view question, std::string_view text, std::size_t start,
                         std::size_t end);

}  // namespace quorvel::drill
