#pragma once

#include <string>
#include <string_view>

namespace quorvel::drill {

// What a voice reads of a question still to be answered: the sentence with
// a short pause ("...") for each blank, so the preposition is never said.
std::string spokenQuestion(std::string_view question);

}  // namespace quorvel::drill
