/*
 * Checks the notes that come with the built-in bank against its sentences. groupsOf() reads the
 * prepositions back out of a template, in the order of the blanks, and the tests hold them against
 * the rule and alternatives stored for the same sentence and blank number. Templates, notes and
 * stored note texts are matched by index alone, so they must stay in the same order. Other tests
 * look up sample sentences, count sentences by topic and read a stored text with an unknown key.
 */
#include "bank/built_in_notes.h"
#include "bank/bank.h"
#include "bank/blank_notes.h"
#include "bank/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

// Lower-cases what it finds, so a group at the start of a sentence compares equal to the same
// preposition elsewhere. In "The cat jumped [onto] my lap" the brackets are at 15 and 20, which
// takes 4 characters from 16.
std::vector<std::string> groupsOf(std::string_view sentence)
{
    std::vector<std::string> groups;
    for (auto open = sentence.find('['); open != std::string_view::npos;
         open = sentence.find('[', open + 1))
        groups.push_back(
            lowerCased(sentence.substr(open + 1, sentence.find(']', open) - open - 1)));
    return groups;
}

// Looks for word as a whole word. The text is lower-cased here but word is not, so it must come in
// lower case. In "Line up in a row" the search for "in" first hits inside "line", rejects it for
// the l before it, and goes on to the real word at 8.
bool holdsWord(std::string_view text, std::string_view word)
{
    const auto lower = lowerCased(text);
    for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        // The test for 0 comes first so that lower[at - 1] cannot reach before the text. The cast
        // is needed because std::isalpha is undefined for negative char values.
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        const auto end = at + word.size();
        const bool endsWord =
            end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

TEST(BuiltInNotes, EveryBlankHasExactlyOneKnownRuleAndItsHintHidesThePreposition)
{
    const auto& bank = sentenceBank();
    ASSERT_EQ(bank.notes.size(), bank.templates.size());
    for (std::size_t s = 0; s < bank.templates.size(); ++s) {
        SCOPED_TRACE(bank.templates[s]);
        const auto groups = groupsOf(bank.templates[s]);
        // One stored piece per blank, no more: a stray ';' would shift them.
        const auto text = builtInNoteTexts()[s];
        // Pieces are split by ';', so their number is one more than the count of ';'.
        ASSERT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1,
                  groups.size());
        ASSERT_EQ(bank.notes[s].size(), groups.size());
        for (std::size_t b = 0; b < groups.size(); ++b) {
            const auto* rule = bank.notes[s][b].rule;
            ASSERT_NE(rule, nullptr) << "blank " << b + 1;
            // Compares pointers: the note must refer to the shared built-in rule, not to a copy
            // with the same key.
            EXPECT_EQ(builtInRule(rule->key), rule);
            // A hint that named the preposition would give the answer away.
            EXPECT_FALSE(holdsWord(rule->hint, groups[b]))
                << rule->key << "'s hint names " << groups[b];
        }
    }
}

TEST(BuiltInNotes, AlternativesArePrepositionsOtherThanTheBlanksOwn)
{
    // Every preposition of the bank's groups, and the few others native
    // speakers use in its sentences.
    std::set<std::string> prepositions{"aboard",  "beneath",    "close to", "in front of",
                                       "next to", "underneath", "upon"};
    // The set is filled from the whole bank before any alternative is checked, since an
    // alternative may be the preposition of a later sentence.
    const auto& bank = sentenceBank();
    for (const auto sentence : bank.templates) {
        for (const auto& group : groupsOf(sentence))
            prepositions.insert(group);
    }
    std::size_t withAlternatives = 0;
    for (std::size_t s = 0; s < bank.templates.size(); ++s) {
        const auto groups = groupsOf(bank.templates[s]);
        for (std::size_t b = 0; b < groups.size(); ++b) {
            const auto& alternatives = bank.notes[s][b].alternatives;
            withAlternatives += alternatives.empty() ? 0 : 1;
            std::set<std::string> seen;
            for (const auto& alternative : alternatives) {
                SCOPED_TRACE(std::string(bank.templates[s]) + ": " + alternative);
                EXPECT_TRUE(prepositions.contains(alternative));
                EXPECT_NE(alternative, groups[b]);
                EXPECT_EQ(alternative, lowerCased(alternative));
                // insert() reports false for a value already in the set, so this catches an
                // alternative listed twice for one blank.
                EXPECT_TRUE(seen.insert(alternative).second);
            }
        }
    }
    // Alternatives are the exception: most blanks take one preposition only.
    EXPECT_GT(withAlternatives, 0u);
    // Counts blanks, not alternatives: a blank with two of them adds 1.
    EXPECT_LT(withAlternatives, 100u);
}

struct Lookup {
    // Must match the template letter for letter, list numbers such as {11} included, so rewording
    // a sentence or renumbering the lists breaks its case.
    const char* sentence;
    std::size_t blank;
    const char* rule;
    std::vector<std::string> alternatives;
};

TEST(BuiltInNotes, TypicalSentencesOfEachTopicHaveTheirRule)
{
    const Lookup cases[] = {
        {"We will meet again [on] {11}", 0, "time-day", {}},
        {"I have been working here [since] {2}", 0, "time-since", {}},
        {"He works part time [during] the {1}", 0, "time-during", {"in"}},
        {"My essay is due [by] the end of the {13}", 0, "time-deadline", {}},
        {"The mirror hangs [on] the wall", 0, "place-surface", {}},
        {"I have a beautiful house [near] the sea", 0, "place-near", {"by", "close to"}},
        {"The milk is [in] the refrigerator next to the {52}", 0, "place-inside", {}},
        {"The cat jumped [onto] my lap", 0, "move-in-out", {"on"}},
        {"I swam [across] the whole lake", 0, "move-path", {}},
        {"It depends [on] the weather where we will go this weekend", 0, "dep-verb", {"upon"}},
        {"A good friend never lets you [down]", 0, "dep-phrasal", {}},
        {"I'm sorry. I must have done it [by] mistake", 0, "phrase-fixed", {}},
        {"Do you like to travel [by] {27}?", 0, "phrase-means", {}},
        {"This liquid smells [like] turpentine", 0, "other-like", {}},
    };
    const auto& bank = sentenceBank();
    for (const auto& lookup : cases) {
        SCOPED_TRACE(lookup.sentence);
        const auto found = std::find(bank.templates.begin(), bank.templates.end(),
                                     std::string_view(lookup.sentence));
        // Fatal, as the position of found is used as the sentence number below.
        ASSERT_NE(found, bank.templates.end());
        const auto* note =
            noteOf(bank, static_cast<std::size_t>(found - bank.templates.begin()), lookup.blank);
        ASSERT_NE(note, nullptr);
        ASSERT_NE(note->rule, nullptr);
        EXPECT_EQ(note->rule->key, lookup.rule);
        // Compares order too: {"by", "close to"} would not match the same two the other way round.
        EXPECT_EQ(note->alternatives, lookup.alternatives);
    }
}

TEST(BuiltInNotes, EveryTopicHasSentencesAndTheyCoverTheBank)
{
    const auto& bank = sentenceBank();
    // A set, because a sentence with blanks of two topics comes back for both and must count once.
    std::set<std::size_t> covered;
    for (const auto topic : kTopics) {
        const auto sentences = sentencesOfTopics(bank, TopicSet::of({topic}));
        EXPECT_GE(sentences.size(), 20u) << topicKey(topic);
        covered.insert(sentences.begin(), sentences.end());
    }
    // Fails if a sentence belongs to no topic, which would leave it out of reach of selection by a
    // single topic.
    EXPECT_EQ(covered.size(), bank.templates.size());
}

TEST(BuiltInNotes, AnUnknownStoredKeyLeavesTheRuleEmpty)
{
    // The unknown key keeps its place as a second note with a null rule. Dropping it would shift
    // the notes of later blanks onto the wrong ones.
    const auto notes = readNoteText("time-day|at;no-such-rule");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].rule, builtInRule("time-day"));
    EXPECT_EQ(notes[0].alternatives, std::vector<std::string>{"at"});
    EXPECT_EQ(notes[1].rule, nullptr);
}

}  // namespace
