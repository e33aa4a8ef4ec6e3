#pragma once

#include <string>
#include <string_view>

namespace quorvel::drill {

// The text without the characters 0 to 32 (blanks, tabs, line breaks) before
// and after it; inner characters stay as typed.
std::string_view withoutSurroundingBlanks(std::string_view text);

}  // namespace quorvel::drill
