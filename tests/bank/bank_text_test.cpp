/*
 * Checks what is derived from a bank: the exported file text, the summary and the record name.
 * Export is tested as a round trip, in which the text is parsed again and must behave like the
 * bank it came from and export to the same text. The record name must change with the title, words
 * and sentences but not with the layout of the file.
 */
#include "bank/bank_text.h"

#include "bank/bank_parser.h"
#include "bank/generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

LoadedBank parsed(const std::string& text)
{
    auto result = parseBank(text);
    // ADD_FAILURE records the failure without returning; the fatal macros cannot be used in a
    // function that returns a value.
    if (!result.errors.empty()) ADD_FAILURE() << result.errors.front().message;
    return std::move(*result.bank);
}

TEST(BankExport, BuiltInBankReadsBackDrawingTheSameQuestions)
{
    const auto& builtIn = sentenceBank();
    const auto text = bankFileText(builtIn);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "Quorvel sentence bank 1\nlist 0: January | February | March | April | May | June "
              "| July | August | September | October | November | December\n");
    const auto loaded = parsed(text);
    const auto& bank = loaded.view();
    ASSERT_EQ(bank.templates.size(), builtIn.templates.size());
    ASSERT_EQ(bank.wordLists.size(), builtIn.wordLists.size());
    for (unsigned seed : {1u, 2u, 359u}) {
        SCOPED_TRACE(seed);
        // Two engines with the same seed stay in step as long as both banks ask for the same
        // draws, so a difference in the order or length of any list shows up.
        RandomEngine fromBuiltIn(seed), fromFile(seed);
        UsedTable usedBuiltIn(builtIn.templates.size(), false),
            usedFile(bank.templates.size(), false);
        // As many draws as templates, so each template is compared once per seed; the seeds vary
        // the order and the words.
        for (std::size_t k = 0; k < builtIn.templates.size(); ++k) {
            const auto expected =
                GenerateQuestion(builtIn, usedBuiltIn, kBlankStyleFile, fromBuiltIn);
            const auto actual = GenerateQuestion(bank, usedFile, kBlankStyleFile, fromFile);
            // Fatal, because one difference can put the engines out of step and make the later
            // comparisons meaningless.
            ASSERT_EQ(actual.question, expected.question);
            ASSERT_EQ(actual.answer, expected.answer);
        }
    }
    EXPECT_EQ(bankFileText(bank, loaded.listNames()), text);
}

TEST(BankExport, LoadedBankKeepsItsListNamesAndTitle)
{
    const std::string text =
        "Quorvel sentence bank 1\n"
        "title: Trains\n"
        "list city: Paris | Rome\n"
        "list day: Monday\n"
        "[on] {day} we go [to] {city} and back [to] {city}\n";
    const auto loaded = parsed(text);
    // city is defined first and gets 0, so {day} becomes {1}. The export below needs the list
    // names to turn the numbers back.
    EXPECT_EQ(loaded.view().templates.front(), "[on] {1} we go [to] {0} and back [to] {0}");
    EXPECT_EQ(bankFileText(loaded.view(), loaded.listNames()), text);
}

TEST(BankSummary, CountsSentencesListsAndGroups)
{
    const auto summary = summarise(sentenceBank());
    EXPECT_EQ(summary.sentences, 359u);
    EXPECT_EQ(summary.lists, 67u);
    EXPECT_EQ(summary.groups, 483u);
}

TEST(BankRecordName, FollowsTheContentNotTheLayoutOfTheFile)
{
    const std::string head = "Quorvel sentence bank 1\ntitle: Class 3B\nlist m: May\n";
    // Copied into a string within the statement, because the loaded bank is a temporary that ends
    // with it.
    const auto name = std::string(parsed(head + "We met [in] {m}\n").view().recordName);
    EXPECT_EQ(sentenceBank().recordName, "built-in");
    EXPECT_EQ(name.rfind("Class 3B ", 0), 0u) << name;
    // The title and a blank are followed by eight characters that depend on the content.
    EXPECT_EQ(name.size(), std::string("Class 3B ").size() + 8);

    struct Variant {
        const char* what;
        std::string text;
        bool sameName;
    };
    // The first variant changes only layout: byte order mark, line ends, comment and blanks. Each
    // of the others changes one piece of content.
    const std::vector<Variant> variants{
        {"comments, blanks and CRLF",
         "\xEF\xBB\xBFQuorvel sentence bank 1\r\n# note\r\n\r\ntitle:  Class 3B \r\nlist m:May\r\n"
         "  We met [in] {m}\r\n",
         true},
        {"another sentence", head + "We met [on] {m}\n", false},
        {"another word",
         "Quorvel sentence bank 1\ntitle: Class 3B\nlist m: June\nWe met [in] {m}\n", false},
        {"another title",
         "Quorvel sentence bank 1\ntitle: Class 3C\nlist m: May\nWe met [in] {m}\n", false},
    };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.what);
        EXPECT_EQ(parsed(variant.text).view().recordName == name, variant.sameName);
    }
    EXPECT_EQ(parsed("Quorvel sentence bank 1\n[in] it\n").view().recordName.substr(0, 9),
              "untitled ");
}

}  // namespace
