/*
 * Checks how typed text becomes a question count and how the permitted range follows the size of
 * the bank. Text that holds a whole number is clamped into the range, blank text yields no count,
 * and the other texts must throw with the text quoted in the message. Calls that pass no range
 * expect the limits 20 to 359.
 */
#include "drill/question_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using quorvel::drill::CountRange;
using quorvel::drill::countRangeFor;
using quorvel::drill::questionCountFromText;

TEST(QuestionCount, ClampsValidTextAndRefusesTheRest)
{
    struct Case {
        std::string text;
        std::optional<int> count;  // nullopt: setting unchanged
        bool invalid = false;
    };
    const Case cases[] = {
        {"5", 20},
        {"1000", 359},
        {"-3", 20},
        {"20", 20},
        {"359", 359},
        {"50", 50},
        {"+40", 40},
        {"0050", 50},
        {" 50 ", 50},  // blanks around the number are ignored
        {"\t30\r\n", 30},
        {"99999999999", 359},  // beyond 32 bits: clamped like any large count
        {"-99999999999", 20},
        {"2147483648", 359},
        {"123456789012345678901234567890", 359},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt, true},
        {"12abc", std::nullopt, true},
        {"1 2", std::nullopt, true},
        {"0x20", std::nullopt, true},
        {"$20", std::nullopt, true},
        {"-", std::nullopt, true},
        {"+-5", std::nullopt, true},
        {"2.5", std::nullopt, true},
        {"\u0663\u0660", std::nullopt, true},             // Arabic-Indic digits
        {std::string(":\n\n\0", 4), std::nullopt, true},  // a NUL must not cut the message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        // Blank texts are not invalid: they return nullopt and go through the plain comparison
        // below.
        if (c.invalid) {
            try {
                questionCountFromText(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& error) {
                auto shown = c.text;
                // The message shows a NUL as a backslash and a zero. Replacing the first one is
                // enough, as no case holds two.
                if (const auto nul = shown.find('\0'); nul != std::string::npos) {
                    shown.replace(nul, 1, "\\0");
                }
                EXPECT_EQ(error.what(), "\"" + shown + "\" is an invalid integer");
            }
        } else {
            EXPECT_EQ(questionCountFromText(c.text), c.count);
        }
    }
}

TEST(QuestionCount, RangeFollowsTheBank)
{
    struct Case {
        std::size_t templates;
        int min, max;
    };
    // Up to 20 templates both ends equal the bank's size, so 3 templates leave only the count 3.
    // From 21 on the minimum stays 20 and the maximum is the size.
    for (const auto& c : {Case{1, 1, 1}, Case{3, 3, 3}, Case{19, 19, 19}, Case{20, 20, 20},
                          Case{21, 20, 21}, Case{359, 20, 359}, Case{10'000, 20, 10'000}}) {
        SCOPED_TRACE(c.templates);
        const auto range = countRangeFor(c.templates);
        EXPECT_EQ(range.min, c.min);
        EXPECT_EQ(range.max, c.max);
    }
    // With equal ends every number lands on 3, from below as from above.
    const std::pair<std::string, int> typed[] = {
        {"1", 3}, {"3", 3}, {"20", 3}, {"-3", 3}, {"99999999999", 3}};
    for (const auto& [text, count] : typed)
        EXPECT_EQ(questionCountFromText(text, CountRange{3, 3}), count) << text;
    // The range replaces the default limits: without it 5000 would come back as 359.
    EXPECT_EQ(questionCountFromText("5000", countRangeFor(10'000)), 5000);
    EXPECT_EQ(questionCountFromText("20000", countRangeFor(10'000)), 10'000);
}

}  // namespace
