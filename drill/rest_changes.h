#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::drill {

// One change the learner made to the fixed words of a sentence, word by word;
// a punctuation mark counts as a word of its own.
struct RestChange {
    enum class Kind {
        FullStopMissing,
        MarkMissing,  // another punctuation mark: `was`
        MarkAdded,    // `now`
        WordChanged,  // `now` stands for `was`
        WordMissing,  // `was`
        WordAdded,    // `now`
        Spacing,      // only spaces differ
    };
    Kind kind = Kind::WordChanged;
    std::string was;  // as the correct sentence has it
    std::string now;  // as the learner wrote it

    bool operator==(const RestChange&) const = default;
};

// The changes that turn the correct sentence into the typed one, leaving out
// whatever stands at the blanks (byte ranges of answer): the fewest words
// changed, missing or added, in the order of the sentence; Spacing alone
// when the words are the same.
std::vector<RestChange> restChanges(std::string_view answer,
                                    const std::vector<std::pair<std::size_t, std::size_t>>& blanks,
                                    std::string_view typed);

}  // namespace quorvel::drill
