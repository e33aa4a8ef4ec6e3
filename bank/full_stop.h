#pragma once

#include <string_view>

namespace quorvel::bank {

// A sentence that ends in none of . ! ? is closed with a full stop when it is
// drawn; the bank's check speaks of the sentence as it will then read.
inline bool takesFullStop(std::string_view sentence)
{
    return sentence.empty() ||
           std::string_view("!.?").find(sentence.back()) == std::string_view::npos;
}

}  // namespace quorvel::bank
