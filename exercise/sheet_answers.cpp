/*
 * Derives a sheet's answers, blank count and word box from its drawn questions. The other two
 * functions both build on answersOf, so score and box agree on what a blank is.
 */
#include "exercise/sheet_answers.h"

#include "drill/correction.h"

#include <algorithm>

namespace quorvel::exercise {

std::vector<std::string> answersOf(const bank::Question& entry)
{
    // The check runs with an empty third argument, as just the expected words are wanted.
    std::vector<std::string> answers;
    for (auto& blank :
         drill::checkBlanks(entry.question, entry.answer, "", bank::kLongBlankText).blanks)
        answers.push_back(std::move(blank.expected));
    return answers;
}

int blankCount(const std::vector<bank::Question>& sheet)
{
    int blanks = 0;
    for (const auto& entry : sheet)
        blanks += static_cast<int>(answersOf(entry).size());
    return blanks;
}

std::vector<std::string> wordBoxOf(const std::vector<bank::Question>& sheet)
{
    std::vector<std::string> words;
    for (const auto& entry : sheet) {
        // A sentence may begin with its preposition; the box offers the word.
        for (const auto& word : answersOf(entry))
            words.push_back(bank::lowerCased(word));
    }
    // unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace quorvel::exercise
