/*
 * Checks how the choices for a blank are put together. The correct group comes first, then the
 * learner's own confusions, then a table of common ones, then groups of the bank at random, until
 * the options are full or the bank has no more. A question is handled blank by blank: the correct
 * group is read from the answer, the caller's source is asked for its confusions, and alternatives
 * that the bank accepts for that blank are kept out. The finished options are shuffled, so the
 * tests compare sets and not sequences.
 */
#include "drill/answer_options.h"

#include "bank/bank.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace quorvel::drill {
namespace {

// "because of" is in this bank but has no entry in the table of common confusions, which the tests
// of the random choice rely on.
const std::vector<std::string> kBank{"in",  "on",         "at",     "by",      "over",   "above",
                                     "for", "to",         "across", "through", "out of", "from",
                                     "off", "because of", "with",   "until"};

struct OptionCase {
    const char* name;
    std::string correct;
    std::vector<std::string> confusions;
    std::vector<std::string> bank;
    std::set<std::string> required;  // all of these, and the rest at random from the bank
    std::size_t size;
};

// Only the parameterised test uses this class. The plain tests of the same name further down run
// as a suite of their own, without a parameter.
class ChooseOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ChooseOptions, OffersTheCorrectGroupAndTheBestOthers)
{
    const auto& c = GetParam();
    // The seed may change the order and the random filling but never the required options, so they
    // have to be there for each of the twenty seeds.
    for (unsigned seed = 0; seed < 20; ++seed) {
        bank::RandomEngine engine(seed);
        const auto options = chooseOptions(c.correct, {c.confusions, c.bank}, engine);
        ASSERT_EQ(options.size(), c.size) << c.name;
        // As a set the options lose any repeats, so a smaller size than that of the vector gives
        // away an option offered twice.
        const std::set<std::string> distinct(options.begin(), options.end());
        EXPECT_EQ(distinct.size(), options.size()) << c.name << ": an option twice";
        EXPECT_TRUE(distinct.count(c.correct)) << c.name << ": correct option missing";
        for (const auto& option : c.required) {
            EXPECT_TRUE(distinct.count(option)) << c.name << ": " << option << " missing";
        }
        for (const auto& option : options) {
            EXPECT_NE(std::find(c.bank.begin(), c.bank.end(), option), c.bank.end())
                << c.name << ": " << option << " is not asked by the bank";
        }
    }
}

// In the third row "an" and "onn" are not in the bank and drop out, "by" stays, and the table adds
// "in" and "at" to make four. For "out of" the table has only "from" and "off" to give, so the
// fourth option is random and not listed. In the last row the confusion "at" is not in the bank,
// which leaves the correct group alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ChooseOptions,
    ::testing::Values(
        OptionCase{
            "learner first", "on", {"by", "with", "at"}, kBank, {"on", "by", "with", "at"}, 4},
        OptionCase{"learner then table", "on", {"with"}, kBank, {"on", "with", "in", "at"}, 4},
        OptionCase{"slips that are no preposition are passed over",
                   "on",
                   {"an", "onn", "by"},
                   kBank,
                   {"on", "by", "in", "at"},
                   4},
        OptionCase{"table alone", "over", {}, kBank, {"over", "above", "across", "through"}, 4},
        OptionCase{"group of two words", "out of", {}, kBank, {"out of", "from", "off"}, 4},
        OptionCase{"no table entry: the bank at random", "because of", {}, kBank, {}, 4},
        OptionCase{"small bank gives what it has",
                   "in",
                   {"on"},
                   {"in", "on", "at"},
                   {"in", "on", "at"},
                   3},
        OptionCase{"one-group bank", "in", {"at"}, {"in"}, {"in"}, 1}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names. Two rows whose
        // names differ only in other characters would collide after the replacement.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(ChooseOptions, ShufflesThePlaceOfTheCorrectOne)
{
    // With forty seeds the correct option should have stood in each of the four places.
    std::set<std::size_t> places;
    for (unsigned seed = 0; seed < 40; ++seed) {
        bank::RandomEngine engine(seed);
        const auto options = chooseOptions("at", {{}, kBank}, engine);
        places.insert(static_cast<std::size_t>(std::find(options.begin(), options.end(), "at") -
                                               options.begin()));
    }
    EXPECT_EQ(places.size(), 4u);
}

TEST(ChooseOptions, TakesTheBankAtRandomBeyondTheTable)
{
    std::set<std::string> seen;
    for (unsigned seed = 0; seed < 50; ++seed) {
        bank::RandomEngine engine(seed);
        for (const auto& option : chooseOptions("because of", {{}, kBank}, engine))
            seen.insert(option);
    }
    // One call gives four options. A choice that took the same groups each time would stop at
    // four, so more than eight shows that the filling varies with the seed.
    EXPECT_GT(seen.size(), 8u);
}

TEST(BankPrepositions, ListsEachGroupOnceInLowerCase)
{
    // The groups come in the order of their first appearance. "[In]" is folded to small letters
    // first, so the later "[in]" is a repeat and not a new group.
    const fixtures::FixtureBank fixture({"[In] the {0} [at] home", "[out of] time [in] {0}"});
    const auto prepositions = bankPrepositions(fixture.bank());
    EXPECT_EQ(prepositions, (std::vector<std::string>{"in", "at", "out of"}));
}

TEST(BankPrepositions, BuiltInBankAsksFortyThree)
{
    EXPECT_EQ(bankPrepositions(bank::sentenceBank()).size(), 43u);
}

TEST(OptionsForQuestion, EachBlankOffersItsOwnCorrectGroupAndTheLearnersSlips)
{
    // The source notes what it is asked for, which shows both the order of the blanks and the form
    // in which each group is looked up.
    std::vector<std::string> asked;
    const ConfusionSource confusions = [&asked](const std::string& preposition) {
        asked.push_back(preposition);
        return preposition == "in" ? std::vector<std::string>{"by", "with", "until"}
                                   : std::vector<std::string>{};
    };
    bank::RandomEngine engine(3);
    const auto options =
        optionsForQuestion("___ May we went ___ Rome, out ___ the cold.",
                           "In May we went to Rome, out of the cold.", confusions, kBank, engine);
    // The capitalised "In" is asked and offered in lower case.
    EXPECT_EQ(asked, (std::vector<std::string>{"in", "to", "of"}));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(std::set<std::string>(options[0].begin(), options[0].end()),
              (std::set<std::string>{"in", "by", "with", "until"}));
    for (std::size_t blank = 0; blank < options.size(); ++blank) {
        EXPECT_EQ(options[blank].size(), kOptionCount);
        EXPECT_NE(std::find(options[blank].begin(), options[blank].end(), asked[blank]),
                  options[blank].end());
    }
}

// An alternative the bank accepts would be a second right option.
TEST(OptionsForQuestion, NeverOffersABlanksAcceptedAlternative)
{
    const std::vector<std::string> small{"near", "by", "next to", "at", "in", "on"};
    // One list for each blank, in the order of the blanks; the empty one means that no alternative
    // is accepted there.
    const std::vector<std::vector<std::string>> accepted{{"by", "next to"}, {}};
    // The learner's confusions and the common ones name the alternatives first.
    const ConfusionSource confusions = [](const std::string&) {
        return std::vector<std::string>{"by", "next to", "at"};
    };
    for (unsigned seed = 0; seed < 30; ++seed) {
        bank::RandomEngine engine(seed);
        const auto options =
            optionsForQuestion("We sat ___ the sea ___ noon.", "We sat near the sea at noon.",
                               confusions, small, engine, accepted);
        ASSERT_EQ(options.size(), 2u);
        const std::set<std::string> first(options[0].begin(), options[0].end());
        // Six groups less the two accepted ones leave exactly four, so the seed cannot change
        // which options are offered here.
        EXPECT_EQ(first, (std::set<std::string>{"near", "at", "in", "on"}));
        // Another blank's alternatives are that blank's alone.
        const std::set<std::string> second(options[1].begin(), options[1].end());
        EXPECT_EQ(second.size(), kOptionCount);
        // The confusions for this blank include "at", the correct group itself, which must not
        // take up a second place.
        EXPECT_TRUE(second.count("at"));
        EXPECT_TRUE(second.count("by") || second.count("next to"));
    }
    // With too few other groups the blank gets fewer options, never an alternative.
    bank::RandomEngine engine(1);
    const std::vector<std::string> tiny{"near", "by", "at"};
    const std::vector<std::string> alternatives{"by"};
    const auto options = chooseOptions("near", {{}, tiny, alternatives}, engine);
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()),
              (std::set<std::string>{"near", "at"}));
}

TEST(OptionsForQuestion, NothingForAnAnswerOfAnotherQuestion)
{
    bank::RandomEngine engine(3);
    // The answer does not contain the fixed text of the question, so no correct group can be read
    // from it, and the result is empty instead of a guess.
    EXPECT_TRUE(
        optionsForQuestion("We met ___ noon.", "Something else.", {}, kBank, engine).empty());
}

TEST(OptionForBlank, CapitalisesOnlyAtTheSentenceStart)
{
    // The flag says whether the blank opens the sentence. Only the first letter of the group is
    // raised, so the second word of "Out of" stays small.
    EXPECT_EQ(optionForBlank("out of", true), "Out of");
    EXPECT_EQ(optionForBlank("out of", false), "out of");
}

}  // namespace
}  // namespace quorvel::drill
