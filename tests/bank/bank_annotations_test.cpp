#include "bank/bank_parser.h"
#include "bank/bank_text.h"
#include "bank/blank_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

// Ends in a line feed, so text can be joined straight onto it; without that the first added line
// would run into the header line.
const std::string kHead = "Quorvel sentence bank 1\n";

LoadedBank parsed(const std::string& text)
{
    auto result = parseBank(text);
    // Has to come before result.bank is dereferenced: refused text leaves that optional empty.
    if (!result.errors.empty()) {
        // ADD_FAILURE and not an ASSERT, because GoogleTest's fatal assertions return void and
        // this function returns a bank.
        ADD_FAILURE() << result.errors.front().line << ":" << result.errors.front().column << ": "
                      << result.errors.front().message;
        // The calling test runs on after the failure, so it still gets a bank of one sentence to
        // look into. Tests that index further must check sizes first.
        return LoadedBank({}, {}, {}, {"[x]"});
    }
    return std::move(*result.bank);
}

TEST(BankAnnotations, ReadRulesTopicsAndAlternativesKeepingTheSentenceAsBefore)
{
    // One bank covers the kinds of blank: built-in rules by key in sentence 0, the file's own rule
    // and a bare topic in sentence 1, and no note in sentence 2.
    const auto loaded = parsed(kHead +
                               "rule platform: place | platforms | where a train stands | At "
                               "stands before a platform. | at platform 4\n"
                               "list day: Monday\n"
                               "We met [on#time-day] {day} [near|by|next to#place-near] the sea\n"
                               "It leaves [at#platform] platform 4 [in#time]\n"
                               "Plain [in] May\n");
    const auto& bank = loaded.view();
    ASSERT_EQ(bank.templates.size(), 3u);
    // The template keeps just the first preposition: [near|by|next to#place-near] reads [near].
    // {day} turns into {0}, the number of the first list.
    EXPECT_EQ(bank.templates[0], "We met [on] {0} [near] the sea");
    EXPECT_EQ(bank.templates[1], "It leaves [at] platform 4 [in]");

    const auto* day = noteOf(bank, 0, 0);
    ASSERT_NE(day, nullptr);
    ASSERT_NE(day->rule, nullptr);
    // Compares pointers: a built-in key leads to the very rule object that builtInRule() returns,
    // not to a copy.
    EXPECT_EQ(day->rule, builtInRule("time-day"));
    EXPECT_TRUE(day->alternatives.empty());
    const auto* near = noteOf(bank, 0, 1);
    ASSERT_NE(near, nullptr);
    // near itself is the blank's own preposition and is not repeated among its alternatives.
    EXPECT_EQ(near->alternatives, (std::vector<std::string>{"by", "next to"}));
    EXPECT_EQ(near->topic(), Topic::Place);

    const auto* own = noteOf(bank, 1, 0);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->rule, nullptr);
    EXPECT_EQ(own->rule->key, "platform");
    EXPECT_EQ(own->rule->hint, "where a train stands");
    EXPECT_EQ(own->rule->examples, "at platform 4");
    // '#time' names a topic and no rule, so rule is null while topic() still answers. Code reading
    // a note must test rule before using it.
    const auto* topicOnly = noteOf(bank, 1, 1);
    ASSERT_NE(topicOnly, nullptr);
    EXPECT_EQ(topicOnly->rule, nullptr);
    EXPECT_EQ(topicOnly->topic(), Topic::Time);
    // A blank without annotation may come back as null or as an empty note; the test accepts both.
    EXPECT_TRUE(noteOf(bank, 2, 0) == nullptr || noteOf(bank, 2, 0)->empty());

    // One matching blank is enough: sentence 0 has a time blank and a place blank, so both topics
    // select it.
    EXPECT_EQ(sentencesOfTopics(bank, TopicSet::of({Topic::Place})),
              (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(sentencesOfTopics(bank, TopicSet::of({Topic::Time})),
              (std::vector<std::size_t>{0, 1}));
    // The full set also takes in sentence 2, whose blank has no note and which neither single
    // topic above selects.
    EXPECT_EQ(sentencesOfTopics(bank, TopicSet::all()), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(BankAnnotations, AFileOfTodaysFormatHasNoNotesAndWritesBackAsItWas)
{
    const std::string text = kHead + "list day: Monday\nWe met [on] {day}\n";
    const auto loaded = parsed(text);
    // The list is empty as a whole, not filled with one empty entry per sentence, so it cannot be
    // indexed by sentence number without a check.
    EXPECT_TRUE(loaded.view().notes.empty());
    // The template holds just {0}; the list names are handed over so that {day} can be written
    // again.
    EXPECT_EQ(bankFileText(loaded.view(), loaded.listNames()), text);
}

TEST(BankAnnotations, AddingRulesKeepsTheBanksRecordName)
{
    const auto plain = parsed(kHead + "title: Trip\nWe met [on] Monday [near] the sea\n");
    const auto annotated =
        parsed(kHead + "title: Trip\nrule r: place | r | a hint | An explanation.\n" +
               "We met [on#time-day] Monday [near|by#r] the sea\n");
    // The title is the same in all three banks, so a different record name here can come only from
    // Friday in place of Monday.
    const auto changed = parsed(kHead + "title: Trip\nWe met [on] Friday [near] the sea\n");
    EXPECT_EQ(annotated.view().recordName, plain.view().recordName);
    EXPECT_NE(changed.view().recordName, plain.view().recordName);
}

TEST(BankAnnotations, WriteBackReadsBackTheSameNotes)
{
    // Already laid out exactly as bankFileText() writes it, or the comparison of the texts would
    // fail. The rule bare is used by no blank and has no examples, yet must be written too.
    const std::string text = kHead +
                             "list day: Monday\n"
                             "rule platform: place | platforms | where a train stands | At stands "
                             "before a platform. | at platform 4\n"
                             "rule bare: other | bare | a bare hint | No examples.\n"
                             "We met [on#time-day] {day} [near|by#place-near] the sea\n"
                             "It leaves [at#platform] platform 4 [in#time] [of|from]\n"
                             "Plain [in] May\n";
    const auto first = parsed(text);
    const auto written = bankFileText(first.view(), first.listNames());
    EXPECT_EQ(written, text);
    const auto second = parsed(written);
    // Fatal on purpose: the loop indexes both banks with the size of the first.
    ASSERT_EQ(second.view().notes.size(), first.view().notes.size());
    for (std::size_t s = 0; s < first.view().notes.size(); ++s) {
        const auto& a = first.view().notes[s];
        const auto& b = second.view().notes[s];
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].alternatives, b[k].alternatives);
            EXPECT_EQ(a[k].topic(), b[k].topic());
            // Compares keys, not pointers, since the two banks come from separate parses. The null
            // test is needed for blanks such as [in#time].
            EXPECT_EQ(a[k].rule ? a[k].rule->key : "", b[k].rule ? b[k].rule->key : "");
        }
    }
}

struct BadAnnotation {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores and
    // no duplicates.
    const char* name;
    std::string line;
    BankError error;  // on line 2
};

class RefusedAnnotation : public testing::TestWithParam<BadAnnotation> {};

TEST_P(RefusedAnnotation, IsRefusedWhereItStands)
{
    const auto parsed = parseBank(kHead + GetParam().line + "\nWe met [in] May\n");
    EXPECT_FALSE(parsed.bank.has_value());
    ASSERT_FALSE(parsed.errors.empty());
    // Only the first error is compared, so a case may bring others after it.
    EXPECT_EQ(parsed.errors.front(), GetParam().error);
}

// Columns count from 1. In "We met [on#time-days] Monday" the '[' is at 8, the '#' at 11 and the
// name at 12: an unknown rule is reported at its name, a missing one at the '#'. In [on||at]
// column 12 is where the empty alternative begins, just after the first bar. Faults in a rule's
// key or fields are reported at the key, column 6, but an unknown topic at the topic itself: "rule
// platform: " takes 15 characters, so places starts at 16.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedAnnotation,
    testing::Values(
        BadAnnotation{"UnknownRule",
                      "We met [on#time-days] Monday",
                      {2, 12, "unknown rule \"time-days\" in the group at column 8"}},
        BadAnnotation{"EmptyRule",
                      "We met [on#] Monday",
                      {2, 11, "'#' in the group at column 8 names no rule"}},
        BadAnnotation{"TwoRules",
                      "We met [on#time-day#place-point] Monday",
                      {2, 11,
                       "write the alternatives before '#' and one rule after it in the group at "
                       "column 8"}},
        BadAnnotation{"EmptyAlternative",
                      "We met [on||at] Monday",
                      {2, 12, "an alternative in the group at column 8 is empty"}},
        BadAnnotation{"OwnPreposition",
                      "We met [on|On] Monday",
                      {2, 12, "\"On\" in the group at column 8 is the group's own preposition"}},
        BadAnnotation{"AlternativeTwice",
                      "We met [on|at|at] Monday",
                      {2, 15, "\"at\" in the group at column 8 is named twice"}},
        // The placeholder is refused and the annotation after it read all the same.
        BadAnnotation{"PlaceholderInAnnotatedGroup",
                      "[on|{dayOfTheWeek}#time-day] we met",
                      {2, 5, "{dayOfTheWeek} at column 5 stands inside a [preposition] group"}},
        BadAnnotation{"NoPreposition",
                      "We met [#time] Monday",
                      {2, 8, "the group at column 8 holds no preposition"}},
        BadAnnotation{"RuleWithoutColon",
                      "rule platform place | a | b | c",
                      {2, 1,
                       "a rule line reads: rule KEY: topic | name | hint | explanation | "
                       "examples"}},
        BadAnnotation{"RuleKeyCharacters",
                      "rule plat form: place | a | b | c",
                      {2, 6, "rule key \"plat form\" may hold only letters, digits, - and _"}},
        BadAnnotation{"BuiltInKey",
                      "rule time-day: time | a | b | c",
                      {2, 6, "rule time-day is a built-in rule; give yours another key"}},
        BadAnnotation{"UnknownTopic",
                      "rule platform: places | a | b | c",
                      {2, 16,
                       "unknown topic \"places\"; the topics are time, place, movement, "
                       "dependent, phrase, other"}},
        BadAnnotation{"TooFewFields",
                      "rule platform: place | a | b",
                      {2, 6,
                       "rule platform needs a topic, a name, a hint and an explanation, and may "
                       "give examples, split by |"}},
        BadAnnotation{"EmptyHint",
                      "rule platform: place | a |  | c",
                      {2, 6, "the hint of rule platform is empty"}}),
    [](const auto& info) { return info.param.name; });

TEST(BankAnnotations, ARuleIsDefinedOnce)
{
    // Calls parseBank() directly, since parsed() would turn the expected error into a test
    // failure.
    const auto parsed = parseBank(kHead + "rule p: place | a | b | c\nrule p: time | a | b | c\n" +
                                  "We met [at#p] noon\n");
    // Exactly one error: [at#p] still finds a rule p, so the second definition does not lead to an
    // unknown rule as well.
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors.front(),
              (BankError{3, 6, "rule p is defined twice (first on line 2)"}));
}

TEST(BankAnnotations, TheBuiltInBankExportedReadsBackWithTheSameRulesAndAlternatives)
{
    const auto& builtIn = sentenceBank();
    // No list names are passed here, so the export has to supply names that the parser accepts.
    const auto loaded = parsed(bankFileText(builtIn));
    const auto& bank = loaded.view();
    ASSERT_EQ(bank.notes.size(), builtIn.notes.size());
    for (std::size_t s = 0; s < bank.notes.size(); ++s)
        EXPECT_EQ(bank.notes[s], builtIn.notes[s]) << builtIn.templates[s];
}

TEST(TopicSet, ReadsAndWritesItsKeys)
{
    // A blank after the comma is accepted on reading; keys() writes none.
    EXPECT_EQ(TopicSet::fromKeys("time, place"), TopicSet::of({Topic::Time, Topic::Place}));
    // The order written is fixed, whatever order the topics were given in, so equal sets give
    // equal text.
    EXPECT_EQ(TopicSet::of({Topic::Place, Topic::Time}).keys(), "time,place");
    EXPECT_EQ(TopicSet::all().keys(), "time,place,movement,dependent,phrase,other");
    // One unknown key refuses the whole text; the known topic beside it is not returned alone.
    EXPECT_FALSE(TopicSet::fromKeys("time,places").has_value());
    EXPECT_FALSE(TopicSet::fromKeys("").has_value());
}

}  // namespace
