#include "drill/question_count.h"

#include "drill/typed_text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace quorvel::drill {

std::optional<int> questionCountFromText(std::string_view text)
{
    auto number = withoutSurroundingBlanks(text);
    if (number.empty()) return std::nullopt;

    const bool negative = number.front() == '-';
    if (negative || number.front() == '+') number.remove_prefix(1);
    const bool digitsOnly =
        !number.empty() &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) {
        throw std::runtime_error("\"" + withVisibleNuls(text) + "\" is an invalid integer");
    }
    // Any count beyond 359 means "as many as there are", however many digits.
    unsigned long long magnitude = 0;
    const auto error = std::from_chars(number.data(), number.data() + number.size(), magnitude).ec;
    if (error == std::errc::result_out_of_range || magnitude > kMaxQuestions) {
        return negative ? kMinQuestions : kMaxQuestions;
    }
    const int value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return std::clamp(value, kMinQuestions, kMaxQuestions);
}

}  // namespace quorvel::drill
