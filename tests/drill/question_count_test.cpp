/*
 * Checks how typed text becomes a question count and how the allowed range follows from the size
 * of the bank. A number is clamped into the range, blank text gives NoCount, and other text comes
 * back inside InvalidCount for the message.
 */
#include "drill/question_count.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using quorvel::drill::CountRange;
using quorvel::drill::countRangeFor;
using quorvel::drill::InvalidCount;
using quorvel::drill::NoCount;
using quorvel::drill::questionCountFromText;
using quorvel::drill::TypedCount;

TEST(QuestionCount, ClampsValidTextAndRefusesTheRest)
{
    struct Case {
        std::string text;
        TypedCount count;  // NoCount: setting unchanged
    };
    // No range is passed, so the default of 20 to 359 applies: 5 rises to 20 and 1000 drops to
    // 359. One sign and leading zeros are accepted. The text with a NUL is given its length, since
    // a plain literal would end at the NUL.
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
        {"", NoCount{}},
        {"   ", NoCount{}},
        {"abc", InvalidCount{"abc"}},
        {"12abc", InvalidCount{"12abc"}},
        {"1 2", InvalidCount{"1 2"}},
        {"0x20", InvalidCount{"0x20"}},
        {"$20", InvalidCount{"$20"}},
        {"-", InvalidCount{"-"}},
        {"+-5", InvalidCount{"+-5"}},
        {"2.5", InvalidCount{"2.5"}},
        {"\u0663\u0660", InvalidCount{"\u0663\u0660"}},  // Arabic-Indic digits
        // A NUL must not cut the message.
        {std::string(":\n\n\0", 4), InvalidCount{":\n\n\\0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(questionCountFromText(c.text), c.count);
    }
}

TEST(QuestionCount, RangeFollowsTheBank)
{
    struct Case {
        std::size_t templates;
        int min, max;
    };
    // The upper end is the number of templates and the lower end is 20, or the number of templates
    // if that is smaller: 19 gives 19 to 19, 21 gives 20 to 21.
    for (const auto& c : {Case{1, 1, 1}, Case{3, 3, 3}, Case{19, 19, 19}, Case{20, 20, 20},
                          Case{21, 20, 21}, Case{359, 20, 359}, Case{10'000, 20, 10'000}}) {
        SCOPED_TRACE(c.templates);
        const auto range = countRangeFor(c.templates);
        EXPECT_EQ(range.min, c.min);
        EXPECT_EQ(range.max, c.max);
    }
    // With both ends at 3, every one of these numbers becomes 3, whether below, inside or far
    // above the range.
    const std::pair<std::string, int> typed[] = {
        {"1", 3}, {"3", 3}, {"20", 3}, {"-3", 3}, {"99999999999", 3}};
    for (const auto& [text, count] : typed)
        EXPECT_EQ(questionCountFromText(text, CountRange{3, 3}), TypedCount{count}) << text;
    // 5000 lies above the default limit of 359 but inside this bank's range, so it is kept.
    EXPECT_EQ(questionCountFromText("5000", countRangeFor(10'000)), TypedCount{5000});
    EXPECT_EQ(questionCountFromText("20000", countRangeFor(10'000)), TypedCount{10'000});
}

}  // namespace
