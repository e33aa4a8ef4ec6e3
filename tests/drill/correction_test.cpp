/*
 * Checks how a typed sentence is compared with the right one. The fixed text of the question is
 * laid over the typed text, and what lies between its parts is taken as the entries of the blanks.
 * If the fixed text does not fit, the blanks are not judged and the changes to the rest are named
 * instead. The description is made from the finished comparison alone. A separate yes or no check
 * forgives capitals in the prepositions and longer runs of spaces.
 */
#include "drill/correction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quorvel::drill::checkBlanks;
using quorvel::drill::Correction;
using quorvel::drill::describeCorrection;

// When the fixed text was changed, the entry is expected empty and not marked wrong, because no
// entry could be cut out of the sentence. The expected group is still filled in for the
// description.
struct Blank {
    std::string expected;
    std::string typed;
    bool wrong;
};

struct Case {
    const char* title;
    std::string question;
    std::string answer;
    std::string typed;
    std::vector<Blank> blanks;
    bool restChanged;
    std::string description;
};

// An early blank takes the shortest entry that lets the next fixed text follow, and the last one
// takes what is left before the end. In "Put it in the box in the box on the box." the first entry
// is therefore "in", and the second is "in the box on", since only the final " the box." closes
// the sentence.
TEST(Correction, FindsTheFailedBlanks)
{
    const std::string q3 = "I went ___ the shop ___ Monday ___ noon.";
    const std::string a3 = "I went to the shop on Monday at noon.";
    // The single spaces around a blank belong to the fixed text. A deleted group therefore leaves
    // two spaces and an empty entry, and one space too many before "to" becomes part of the entry
    // as " to". Underscores left standing and an empty entry are told in the same way, as left
    // empty.
    const Case cases[] = {
        {"one wrong blank of three",
         q3,
         a3,
         "I went to the shop at Monday at noon.",
         {{"to", "to", false}, {"on", "at", true}, {"at", "at", false}},
         false,
         "Blank 2: you wrote at, correct is on."},
        {"all wrong",
         q3,
         a3,
         "I went in the shop in Monday in noon.",
         {{"to", "in", true}, {"on", "in", true}, {"at", "in", true}},
         false,
         "Blank 1: you wrote in, correct is to. Blank 2: you wrote in, correct is on. "
         "Blank 3: you wrote in, correct is at."},
        {"a blank left as it was",
         q3,
         a3,
         "I went to the shop ___ Monday at noon.",
         {{"to", "to", false}, {"on", "___", true}, {"at", "at", false}},
         false,
         "Blank 2: left empty, correct is on."},
        {"a blank deleted",
         q3,
         a3,
         "I went to the shop  Monday at noon.",
         {{"to", "to", false}, {"on", "", true}, {"at", "at", false}},
         false,
         "Blank 2: left empty, correct is on."},
        {"extra blanks around an entry",
         q3,
         a3,
         "I went  to the shop on Monday at noon.",
         {{"to", " to", true}, {"on", "on", false}, {"at", "at", false}},
         false,
         "Blank 1: right preposition, extra spaces."},
        {"fixed text changed",
         q3,
         a3,
         "I walked to the shop on Monday at noon.",
         {{"to", "", false}, {"on", "", false}, {"at", "", false}},
         true,
         "The rest of the sentence was changed too: a word was changed: 'walked' for 'went'. The "
         "prepositions are: to, on, at."},
        {"starts with a group",
         "___ the 20th century, lot of things were different.",
         "In the 20th century, lot of things were different.",
         "in the 20th century, lot of things were different.",
         {{"In", "in", true}},
         false,
         "Blank 1: you wrote in, correct is In (a capital letter)."},
        {"ends with a group",
         "I am sorry to deal ___.",
         "I am sorry to deal with.",
         "I am sorry to deal for.",
         {{"with", "for", true}},
         false,
         "Blank 1: you wrote for, correct is with."},
        {"a group of two words",
         "They began to drop ___ the race one ___ one.",
         "They began to drop out of the race one by one.",
         "They began to drop out the race one by one.",
         {{"out of", "out", true}, {"by", "by", false}},
         false,
         "Blank 1: you wrote out, correct is out of."},
        {"an entry that holds the next fixed text",
         "Put it ___ the box ___ the box.",
         "Put it in the box on the box.",
         "Put it in the box in the box on the box.",
         {{"in", "in", false}, {"on", "in the box on", true}},
         false,
         "Blank 2: you wrote in the box on, correct is on."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto correction = checkBlanks(c.question, c.answer, c.typed);
        EXPECT_FALSE(correction.noAnswer);
        EXPECT_EQ(correction.restChanged, c.restChanged);
        // The entries are read by index below, so a wrong number of blanks has to end the test
        // here.
        ASSERT_EQ(correction.blanks.size(), c.blanks.size());
        for (std::size_t i = 0; i < c.blanks.size(); ++i) {
            const auto& check = correction.blanks[i];
            EXPECT_EQ(check.expected, c.blanks[i].expected) << i;
            EXPECT_EQ(check.typed, c.blanks[i].typed) << i;
            EXPECT_EQ(check.wrong, c.blanks[i].wrong) << i;
            // Start and length point into the right answer and not into the typed sentence, so
            // they hold even where nothing usable was typed.
            EXPECT_EQ(c.answer.substr(check.start, check.length), check.expected) << i;
        }
        EXPECT_EQ(describeCorrection(correction), c.description);
    }
}

// A slip is the right preposition written otherwise: marked apart from a
// wrong blank and told what it was; the sentence still counts as false.
TEST(Correction, TellsSlipsFromMistakes)
{
    using quorvel::drill::Slip;
    // Both blanks ask for the same group, so a slip noted at the wrong blank shows up at once.
    const std::string question = "He arrived ___ France ___ May.";
    const std::string answer = "He arrived in France in May.";
    // An entry is a slip if it equals the group once outer spaces and capitals are ignored. " IN "
    // becomes "in" and is told as both, while "At" becomes "at", which is another preposition, so
    // its capital is not mentioned. With "in  France" the fixed text takes one of the two spaces
    // and the entry keeps the other.
    const struct {
        const char* title;
        std::string typed;
        Slip first;
        Slip second;
        std::string told;       // every wrong blank
        std::string slipsOnly;  // the note under the sentence
    } cases[] = {
        {"a capital", "He arrived In France in May.", Slip::Capital, Slip::None,
         "Blank 1: you wrote In, correct is in (a capital letter).",
         "Blank 1: you wrote In, correct is in (a capital letter)."},
        {"a trailing space", "He arrived in  France in May.", Slip::Spaces, Slip::None,
         "Blank 1: right preposition, extra spaces.", "Blank 1: right preposition, extra spaces."},
        {"a leading space", "He arrived in France  in May.", Slip::None, Slip::Spaces,
         "Blank 2: right preposition, extra spaces.", "Blank 2: right preposition, extra spaces."},
        {"a capital and spaces", "He arrived  IN  France in May.", Slip::CapitalAndSpaces,
         Slip::None, "Blank 1: you wrote IN, correct is in (a capital letter and extra spaces).",
         "Blank 1: you wrote IN, correct is in (a capital letter and extra spaces)."},
        {"a wrong preposition with a capital", "He arrived At France in May.", Slip::None,
         Slip::None, "Blank 1: you wrote At, correct is in.", ""},
        {"a slip beside a mistake", "He arrived On France In May.", Slip::None, Slip::Capital,
         "Blank 1: you wrote On, correct is in. Blank 2: you wrote In, correct is in (a capital "
         "letter).",
         "Blank 2: you wrote In, correct is in (a capital letter)."},
        {"a misspelt preposition", "He arrived inn France in May.", Slip::None, Slip::None,
         "Blank 1: you wrote inn, correct is in.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto correction = checkBlanks(question, answer, c.typed);
        ASSERT_EQ(correction.blanks.size(), 2u);
        // Slip::None does not mean that the blank is right: it also stands for a real mistake.
        // Only the wrong flag tells the two apart.
        EXPECT_EQ(correction.blanks[0].slip, c.first);
        EXPECT_EQ(correction.blanks[1].slip, c.second);
        // A slip is still a wrong blank: the sentence is false.
        EXPECT_TRUE(c.first == Slip::None || correction.blanks[0].wrong);
        EXPECT_TRUE(c.second == Slip::None || correction.blanks[1].wrong);
        EXPECT_EQ(describeCorrection(correction), c.told);
        // With the last argument set, mistakes are left out and only slips are told. The text is
        // empty when there are none, as in the rows with "At" and "inn".
        EXPECT_EQ(describeCorrection(correction, {}, true), c.slipsOnly);
    }
    // Nothing is told of slips where nothing could be aligned.
    EXPECT_EQ(describeCorrection(checkBlanks(question, answer, "She went in France."), {}, true),
              "");
}

// With spaces and capitals forgiven, only the prepositions' case and runs of
// spaces may differ from the answer.
TEST(Correction, ForgivingSpacesAndCapitals)
{
    // One blank opens the sentence, so the row with a small "in" at the start tests the capital
    // that the answer has there.
    const std::string question = "___ the morning he arrived ___ France ___ the train.";
    const std::string answer = "In the morning he arrived in France by the train.";
    // A run of spaces may be longer than in the answer, also within the fixed text, but a space
    // may not appear where the answer has none: "train ." fails for that, and so does "i n".
    // Capitals are forgiven in the prepositions only, so "Morning" fails. A missing full stop or a
    // missing group is not forgiven either.
    const struct {
        std::string typed;
        bool correct;
    } cases[] = {
        {"In the morning he arrived in France by the train.", true},
        {"in the morning he arrived IN France By the train.", true},
        {"In the morning he arrived in  France by   the train.", true},
        {"In  the morning  he arrived in France by the train.", true},
        {"in  the morning he arrived  In France by the train.", true},
        {"In the morning he arrived on France by the train.", false},
        {"In the morning he arrived inn France by the train.", false},
        {"In the Morning he arrived in France by the train.", false},
        {"In the morning he arrived in France by the train", false},
        {"In the morning he arrived in France by the  train .", false},
        {"In the morning he arrived in France  the train.", false},
        {"In the morning he arrived i n France by the train.", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(quorvel::drill::matchesForgiving(question, answer, c.typed), c.correct);
    }
}

TEST(Correction, EmptyAndOversizedAnswers)
{
    const std::string question = "Stay ___ home.";
    const std::string answer = "Stay at home.";
    const auto empty = checkBlanks(question, answer, "");
    EXPECT_TRUE(empty.noAnswer);
    ASSERT_EQ(empty.blanks.size(), 1u);
    // With no answer the blanks are marked wrong, unlike in a sentence whose fixed text was
    // changed, where they are left unmarked.
    EXPECT_TRUE(empty.blanks[0].wrong);
    EXPECT_EQ(describeCorrection(empty), "No answer. The prepositions are: at.");

    // Ten thousand repeats of the fixed text are judged at once, not searched.
    std::string flood = "Stay ";
    // The flood starts with "Stay " and ends with " home.", so it would fit the question with one
    // huge entry of about 120,000 bytes. It has to be reported as changed all the same, which
    // shows that the length decides before any alignment.
    for (int i = 0; i < 10000; ++i)
        flood += " home. Stay ";
    flood += "at home.";
    const auto oversized = checkBlanks(question, answer, flood);
    EXPECT_TRUE(oversized.restChanged);
}

// What a learner changed besides the blanks, as the note under the sentence names it.
TEST(Correction, NamesWhatTheRestChanged)
{
    const std::string question = "I stayed ___ home ___ the evening.";
    const std::string answer = "I stayed at home in the evening.";
    // Words and punctuation marks are compared one by one, so a comma or a full stop can be added,
    // missing or changed like a word. Up to two changes are named in the order of the sentence,
    // and more are summed up. In the last row these are "We" for "I", "house" for "home" and the
    // full stop, while "our" goes to the entry of the blank before it. If only spaces differ, no
    // word can be named and the spaces are.
    const struct {
        const char* title;
        std::string typed;
        std::string named;
    } cases[] = {
        {"full stop left out", "I stayed at home in the evening", "the full stop is missing"},
        {"full stop left out, a blank wrong too", "I stayed on home in the evening",
         "the full stop is missing"},
        {"a word for another", "I stayed at house in the evening.",
         "a word was changed: 'house' for 'home'"},
        {"a word for another, capital", "I stayed at Home in the evening.",
         "a word was changed: 'Home' for 'home'"},
        {"a word left out", "I stayed at home in evening.", "a word is missing: 'the'"},
        {"a word added", "I stayed at home in the late evening.", "a word was added: 'late'"},
        {"a comma added", "I stayed at home, in the evening.", "a ',' was added"},
        {"another mark for the full stop", "I stayed at home in the evening!",
         "a word was changed: '!' for '.'"},
        {"two changes, in the sentence's order", "I remained at home in the evening",
         "a word was changed: 'remained' for 'stayed'; the full stop is missing"},
        {"a word typed after a blank is its entry", "I stayed at the house in the evening.",
         "a word was changed: 'house' for 'home'"},
        {"a word added and one left out", "Yesterday I stayed at home in evening.",
         "a word was added: 'Yesterday'; a word is missing: 'the'"},
        {"only spaces", "I  stayed at home in the evening.", "the spaces were changed"},
        {"three changes or more", "We stayed at our house in the evening",
         "several words were changed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto correction = checkBlanks(question, answer, c.typed);
        // The names of the changes mean something only when the rest did change, so a row that
        // fails this ends the test.
        ASSERT_TRUE(correction.restChanged);
        EXPECT_EQ(quorvel::drill::describeRestChanges(correction), c.named);
        // As the blanks could not be judged, the description lists the right prepositions instead
        // of saying what was typed in each place.
        EXPECT_EQ(describeCorrection(correction), "The rest of the sentence was changed too: " +
                                                      c.named + ". The prepositions are: at, in.");
    }
    // The slips of the blanks are not told while the rest is changed.
    EXPECT_EQ(describeCorrection(checkBlanks(question, answer, "I stayed at home in the evening"),
                                 {}, true),
              "");
    // A right sentence, or one whose fixed words stand, names no change.
    EXPECT_TRUE(
        checkBlanks(question, answer, "I stayed on home in the evening.").restChanges.empty());
    // Too long to compare: told as before.
    std::string flood = "I stayed ";
    // This makes about 800 bytes, already too long for the comparison word by word, though far
    // shorter than the flood in the test above.
    for (int i = 0; i < 100; ++i)
        flood += "at home ";
    const auto oversized = checkBlanks(question, answer, flood);
    // An empty list of changes has two meanings: nothing was changed, or the text was too long to
    // compare. The restChanged flag has to be read along with it.
    EXPECT_TRUE(oversized.restChanges.empty());
    EXPECT_EQ(describeCorrection(oversized),
              "The rest of the sentence was changed too. The prepositions are: at, in.");
}

TEST(Correction, NonAsciiTextKeepsByteOffsets)
{
    // In UTF-8 the apostrophe takes three bytes and the degree sign two, so "below" starts at byte
    // 12, although only nine characters stand before it. Code that marks the group in a string
    // with another encoding has to convert the offset first.
    const std::string question = "It\u2019s 20\u00B0 ___ zero.";
    const std::string answer = "It\u2019s 20\u00B0 below zero.";
    const auto correction = checkBlanks(question, answer, "It\u2019s 20\u00B0 under zero.");
    ASSERT_EQ(correction.blanks.size(), 1u);
    EXPECT_EQ(correction.blanks[0].start, answer.find("below"));
    // The entry is cut out between whole pieces of fixed text, so the longer characters before it
    // neither shift nor split it.
    EXPECT_EQ(correction.blanks[0].typed, "under");
}

}  // namespace
