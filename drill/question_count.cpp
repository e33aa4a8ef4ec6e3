/*
 * Derives the range of question counts from a bank's size and fits a typed count into it, telling
 * apart blank text, text that is no integer and a number.
 */
#include "drill/question_count.h"

#include "core/failure_text.h"
#include "drill/typed_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

namespace quorvel::drill {

CountRange countRangeFor(std::size_t templates)
{
    const int count = static_cast<int>(std::min<std::size_t>(templates, INT_MAX));
    // With 12 templates both ends are 12; min never exceeds max, which std::clamp below requires.
    return {std::min(kMinQuestions, count), count};
}

TypedCount questionCountFromText(std::string_view text, CountRange range)
{
    auto number = withoutSurroundingBlanks(text);
    if (number.empty()) return NoCount{};

    const bool negative = number.front() == '-';
    if (negative || number.front() == '+') number.remove_prefix(1);
    const bool digitsOnly =
        !number.empty() &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) return InvalidCount{quorvel::withVisibleNuls(text)};
    // Any count beyond the range means "as many as there are", however many
    // digits.
    unsigned long long magnitude = 0;
    const auto error = std::from_chars(number.data(), number.data() + number.size(), magnitude).ec;
    // On overflow from_chars leaves magnitude at 0, so the error must be tested too. In 20 to 359,
    // 500 gives 359 and -500 gives 20; what passes fits an int.
    if (error == std::errc::result_out_of_range ||
        magnitude > static_cast<unsigned long long>(range.max)) {
        return negative ? range.min : range.max;
    }
    const int value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return std::clamp(value, range.min, range.max);
}

}  // namespace quorvel::drill
