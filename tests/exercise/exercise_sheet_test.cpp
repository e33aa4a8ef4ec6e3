/*
 * Checks the printed exercise: numbered questions with blanks, a parallel list of answers, and the
 * bytes written to a file from either. Fixed seeds make the draws repeatable, so sheets can be
 * compared with exact text or with a second run of the question generator. The sheet must also
 * leave a running drill untouched when both share one bank and one random engine.
 */
#include "exercise/exercise_sheet.h"

#include "bank/bank_parser.h"
#include "drill/drill.h"
#include "tests/drill/fake_view.h"
#include "tests/support/fixture_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace quorvel;
using exercise::buildExercise;
using exercise::sheetFileBytes;

TEST(ExerciseSheet, FileBytesFollowTheEntryFormat)
{
    // {0} stands for a word from list 0, which holds only "March", so the filled sentence is known
    // in advance. The first template has no end mark and gets a full stop; the second keeps its
    // exclamation mark.
    const fixtures::FixtureBank fixture(
        {"We will meet again [in] {0}", "Turn right [at] the next traffic lights!"},
        {{0, {"March"}}});
    bank::RandomEngine engine(1);
    const auto sheet = buildExercise(fixture.bank(), 2, engine);
    const std::string first = "We will meet again ________ March.";
    const std::string second = "Turn right ________ the next traffic lights!";
    // The seed draws the templates in stored order.
    EXPECT_EQ(sheetFileBytes(sheet.questions),
              "  1. " + first + "\r\n\r\n  2. " + second + "\r\n\r\n");
    // Every entry is followed by an empty line, the last one too, and line ends are CR LF.
    EXPECT_EQ(sheetFileBytes(sheet.answers),
              "  1. We will meet again in March.\r\n\r\n"
              "  2. Turn right at the next traffic lights!\r\n\r\n");
}

TEST(ExerciseSheet, NumbersAreRightAlignedInThreeCharacters)
{
    // Padded with spaces on the left up to three characters, which 100 and 359 fill completely.
    const std::pair<int, std::string> cases[] = {{1, "  1"},  {9, "  9"},   {10, " 10"},
                                                 {99, " 99"}, {100, "100"}, {359, "359"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(exercise::entryNumberText(number), text);
}

TEST(ExerciseSheet, FullSheetUsesEveryTemplateOnce)
{
    const auto& bank = bank::sentenceBank();
    bank::RandomEngine engine(11);
    const auto sheet = buildExercise(bank, 359, engine);
    // Both sizes are fatal checks, as the loop below indexes the two lists together.
    ASSERT_EQ(sheet.questions.size(), 359u);
    ASSERT_EQ(sheet.answers.size(), 359u);
    // Answers with the prepositions cut out must match their questions, and
    // the questions with numbers cut off must all differ: each holds a
    // different template.
    std::set<std::string> sentences;
    for (int i = 0; i < 359; ++i) {
        const auto prefix = exercise::entryNumberText(i + 1) + ". ";
        const auto& question = sheet.questions[i];
        ASSERT_TRUE(question.starts_with(prefix)) << question;
        ASSERT_TRUE(sheet.answers[i].starts_with(prefix)) << sheet.answers[i];
        ASSERT_TRUE(question.ends_with("\r\n"));
        EXPECT_NE(question.find("________"), std::string::npos) << question;
        // The number is cut off, as otherwise every entry would differ by it and the set could
        // show no repeats.
        sentences.insert(question.substr(prefix.size()));
    }
    // Templates that differ only in their word lists may coincide once
    // filled; the table itself proves every template was drawn once.
    EXPECT_GT(sentences.size(), 340u);
    // Replays the draw: a new engine with the same seed and an empty table of used templates,
    // shared by all calls, must yield the same answers in the same order. This holds only while
    // buildExercise generates its entries one by one in this way; an extra random draw in it could
    // change all that follow.
    bank::RandomEngine again(11);
    bank::UsedTable used(bank.templates.size(), false);
    for (int i = 0; i < 359; ++i) {
        const auto [question, answer] =
            bank::GenerateQuestion(bank, used, bank::kBlankStyleFile, again);
        EXPECT_EQ(sheet.answers[i], exercise::entryNumberText(i + 1) + ". " + answer + "\r\n");
    }
}

TEST(ExerciseSheet, BuildingDuringATestLeavesTheTestAlone)
{
    const auto fixture = fixtures::FixtureBank::numbered(40);
    const auto bank = fixture.bank();
    bank::RandomEngine engine(8);
    fixtures::FakeView view;
    // The drill works with the same engine and view as the test, which is how the test types
    // replies and reads the feedback.
    drill::Drill drill(bank, engine, view);
    drill.newTest();
    drill.nextQuestion();
    // Typing in the drill's own answer makes the reply correct, so the drill is in the middle of a
    // test with one question done and the next one open.
    view.question = drill.fields().CurrentAnswer;
    drill.answer();
    drill.nextQuestion();
    // A copy, so that it keeps the old state whatever the drill does later.
    const auto before = drill.fields();

    // Moves the shared engine on. That may affect later draws, but the question already open must
    // stay as it is.
    const auto sheet = buildExercise(bank, drill.fields().TestQuestions, engine);
    EXPECT_EQ(sheet.questions.size(), 20u);

    const auto& after = drill.fields();
    EXPECT_EQ(after.SentenceUsed, before.SentenceUsed);
    EXPECT_EQ(after.CurrentQuestion, before.CurrentQuestion);
    EXPECT_EQ(after.CurrentAnswer, before.CurrentAnswer);
    EXPECT_EQ(after.QuestionNo, before.QuestionNo);
    // The open question is finished as if nothing had happened: its answer must still be accepted.
    view.question = after.CurrentAnswer;
    drill.answer();
    EXPECT_EQ(view.feedback, fixtures::kAnswerCorrect);
}

// A teacher's bank: every sentence once, words from its own named lists.
TEST(ExerciseSheet, DrawsFromALoadedBank)
{
    // Each list has a single word, so the three sentences are fixed and only their order depends
    // on the seed. "[by] train" shows that the first letter is capitalised and a full stop added.
    const auto parsed = bank::parseBank(
        "Quorvel sentence bank 1\n"
        "list city: Rome\n"
        "list day: Monday\n"
        "We met [in] {city}\n"
        "We left [on] {day}!\n"
        "[by] train\n");
    ASSERT_TRUE(parsed.bank.has_value());
    bank::RandomEngine engine(3);
    const auto sheet = buildExercise(parsed.bank->view(), 3, engine);
    // A set, because the order of the draw doesn't matter here.
    std::set<std::string> answers;
    for (const auto& entry : sheet.answers)
        answers.insert(entry.substr(5));  // without "  1. "
    EXPECT_EQ(answers, (std::set<std::string>{"We met in Rome.\r\n", "We left on Monday!\r\n",
                                              "By train.\r\n"}));
    for (const auto& entry : sheet.questions)
        EXPECT_NE(entry.find("________"), std::string::npos) << entry;
}

}  // namespace
