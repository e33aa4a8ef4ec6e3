#include "exercise/sheet_answers.h"

#include "drill/correction.h"

#include <algorithm>
#include <cctype>

namespace quorvel::exercise {

std::vector<std::string> answersOf(const bank::Question& entry)
{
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
        for (auto& word : answersOf(entry)) {
            // A sentence may begin with its preposition; the box offers the word.
            std::transform(word.begin(), word.end(), word.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            words.push_back(std::move(word));
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace quorvel::exercise
