#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel::drill {

inline constexpr int kMinQuestions = 20;
inline constexpr int kMaxQuestions = 359;

struct CountRange {
    int min = kMinQuestions;
    int max = kMaxQuestions;
};
// A test draws each template once at most: a bank of n templates offers
// min(20, n) to n questions, the built-in bank 20 to 359.
CountRange countRangeFor(std::size_t templates);

// The question count the learner typed, clamped to the range; nullopt when
// the text is empty or blank. Accepts blanks around an optional sign and
// decimal digits; numbers beyond 32 bits clamp like any other. Anything else
// throws std::runtime_error naming the text: "\"abc\" is an invalid integer".
std::optional<int> questionCountFromText(std::string_view text, CountRange range = {});

}  // namespace quorvel::drill
