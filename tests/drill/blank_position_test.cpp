/*
 * Checks how a cursor or selection in the edited sentence is traced back to a blank of the
 * question. The fixed words between the blanks serve as anchors: what stands between them in the
 * text is the entry, whether it is still "___", typed over or deleted. blankAt is tested by a
 * table of selections, and blanksInText directly for its byte positions and for questions without
 * blanks.
 */
#include "drill/blank_position.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::drill {
namespace {

// The blanks cover offsets 7 to 10 and 23 to 26, end excluded, and the table's selections are
// counted from these.
constexpr std::string_view kQuestion = "We met ___ the station ___ noon.";

struct PositionCase {
    const char* name;
    std::string_view question;
    std::string text;
    // Offsets into text, not into the question. Equal values mean a bare cursor, and start may
    // exceed end for a selection made backwards.
    std::size_t start;
    std::size_t end;
    std::optional<std::size_t> blank;  // nothing: the cursor stands in none
    std::string_view entry = {};       // what stands in that blank now
    bool startsSentence = false;
};

class BlankAt : public ::testing::TestWithParam<PositionCase> {};

TEST_P(BlankAt, FindsTheBlankTheSelectionStandsIn)
{
    const auto& c = GetParam();
    const auto found = blankAt(c.question, c.text, c.start, c.end);
    // Stops here on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(found.has_value(), c.blank.has_value()) << c.name;
    if (!found) return;
    EXPECT_EQ(found->index, *c.blank) << c.name;
    // Each question in the table has two blanks, so a new row with another number needs its own
    // expected count.
    EXPECT_EQ(found->count, 2u) << c.name;
    EXPECT_EQ(found->startsSentence, c.startsSentence) << c.name;
    // The entry's position refers to the text as it stands now. With "outside of" typed it starts
    // at 7 and is ten long, although the blank was three.
    EXPECT_EQ(c.text.substr(found->entry.start, found->entry.length), c.entry) << c.name;
}

// Typing moves what follows: with "at" in the first blank the second starts at 22 instead of 23,
// and three leading whitespace characters move it on to 25. A change of case in the fixed words is
// accepted, a changed word is not. The row with 500 letters keeps the fixed words intact and must
// still find nothing, so length alone can rule a text out.
INSTANTIATE_TEST_SUITE_P(
    Table, BlankAt,
    ::testing::Values(
        PositionCase{"first blank selected", kQuestion, std::string(kQuestion), 7, 10, 0, "___"},
        PositionCase{"second blank selected", kQuestion, std::string(kQuestion), 23, 26, 1, "___"},
        PositionCase{"cursor inside a blank", kQuestion, std::string(kQuestion), 24, 24, 1, "___"},
        PositionCase{"cursor just after a blank", kQuestion, std::string(kQuestion), 10, 10, 0,
                     "___"},
        PositionCase{"cursor in the fixed words", kQuestion, std::string(kQuestion), 3, 3, {}},
        PositionCase{"selection across a fixed word", kQuestion, std::string(kQuestion), 7, 26, {}},
        PositionCase{"first typed over, second selected", kQuestion,
                     "We met at the station ___ noon.", 22, 25, 1, "___"},
        PositionCase{"longer entry typed", kQuestion, "We met outside of the station ___ noon.", 7,
                     7, 0, "outside of"},
        PositionCase{"both typed over, cursor in the second", kQuestion,
                     "We met at the station at noon.", 23, 23, 1, "at"},
        PositionCase{"entry deleted, cursor in its place", kQuestion,
                     "We met  the station ___ noon.", 7, 7, 0, ""},
        PositionCase{"surrounding line breaks", kQuestion, "\n  We met at the station ___ noon.\n",
                     25, 28, 1, "___"},
        PositionCase{"backwards selection", kQuestion, std::string(kQuestion), 10, 7, 0, "___"},
        PositionCase{"sentence starts with a blank", "___ May we went ___ Rome.",
                     "___ May we went ___ Rome.", 0, 3, 0, "___", true},
        PositionCase{"initial blank typed capitalised", "___ May we went ___ Rome.",
                     "In May we went ___ Rome.", 15, 18, 1, "___"},
        PositionCase{"learner capitalised the first word", "we met ___ the station ___ noon.",
                     "We met ___ the station ___ noon.", 7, 10, 0, "___"},
        PositionCase{
            "fixed words changed", kQuestion, "We saw ___ the station ___ noon.", 7, 10, {}},
        PositionCase{"text far longer than the question",
                     kQuestion,
                     "We met " + std::string(500, 'x') + " the station ___ noon.",
                     7,
                     7,
                     {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Replaces what GoogleTest does not accept in a name. The cast keeps isalnum defined for
        // negative char values.
        for (auto& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(BlanksInText, GivesEachEntryInBytesOfTheText)
{
    const std::string text = "We met \xc3\xa0 la the station ___ noon.";  // "à la", two bytes for à
    const auto spans = blanksInText(kQuestion, text);
    ASSERT_TRUE(spans);
    ASSERT_EQ(spans->size(), 2u);
    // The entry is four characters but five bytes, so the next blank starts at byte 25. Counting
    // characters would cut both pieces in the wrong place.
    EXPECT_EQ(text.substr((*spans)[0].start, (*spans)[0].length), "\xc3\xa0 la");
    EXPECT_EQ(text.substr((*spans)[1].start, (*spans)[1].length), "___");
}

TEST(BlanksInText, NothingForAQuestionWithoutBlanks)
{
    // Even a text equal to the question gives no value at all here, rather than an empty list.
    EXPECT_FALSE(blanksInText("No blank here.", "No blank here."));
    EXPECT_FALSE(blankAt("No blank here.", "No blank here.", 0, 0));
}

}  // namespace
}  // namespace quorvel::drill
