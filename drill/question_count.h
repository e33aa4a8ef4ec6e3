#pragma once

#include <optional>
#include <string_view>

namespace quorvel::drill {

inline constexpr int kMinQuestions = 20;
inline constexpr int kMaxQuestions = 359;

// The question count the learner typed, clamped to 20..359; nullopt when the
// text is empty or blank. Accepts blanks around an optional sign and decimal
// digits; numbers beyond 32 bits clamp like any other. Anything else throws
// std::runtime_error naming the text: "\"abc\" is an invalid integer".
std::optional<int> questionCountFromText(std::string_view text);

}  // namespace quorvel::drill
