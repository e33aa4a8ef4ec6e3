#pragma once

#include "bank/generator.h"

#include <string>
#include <vector>

namespace quorvel::exercise {

// The prepositions of a drawn question, blank by blank, as the complete
// sentence writes them.
std::vector<std::string> answersOf(const bank::Question& entry);

// The blanks of a whole sheet: the most its score can be.
int blankCount(const std::vector<bank::Question>& sheet);

// What a sheet's word box offers: each preposition the sheet asks once, in
// lower case, in alphabetical order.
std::vector<std::string> wordBoxOf(const std::vector<bank::Question>& sheet);

}  // namespace quorvel::exercise
