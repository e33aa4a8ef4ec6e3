/*
 * Pins down the text and id rules that Anki notes are built from. Table-driven cases check how
 * plain text becomes field HTML, and a sentence with two blanks shows the cloze text in its HTML
 * and plain forms. The id tests fix guids, deck ids and checksums to exact values or ranges,
 * because a changed value would make Anki take an imported note or deck for a different one.
 */
#include "exchange/anki_text.h"
#include "exchange/anki_ids.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace quorvel::exchange;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FieldCase {
    const char* name;
    const char* plain;
    const char* html;
};

class FieldHtml : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldHtml, EscapesMarkupAndTheClozeSyntax)
{
    EXPECT_EQ(fieldHtml(GetParam().plain), GetParam().html);
}

// A single colon stays as it is, while a run of two or more is escaped throughout, since "::" has
// a meaning inside a cloze. "&amp;" in the input is plain text and becomes "&amp;amp;". "\r\n"
// counts as one line end and not two.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldHtml,
    ::testing::Values(
        FieldCase{"plain", "We met at noon.", "We met at noon."}, FieldCase{"empty", "", ""},
        FieldCase{"ampersand", "Tom & Jerry", "Tom &amp; Jerry"},
        FieldCase{"tags", "x < y > z", "x &lt; y &gt; z"},
        FieldCase{"quotes", "say \"hi\" and 'bye'", "say &quot;hi&quot; and 'bye'"},
        FieldCase{"entityStaysText", "&amp;", "&amp;amp;"},
        FieldCase{"singleColon", "at 10:30: late", "at 10:30: late"},
        FieldCase{"doubleColon", "A::B", "A&#58;&#58;B"},
        FieldCase{"tripleColon", "a:::b", "a&#58;&#58;&#58;b"},
        FieldCase{"braces", "a}} b{{c1::x", "a&#125;&#125; b&#123;&#123;c1&#58;&#58;x"},
        FieldCase{"lineEnds", "one\r\ntwo\nthree\rfour", "one<br>two<br>three<br>four"}),
    [](const auto& info) { return std::string(info.param.name); });

// There is one text more than there are blanks, and they alternate: texts[0], blank 0, texts[1],
// blank 1, texts[2]. The first text is empty because the sentence starts with a blank.
QuizSentence twoBlanks()
{
    QuizSentence sentence;
    sentence.texts = {"", " Tom & Jerry ran ", " the house::garden."};
    sentence.blanks = {{"Out of", {}}, {"to", {}}};
    sentence.sentence = "Out of Tom & Jerry ran to the house::garden.";
    return sentence;
}

TEST(ClozeText, PutsEveryBlankOnTheOneCardAndEscapesOnlyTheHtml)
{
    // Both blanks are numbered c1, because Anki makes one card for each different cloze number.
    EXPECT_EQ(clozeHtml(twoBlanks()),
              "{{c1::Out of}} Tom &amp; Jerry ran {{c1::to}} the house&#58;&#58;garden.");
    EXPECT_EQ(clozePlain(twoBlanks()),
              "{{c1::Out of}} Tom & Jerry ran {{c1::to}} the house::garden.");
}

TEST(ClozeText, TagsHoldNoBlanks)
{
    // Anki separates tags by blanks, so a tag cannot hold one. A run of blanks or tabs becomes a
    // single underscore, and those at the ends are dropped.
    EXPECT_EQ(tagOf("Travelling by train"), "Travelling_by_train");
    EXPECT_EQ(tagOf("  Class 3B \t  spring "), "Class_3B_spring");
    EXPECT_EQ(tagOf("Built-in"), "Built-in");
    EXPECT_EQ(tagOf(""), "");
}

TEST(AnkiIds, GuidFollowsBankTemplateAndWordsAndNothingElse)
{
    const auto guid = noteGuid("built-in", "We met [in] {3}.", "We met in Paris.");
    EXPECT_EQ(noteGuid("built-in", "We met [in] {3}.", "We met in Paris."), guid);
    const std::set<std::string> others{
        guid,
        noteGuid("Class 3B 0123abcd", "We met [in] {3}.", "We met in Paris."),
        noteGuid("built-in", "We met [in] {4}.", "We met in Paris."),
        noteGuid("built-in", "We met [in] {3}.", "We met in Rome."),
        // The parts are kept apart: moving a word across them is another note.
        noteGuid("built-in", "We met [in] {3}", ".We met in Paris."),
    };
    // The set drops duplicates, so a size of five means that all five guids differ.
    EXPECT_EQ(others.size(), 5u);
    for (const auto& each : others) {
        EXPECT_GE(each.size(), 10u);
        EXPECT_EQ(each.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789"),
                  std::string::npos)
            << each;
    }
    // Learners keep decks for years: a later version must give an imported note the same GUID.
    // The value is SHA-1's first 64 bits of the parts joined by \x1f, in base 62.
    EXPECT_EQ(guid, "lHWR9r36fGT");
}

TEST(AnkiIds, DeckAndNoteTypeIdsAreFixedAndReadExactlyAsDoubles)
{
    const auto deck = deckId("Quorvel::Built-in sentences");
    EXPECT_EQ(deckId("Quorvel::Built-in sentences"), deck);
    EXPECT_NE(deckId("Quorvel::My mistakes"), deck);
    EXPECT_NE(deckId("Quorvel"), deck);
    for (const auto id : {deck, deckId("Quorvel"), noteTypeId()}) {
        EXPECT_GT(id, 1);  // never Anki's default deck
        // Below 2^53 a double holds every integer exactly, so an id survives a JSON reader that
        // keeps numbers as doubles.
        EXPECT_LT(id, qint64(1) << 53);
        EXPECT_EQ(static_cast<qint64>(static_cast<double>(id)), id);
    }
}

TEST(AnkiIds, ChecksumIsTheFirst32BitsOfTheSha1)
{
    // The published SHA-1 of "abc" is a9993e36 4706816a ...
    EXPECT_EQ(fieldChecksum("abc"), 0xa9993e36LL);
    EXPECT_EQ(fieldChecksum(""), 0xda39a3eeLL);
}

}  // namespace
