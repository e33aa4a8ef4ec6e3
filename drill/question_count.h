#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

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

// Empty or blank text: the setting stays as it is.
struct NoCount {
    bool operator==(const NoCount&) const = default;
};
// Text that is no count, as the message quotes it: a NUL shows as "\0".
struct InvalidCount {
    std::string text;

    bool operator==(const InvalidCount&) const = default;
};
using TypedCount = std::variant<NoCount, int, InvalidCount>;

// The question count the learner typed, clamped to the range. Accepts blanks
// around an optional sign and decimal digits; numbers beyond 32 bits clamp
// like any other.
TypedCount questionCountFromText(std::string_view text, CountRange range = {});

}  // namespace quorvel::drill
