#include "bank/bank_parser.h"

#include "bank/bank_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::bank {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in BankError's own
// namespace; in the unnamed one below it would not be found. Failed comparisons then show an error
// as 3:6: and its message.
void PrintTo(const BankError& error, std::ostream* out)
{
    *out << error.line << ":" << error.column << ": " << error.message;
}
}  // namespace quorvel::bank

namespace {

using namespace quorvel::bank;

const std::string kHead = "Quorvel sentence bank 1\n";

std::vector<std::string> templatesOf(const LoadedBank& bank)
{
    // Copies the templates into the type the tables use, so that the two sides can be compared
    // directly.
    return {bank.view().templates.begin(), bank.view().templates.end()};
}

struct BadFile {
    // Ends up in the test's name, so it must be unique in its table and hold only letters, digits
    // and underscores.
    const char* name;
    std::string text;
    std::vector<BankError> errors;
};

class RefusedFile : public testing::TestWithParam<BadFile> {};

TEST_P(RefusedFile, ReportsEveryErrorWhereItStands)
{
    const auto parsed = parseBank(GetParam().text);
    EXPECT_FALSE(parsed.bank.has_value());
    // Compares the whole vector: an extra error, a missing one or another order fails the case.
    // The expected errors therefore stand in order of line, then column.
    EXPECT_EQ(parsed.errors, GetParam().errors);
}

// Some columns are worth tracing. In "list m2: a || [b] |" entry 2 is empty at 13, just after the
// first bar, and entry 4 at 20, one past the end of the line. The sentence using {month} after a
// doubled list brings no error, as the first definition still counts. In the case with "é" and the
// curly quote, '[' is character 7 but byte 10. An empty title still counts as given, so a second
// title is reported too. The UTF-16 texts carry an explicit length because they hold NULs, at
// which a plain literal would end.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedFile,
    testing::Values(
        BadFile{"Empty",
                "",
                {{1, 1, "the file is empty; its first line must be \"Quorvel sentence bank 1\""}}},
        BadFile{"OnlyBom",
                "\xEF\xBB\xBF",
                {{1, 1, "the file is empty; its first line must be \"Quorvel sentence bank 1\""}}},
        BadFile{"OnlyComments",
                kHead + "# one\n\n   # two\n",
                {{1, 1, "the bank holds no sentences; it needs at least one"}}},
        BadFile{"NoHeader",
                "We met [in] May\n",
                {{1, 1, "the first line must be \"Quorvel sentence bank 1\""}}},
        BadFile{"LaterVersion",
                "Quorvel sentence bank 2\nWe met [in] May\n",
                {{1, 1, "this bank is in format version 2; this program reads version 1"}}},
        BadFile{"UnclosedGroup",
                kHead + "We met [in May\n",
                {{2, 8, "'[' opened at column 8 is never closed"}}},
        BadFile{"NestedGroup",
                kHead + "We [met [in] May\n",
                {{2, 9, "'[' at column 9 opens inside the group opened at column 4"}}},
        BadFile{
            "StrayClose", kHead + "We met] [in] May\n", {{2, 7, "']' at column 7 closes no '['"}}},
        BadFile{"EmptyGroups",
                kHead + "We met [] May [ ] and [ in]\n",
                {{2, 8, "the group at column 8 holds no preposition"},
                 {2, 15, "the group at column 15 holds no preposition"},
                 {2, 23, "the group [ in] at column 23 has a blank inside its brackets"}}},
        BadFile{"NoGroup",
                kHead + "  We met in May\n",
                {{2, 3, "a sentence needs at least one [preposition]"}}},
        BadFile{"ElevenGroups",
                kHead + "[a] [b] [c] [d] [e] [f] [g] [h] [i] [j] [k]\n",
                {{2, 41, "a sentence holds at most 10 [preposition] groups"}}},
        BadFile{"PlaceholderFaults",
                kHead + "list month: May\n"
                        "We met [in] {colour} and {month} and {}.\n"
                        "We met [in {month}]\n"
                        "We met [at] {two words}\n"
                        "We met [at] {month\n"
                        "We met [at] month}\n",
                {{3, 13, "unknown list {colour}"},
                 {3, 38, "'{}' at column 38 names no list"},
                 {4, 12, "{month} at column 12 stands inside a [preposition] group"},
                 {5, 13, "{two words} at column 13: a list name holds only letters, digits and _"},
                 {6, 13, "'{' opened at column 13 is never closed"},
                 {7, 18, "'}' at column 18 closes no '{'"}}},
        BadFile{"ListFaults",
                kHead + "list month: May | June\n"
                        "list month: July\n"
                        "list day Monday\n"
                        "list : x\n"
                        "list my day: x\n"
                        "list m2: a || [b] |\n"
                        "[on] {month}\n",
                {{3, 6, "list month is defined twice (first on line 2)"},
                 {4, 1, "a list line reads: list NAME: entry | entry | ..."},
                 {5, 6, "a list needs a name before ':'"},
                 {6, 6, "list name \"my day\" may hold only letters, digits and _"},
                 {7, 13, "entry 2 of list m2 is empty"},
                 {7, 15, "entry 3 of list m2 holds '['; entries cannot hold [ ] { }"},
                 {7, 20, "entry 4 of list m2 is empty"}}},
        BadFile{
            "Titles",
            kHead + "title:   \ntitle: Again\n[on] it\n",
            {{2, 1, "the title is empty"}, {3, 1, "the title is given twice (first on line 2)"}}},
        BadFile{"RepeatedSentence",
                kHead + "We met [in] May\n\n  We met [in] May  \n",
                {{4, 3, "the same sentence stands on line 2"}}},
        // Columns count characters: "é" and the curly quote are one each.
        BadFile{"ColumnsCountCharacters",
                kHead + "Caf\xC3\xA9 \xE2\x80\x99[in Paris\n",
                {{2, 7, "'[' opened at column 7 is never closed"}}},
        // Another encoding is told once, where it first shows, whatever else is wrong.
        BadFile{"NotUtf8",
                kHead + "We met [in] M\xE4rz\nWe met [on] \xC0\xAF\n[by] \xED\xA0\x80 x\n[in\n",
                {{2, 14, "not UTF-8: save it as UTF-8"}}},
        BadFile{"OverlongAndSurrogate",
                kHead + "We met [on] \xC0\xAF\n[by] \xED\xA0\x80 x\n",
                {{2, 13, "not UTF-8: save it as UTF-8"}}},
        BadFile{"Windows1252",
                kHead + "Caf\xC3\xA9 [in] town\r\nWe paid [in] \x80 5\r\n",
                {{3, 14, "not UTF-8: save it as UTF-8"}}},
        BadFile{"Utf16LittleEndianWithBom",
                std::string("\xFF\xFEQ\0u\0o\0r\0v\0e\0l\0", 16),
                {{1, 1, "saved as UTF-16 (Unicode): save it as UTF-8"}}},
        BadFile{"Utf16BigEndianWithBom",
                std::string("\xFE\xFF\0Q\0u\0o\0r", 10),
                {{1, 1, "saved as UTF-16 (Unicode): save it as UTF-8"}}},
        BadFile{"Utf16WithoutBom",
                std::string("Q\0u\0o\0r\0v\0e\0l\0 \0s\0", 18),
                {{1, 1, "saved as UTF-16 (Unicode): save it as UTF-8"}}},
        BadFile{"ControlCharactersAndTabs",
                kHead + "We met [in] M\x01y\nWe\tmet [in] May\nlist a: x\ty\n[on] {a}\n",
                {{2, 14, "a control character (code 1) at column 14"},
                 {3, 3, "a tab at column 3; write a blank instead"},
                 {4, 10, "a tab at column 10; write a blank instead"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GoodFile {
    const char* name;
    std::string text;
    std::string title;
    // Placeholders hold list numbers here, not list names.
    std::vector<std::string> templates;  // as the generator sees them
    // In the order the file defines the lists; the number in a placeholder is an index into this.
    std::vector<std::vector<std::string>> lists;
};

class AcceptedFile : public testing::TestWithParam<GoodFile> {};

TEST_P(AcceptedFile, GivesTheGeneratorNumberedLists)
{
    const auto parsed = parseBank(GetParam().text);
    // The message is streamed only when the assertion fails, so front() is not called on an empty
    // vector. Being fatal, it also guards the dereference of parsed.bank below.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
    const auto& bank = *parsed.bank;
    EXPECT_EQ(bank.view().title, GetParam().title);
    EXPECT_EQ(templatesOf(bank), GetParam().templates);
    // Rebuilt as nested vectors of strings to match the type of the expected lists.
    std::vector<std::vector<std::string>> lists;
    for (const auto list : bank.view().wordLists)
        lists.emplace_back(list.begin(), list.end());
    EXPECT_EQ(lists, GetParam().lists);
}

// Lists are numbered by where they are defined, not by first use: the sentence names {b} first,
// but list a stands first in the file, so {b} turns into {1} and {a} into {0}. The same case shows
// that a list may be defined after the sentence using it, and that tabs are trimmed at the start
// of a line and around an entry, although a tab between words is refused in the table above.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedFile,
    testing::Values(
        GoodFile{"TheExampleOfTheFormat",
                 kHead + "title: Time and place, class 3B\n"
                         "# a line starting with # is a comment; blank lines are ignored\n"
                         "list month: January | February | March\n"
                         "list city: Paris | Rome | New York\n"
                         "We met [in] {month} [at] the station.\n"
                         "She lives [in] {city} [with] her sister.\n",
                 "Time and place, class 3B",
                 {"We met [in] {0} [at] the station.", "She lives [in] {1} [with] her sister."},
                 {{"January", "February", "March"}, {"Paris", "Rome", "New York"}}},
        GoodFile{"BomCrlfAndListsDefinedLate",
                 "\xEF\xBB\xBFQuorvel sentence bank 1\r\n"
                 "\t[out of] {b} and {a} and {b}  \r\n"
                 "list a:x\r\n"
                 "list b :  caf\xC3\xA9 |\tthe 7 o'clock train \r\n",
                 "",
                 {"[out of] {1} and {0} and {1}"},
                 {{"x"}, {"caf\xC3\xA9", "the 7 o'clock train"}}},
        GoodFile{"NoFinalLineEnd", kHead + "[in] it", "", {"[in] it"}, {}},
        GoodFile{"NumberedListsKeepTheirTags",
                 kHead + "list 0: a\nlist 1: b\n{1} [in] {0}\n",
                 "",
                 {"{1} [in] {0}"},
                 {{"a"}, {"b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The number in the text keeps the sentences different; equal ones would be refused as repeated
// before the count could be tested. After kHead, sentence k stands on line k + 1.
std::string sentences(std::size_t count, const std::string& groups = "[in]")
{
    std::string text;
    for (std::size_t k = 1; k <= count; ++k)
        text += "Sentence " + std::to_string(k) + " " + groups + " it\n";
    return text;
}

// Gives no line end, and repeats one preposition, which a sentence may do. A group with its blank
// takes 5 characters, so the eleventh opens at column 51.
std::string groupsOf(std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < count; ++k)
        text += "[at] ";
    return text;
}

// Writes e0 to e(entries - 1). The first entry is written before the loop, so even a count of 0
// gives one entry.
std::string listLine(const std::string& name, std::size_t entries)
{
    std::string text = "list " + name + ": e0";
    for (std::size_t k = 1; k < entries; ++k)
        text += " | e" + std::to_string(k);
    return text + "\n";
}

// The names l0, l1 and so on differ, as a doubled name would be an error of its own. No sentence
// needs to use the lists.
std::string lists(std::size_t count)
{
    std::string text;
    for (std::size_t k = 0; k < count; ++k)
        text += "list l" + std::to_string(k) + ": e0\n";
    return text;
}

// A bank of exactly size bytes: one sentence, padded with a comment.
std::string fileOfSize(std::size_t size)
{
    std::string text = kHead + "[in] it\n#";
    // size must be at least 33, the length of the text so far (24 for the header line, 9 for the
    // rest). A smaller one would wrap the unsigned subtraction round to a huge count.
    text.append(size - text.size(), 'x');
    return text;
}

// Tries each limit twice, with the largest text that must load and with one that goes a single
// step further. A limit moved by one in either direction fails one of the two.
TEST(BankLimits, HoldAtTheirEdgesAndRefuseOneBeyond)
{
    struct Limit {
        const char* what;
        std::string atLimit;
        std::string beyond;
        BankError error;
    };
    const std::vector<Limit> limits{
        {"groups",
         kHead + groupsOf(10),
         kHead + groupsOf(11),
         {2, 51, "a sentence holds at most 10 [preposition] groups"}},
        {"sentences",
         kHead + sentences(10'000),
         kHead + sentences(10'001),
         {10'002, 1, "more than 10000 sentences; a bank holds at most 10000"}},
        {"lists",
         kHead + lists(1'000) + "[in] it\n",
         kHead + lists(1'001) + "[in] it\n",
         {1'002, 1, "more than 1000 lists; a bank holds at most 1000"}},
        {"entries",
         kHead + listLine("big", 1'000) + "[in] {big}\n",
         kHead + listLine("big", 1'001) + "[in] {big}\n",
         {2, 6, "list big has 1001 entries; a list holds at most 1000"}},
        {"bytes",
         fileOfSize(kMaxBankBytes),
         fileOfSize(kMaxBankBytes + 1),
         {1, 1, "the file is larger than 10 MB"}},
    };
    for (const auto& limit : limits) {
        // Names the limit in any failure inside the loop; the texts themselves are far too long to
        // print.
        SCOPED_TRACE(limit.what);
        const auto good = parseBank(limit.atLimit);
        EXPECT_TRUE(good.errors.empty()) << good.errors.front().message;
        EXPECT_TRUE(good.bank.has_value());
        const auto bad = parseBank(limit.beyond);
        EXPECT_FALSE(bad.bank.has_value());
        // Expects one error and no more, so the excess must not set off further complaints.
        EXPECT_EQ(bad.errors, std::vector<BankError>{limit.error});
    }
}

TEST(BankLimits, ListsAndPlaceholdersHaveNoCountOfTheirOwnPerSentence)
{
    // One line with 500 extra blanks and 100 uses of the same list: neither a long line nor many
    // placeholders is refused, unlike an eleventh group. The lambda is called on the spot to build
    // the tail, which also leaves the text without a final line end.
    const auto parsed = parseBank(kHead + "list a: x\n[in] " + std::string(500, ' ') + [] {
        std::string many;
        for (int k = 0; k < 100; ++k)
            many += "{a} ";
        return many;
    }());
    ASSERT_TRUE(parsed.bank.has_value());
}

struct DoubtfulFile {
    const char* name;
    // End each sentence with a line feed and put nothing else in here: the test takes the number
    // of line feeds as the number of sentences.
    std::string sentences;
    std::vector<BankError> warnings;
};

class WarnedFile : public testing::TestWithParam<DoubtfulFile> {};

// Warned of, the bank loads all the same, every sentence kept.
TEST_P(WarnedFile, WarnsOfTheSentenceAsItWillReadAndLoads)
{
    const auto parsed = parseBank(kHead + GetParam().sentences);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
    ASSERT_TRUE(parsed.bank.has_value());
    // std::count returns a signed number, hence the cast before it is compared with a size.
    const auto lines = std::count(GetParam().sentences.begin(), GetParam().sentences.end(), '\n');
    EXPECT_EQ(parsed.bank->view().templates.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(parsed.warnings, GetParam().warnings);
}

// A doubled sentence is reported at the later one, whichever of the two has the full stop. Doubled
// punctuation is reported at the mark itself, looking past closing quotes and brackets: in the
// "Stay [with]" case the stop is at 39 and the quote at 40, and in the curly quote case '?' is at
// 28 with two closing characters after it. The last case sets the other bound: a sentence ending
// in '!' brings no warning, even after a quoted full stop, and is not the same as one without it.
INSTANTIATE_TEST_SUITE_P(
    Warnings, WarnedFile,
    testing::Values(
        DoubtfulFile{"SameOnceClosed",
                     "We met [at] the gate\nWe met [at] the gate.\n",
                     {{3, 1,
                       "the same sentence as on line 2 once the full stop is added: We met [at] "
                       "the gate."}}},
        DoubtfulFile{"SameOnceClosedTheOtherWayRound",
                     "We met [at] the gate.\n  We met [at] the gate\n",
                     {{3, 3,
                       "the same sentence as on line 2 once the full stop is added: We met [at] "
                       "the gate."}}},
        DoubtfulFile{"PunctuationInsideQuotes",
                     "\"Stay [with] your group [at] all times.\"\n",
                     {{2, 39,
                       "the full stop added at the end doubles the punctuation: \"Stay [with] "
                       "your group [at] all times.\"."}}},
        // Columns count characters: the curly quotes are three bytes each.
        DoubtfulFile{"QuestionInCurlyQuotesAndBracket",
                     "He asked \u201CAre you [at] home?\u201D)\n",
                     {{2, 28,
                       "the full stop added at the end doubles the punctuation: He asked "
                       "\u201CAre you [at] home?\u201D)."}}},
        DoubtfulFile{"CommaAndEllipsis",
                     "We waited [for] you,\nWe waited [for] them\u2026\n",
                     {{2, 20,
                       "the full stop added at the end doubles the punctuation: We waited [for] "
                       "you,."},
                      {3, 21,
                       "the full stop added at the end doubles the punctuation: We waited [for] "
                       "them\u2026."}}},
        DoubtfulFile{"ClosedOrPlainSentencesAreNotDoubted",
                     "She said \"Sit [by] me.\"!\nWe met [in] May\nWe met [in] May!\n"
                     "It is [on] page 3\n",
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
