#pragma once

#include "bank/generator.h"
#include "drill/rest_changes.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// How a wrong entry that holds the right preposition differs from it.
enum class Slip { None, Capital, Spaces, CapitalAndSpaces };

// One blank of a question, checked against what the learner wrote there.
struct BlankCheck {
    std::string expected;  // the preposition, as in the correct sentence
    std::string typed;     // the learner's entry; empty when none was found
    bool wrong = true;
    std::size_t start = 0;   // where the preposition stands in the correct sentence, in bytes
    std::size_t length = 0;  // its length in bytes
    Slip slip = Slip::None;  // set on a wrong entry that is the preposition written otherwise

    bool operator==(const BlankCheck&) const = default;
};

// Which blanks of a false answer failed. When the learner changed the fixed
// text too, no blank can be judged on its own: restChanged is set and every
// blank counts as unchecked (wrong stays false), and restChanges says what
// changed (nothing for a sentence too long to compare).
struct Correction {
    std::vector<BlankCheck> blanks;
    bool noAnswer = false;
    bool restChanged = false;
    std::vector<RestChange> restChanges;

    bool operator==(const Correction&) const = default;
};

// Aligns the typed sentence (already trimmed) with the text between the
// blanks of the question, and the correct sentence likewise, blank by blank.
Correction checkBlanks(std::string_view question, std::string_view answer, std::string_view typed,
                       std::string_view blank = bank::kShortBlankText);

// The slip of an entry against the preposition expected: another
// capitalisation, spaces added around it or inside it, or both.
Slip slipOf(std::string_view typed, std::string_view expected);

// Every run of spaces made one space; with `trim`, none left at either end.
std::string oneSpaced(std::string_view text, bool trim);

// Whether a typed sentence counts as correct when spaces and capitals are
// forgiven: equal to the answer once every run of spaces is one space, each
// blank's preposition compared without regard to case, the rest unchanged.
bool matchesForgiving(std::string_view question, std::string_view answer, std::string_view typed);

// Where each blank's entry stands in text, as byte offsets: text must be the
// question's fixed words with anything (also nothing) in place of each blank.
// Nothing when the fixed words were changed, or for a question without blanks.
struct EntrySpan {
    std::size_t start = 0;
    std::size_t length = 0;
};
std::optional<std::vector<EntrySpan>> entrySpans(std::string_view question, std::string_view text,
                                                 std::string_view blank = bank::kShortBlankText);

// The sentences a correction is told in; %1, %2 and %3 stand for what each
// says it takes. A window passes them in its language.
struct CorrectionPhrases {
    std::string separator = ", ";                                   // between prepositions
    std::string noAnswer = "No answer. The prepositions are: %1.";  // %1 the prepositions
    std::string restChanged = "The rest of the sentence was changed too. The prepositions are: %1.";
    // %1 what changed, %2 the prepositions
    std::string restChangedNamed =
        "The rest of the sentence was changed too: %1. The prepositions are: %2.";
    // What changed, as restChangedNamed's %1 and the note under the sentence tell it.
    std::string changeSeparator = "; ";
    std::string fullStopMissing = "the full stop is missing";
    std::string markMissing = "a '%1' is missing";                  // the mark
    std::string markAdded = "a '%1' was added";                     // the mark
    std::string wordChanged = "a word was changed: '%1' for '%2'";  // typed, correct
    std::string wordMissing = "a word is missing: '%1'";
    std::string wordAdded = "a word was added: '%1'";
    std::string spacing = "the spaces were changed";
    std::string severalChanged = "several words were changed";       // more than two changes
    std::string leftEmpty = "Blank %1: left empty, correct is %2.";  // number, preposition
    std::string wrote = "Blank %1: you wrote %2, correct is %3.";    // number, typed, preposition
    std::string capital = "Blank %1: you wrote %2, correct is %3 (a capital letter).";
    std::string spaces = "Blank %1: right preposition, extra spaces.";  // number
    // number, the entry without its spaces, preposition
    std::string capitalAndSpaces =
        "Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).";
};

// The phrase with %1, %2, ... replaced by the values, each once.
std::string fillPhrase(std::string_view phrase, std::initializer_list<std::string_view> values);

// What the learner changed besides the blanks, in words: "the full stop is
// missing"; empty when nothing is named.
std::string describeRestChanges(const Correction& correction,
                                const CorrectionPhrases& phrases = {});

// The correction in words, for a screen reader:
// "Blank 2: you wrote at, correct is on."
// With `slipsOnly`, only the blanks that hold a slip are told.
std::string describeCorrection(const Correction& correction, const CorrectionPhrases& phrases = {},
                               bool slipsOnly = false);

}  // namespace quorvel::drill
