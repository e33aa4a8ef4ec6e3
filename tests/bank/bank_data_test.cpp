// Guards the transcription of the sentence bank: every figure below was
// counted independently of the data.
#include "bank/bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using quorvel::bank::sentenceBank;

// Outcome of parse. The groups and placeholders are complete only when error is empty, because the
// scan stops at the first violation and keeps what it had gathered by then.
struct Parsed {
    // In order of appearance and with repeats, so a template that uses [in] twice adds two to the
    // group figures.
    std::vector<std::string> groups;
    // A set, so a list named twice counts once: "{0} [to] {0}" leaves a single element.
    std::set<int> placeholders;
    std::string error;  // empty when the template is well formed
};

// Reads a template the way the invariants describe it and reports the first
// violation.
Parsed parse(std::string_view text)
{
    Parsed parsed;
    bool inGroup = false;
    std::string current;
    // Sets the error on the shared result and hands back a copy, so that each branch below can
    // record its violation and leave parse in one statement.
    const auto fail = [&](std::string why) {
        parsed.error = std::move(why);
        return parsed;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            if (inGroup) return fail("nested group");
            inGroup = true;
            current.clear();
        } else if (c == ']') {
            if (!inGroup) return fail("] without [");
            if (current.empty()) return fail("empty group");
            parsed.groups.push_back(current);
            inGroup = false;
        } else if (c == '{') {
            if (inGroup) return fail("placeholder inside a group");
            // The search starts at the opening brace, so the tag ends at the nearest closing one.
            // For {11} at index 0, close is 3 and the digits are the two characters from index 1.
            const auto close = text.find('}', i);
            if (close == std::string_view::npos) return fail("unclosed {");
            const std::string digits(text.substr(i + 1, close - i - 1));
            // A tag must be a plain decimal number without leading zeros: {0} and {12} pass, while
            // {}, {x} and {07} are refused. This also makes sure that stoi below has a number to
            // read.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
                (digits.size() > 1 && digits[0] == '0')) {
                return fail("bad placeholder {" + digits + "}");
            }
            const int list = std::stoi(digits);
            if (list > 66) return fail("placeholder beyond list 66");
            parsed.placeholders.insert(list);
            // Continues behind the tag. Without the jump the loop would reach the tag's own
            // closing brace and report it as a stray one.
            i = close;
        } else if (c == '}') {
            return fail("} without {");
        } else if (inGroup) {
            current += c;
        }
    }
    // Only the end of the text can show this case, since a second opening bracket has already been
    // refused as nested.
    if (inGroup) parsed.error = "unclosed group";
    return parsed;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Checks each template on its own. The trace carries the number and the text, so a failure names
// the template at fault.
TEST(BankData, EveryTemplateKeepsTheSyntaxInvariants)
{
    const auto& templates = sentenceBank().templates;
    ASSERT_EQ(templates.size(), 359u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto text = templates[i];
        SCOPED_TRACE("template " + std::to_string(i) + ": " + std::string(text));
        const auto parsed = parse(text);
        EXPECT_EQ(parsed.error, "");
        EXPECT_GE(parsed.groups.size(), 1u);
        EXPECT_LE(parsed.groups.size(), 3u);
        // Counts different lists, not tags: a template may repeat one list without using up this
        // limit.
        EXPECT_LE(parsed.placeholders.size(), 3u);
        // Fatal, because front() and back() below are undefined on an empty view.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
    }
}

// The figures support each other: 252 + 90 + 17 gives the 359 templates, and 252 + 2 * 90 + 3 * 17
// gives the 483 groups, which is also the sum of the preposition counts. A changed template
// therefore usually calls for changes in several of them.
TEST(BankData, GroupFiguresMatchTheCountedBank)
{
    std::map<std::size_t, int> templatesByGroupCount;
    std::map<std::string, int> groupsByPreposition;
    int groups = 0;
    for (const auto text : sentenceBank().templates) {
        const auto parsed = parse(text);
        ++templatesByGroupCount[parsed.groups.size()];
        for (const auto& preposition : parsed.groups)
            ++groupsByPreposition[preposition];
        groups += static_cast<int>(parsed.groups.size());
    }
    EXPECT_EQ(templatesByGroupCount, (std::map<std::size_t, int>{{1, 252}, {2, 90}, {3, 17}}));
    EXPECT_EQ(groups, 483);
    // The maps are compared whole, so a misspelt preposition fails twice over: as a key that is
    // not expected and as a count that is one short.
    const std::map<std::string, int> expected{
        {"in", 87},    {"on", 69},     {"at", 40},     {"to", 33},    {"by", 28},    {"for", 27},
        {"of", 27},    {"with", 22},   {"about", 12},  {"from", 12},  {"into", 12},  {"over", 8},
        {"until", 7},  {"above", 6},   {"between", 6}, {"out of", 6}, {"before", 5}, {"down", 5},
        {"during", 5}, {"through", 5}, {"under", 5},   {"across", 4}, {"after", 4},  {"against", 4},
        {"among", 4},  {"off", 4},     {"around", 3},  {"as", 3},     {"behind", 3}, {"near", 3},
        {"onto", 3},   {"since", 3},   {"towards", 3}, {"within", 3}, {"below", 2},  {"inside", 2},
        {"up", 2},     {"along", 1},   {"beside", 1},  {"beyond", 1}, {"like", 1},   {"out", 1},
        {"outside", 1}};
    EXPECT_EQ(groupsByPreposition, expected);
}

// Lists 0 to 66 exist, and 65 is the one that no template names. A template that starts to use it
// fails here just as one that drops the last use of another list does.
TEST(BankData, PlaceholdersUseEveryListButSixtyFive)
{
    int withPlaceholders = 0;
    std::set<int> listsUsed;
    for (const auto text : sentenceBank().templates) {
        const auto parsed = parse(text);
        if (!parsed.placeholders.empty()) ++withPlaceholders;
        listsUsed.insert(parsed.placeholders.begin(), parsed.placeholders.end());
    }
    EXPECT_EQ(withPlaceholders, 159);
    std::set<int> expected;
    for (int list = 0; list <= 66; ++list) {
        if (list != 65) expected.insert(list);
    }
    EXPECT_EQ(listsUsed, expected);
}

TEST(BankData, NonAsciiCharactersStandWhereCounted)
{
    // Numbers of the templates that hold the curly apostrophe. They are positions in the bank, so
    // inserting or removing a template shifts them, as it does the other numbers in these tests.
    const std::set<std::size_t> withQuote{152, 185, 246, 259, 262, 266, 267, 269, 304};
    const auto& templates = sentenceBank().templates;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE("template " + std::to_string(i));
        EXPECT_EQ(contains(templates[i], "\u2019"), withQuote.contains(i));
        EXPECT_EQ(contains(templates[i], "\u00B0"), i == 304);
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // the comparison would never hold.
        const bool otherNonAscii =
            std::any_of(templates[i].begin(), templates[i].end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        // Template 304, the one with the degree sign, is in the quote set too, so the same set
        // covers both characters and any non-ASCII byte elsewhere fails.
        EXPECT_EQ(otherNonAscii, withQuote.contains(i));
    }
    EXPECT_EQ(templates[304], "It\u2019s freezing. It must be 20\u00B0 [below] zero");
}

TEST(BankData, TemplatesNamedForTheirShape)
{
    const auto& templates = sentenceBank().templates;
    // Gathers the numbers of templates whose blank opens or closes the sentence, the places where
    // capitalisation and the final full stop meet a group.
    std::set<std::size_t> startWithGroup;
    std::set<std::size_t> endWithGroup;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i].front() == '[') startWithGroup.insert(i);
        if (templates[i].back() == ']') endWithGroup.insert(i);
    }
    EXPECT_EQ(startWithGroup,
              (std::set<std::size_t>{5, 47, 121, 131, 137, 138, 204, 234, 258, 276, 282}));
    EXPECT_EQ(endWithGroup, (std::set<std::size_t>{75, 302}));
    EXPECT_EQ(templates[171].front(), '\'');
    EXPECT_EQ(templates[14], "They will collect data [from] {0} [to] {0}");
    EXPECT_EQ(templates[0], "We will meet again [in] {0}");
    EXPECT_EQ(templates[358], "When we walked [towards] the house, we saw the smoke");
}

// The wrong spellings belong to the expected data. Correcting them in the bank makes this test
// fail.
TEST(BankData, MisspellingsAreKept)
{
    const auto& bank = sentenceBank();
    const auto anyTemplate = [&](std::string_view part) {
        return std::any_of(bank.templates.begin(), bank.templates.end(),
                           [&](std::string_view text) { return contains(text, part); });
    };
    EXPECT_TRUE(anyTemplate("She weared this shirt [on] the day we met"));
    EXPECT_TRUE(anyTemplate("She saved my live [by] killing the intruder"));
    // List 31 has five entries, so this is its last one; the counts in the next test keep the
    // index in range.
    EXPECT_EQ(bank.wordLists[31][4], "patatoes");
    EXPECT_EQ(bank.wordLists[22][4], "Tokio");
}

TEST(BankData, WordListsHoldTheirCountedEntries)
{
    // The position is the list number: list 0 has 12 entries, the months, and lists 37 and 38 have
    // 10 each.
    constexpr std::array<std::size_t, 67> counts{
        12, 4, 7, 3, 3, 5, 6, 6, 6, 4, 5, 7, 7, 4, 5,  5,  6, 4, 3, 5, 5, 5, 7,
        4,  4, 2, 5, 4, 3, 3, 4, 5, 4, 4, 5, 4, 5, 10, 10, 4, 4, 3, 4, 5, 4, 4,
        5,  4, 4, 4, 5, 5, 5, 4, 6, 5, 5, 4, 5, 4, 4,  4,  4, 4, 4, 5, 4};
    const auto& lists = sentenceBank().wordLists;
    // Fatal, because the loop uses the same index for both arrays.
    ASSERT_EQ(lists.size(), counts.size());
    for (std::size_t list = 0; list < lists.size(); ++list) {
        SCOPED_TRACE("list " + std::to_string(list));
        EXPECT_EQ(lists[list].size(), counts[list]);
        for (const auto entry : lists[list]) {
            EXPECT_FALSE(entry.empty());
            // Brackets and braces are template syntax, so a word that held one would look like a
            // group or a tag once it was filled in.
            EXPECT_EQ(entry.find_first_of("[]{}"), std::string_view::npos) << entry;
            // Accepts bytes 0x20 to 0x7F only, which keeps tabs, line ends and curly quotes out of
            // the words. The cast serves the same purpose as in the template check above.
            EXPECT_TRUE(std::all_of(entry.begin(), entry.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x20 &&
                       static_cast<unsigned char>(c) < 0x80;
            })) << entry;
        }
    }
    EXPECT_EQ(lists[0][0], "January");
    EXPECT_EQ(lists[7][0], "7 o'clock");
    EXPECT_EQ(lists[66][3], "London");
}

}  // namespace
