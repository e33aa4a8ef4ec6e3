#pragma once

#include "bank/generator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::bank {

// One filling of a sentence: as the drill asks it and as the key writes it.
struct Drawing {
    std::string question;  // "___" per preposition group
    std::string answer;
    // Where the key's prepositions stand in `answer`: byte offset and length.
    std::vector<std::pair<std::size_t, std::size_t>> prepositions;
};

enum class DrawingsState {
    Drawn,
    NotASentence,  // a blank line, a comment, the title, a list or the header
    Faulty,        // the sentence, or a list it draws from, has a fault
};

struct SentenceDrawings {
    DrawingsState state = DrawingsState::NotASentence;
    std::vector<Drawing> drawings;
};

// The sentence on `line` (from 1) of a bank's bytes, filled `count` times
// with words drawn afresh from the bank's lists, each filling unlike the
// others where the lists allow. Faults elsewhere in the
// file do not keep it from being drawn.
SentenceDrawings drawSentence(std::string_view bytes, std::size_t line, std::size_t count,
                              RandomEngine& engine);

}  // namespace quorvel::bank
