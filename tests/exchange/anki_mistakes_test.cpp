/*
 * Follows missed questions from the history database to an Anki deck. The first tests write tests
 * and counted questions into a store in a temporary folder and read back the mistakes, with their
 * boxes and their order. The last one builds a deck from mistakes made by hand and checks the
 * text, the tags and the identity of its notes.
 */
#include "exchange/anki_ids.h"
#include "exchange/anki_notes.h"
#include "history/history_store.h"
#include "history/record_mistakes.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using drill::Outcome;

// A fixed time to which the tests add small offsets, so the order of the misses doesn't depend on
// the clock.
constexpr std::int64_t kNow = 1'800'000'000;

std::string templateText(int index)
{
    return std::string(bank::sentenceBank().templates[index]);
}

// A counted question of template `index`: "It lies ___ the box.", the words drawn `drawn`.
drill::CountedQuestion counted(int position, int index, Outcome outcome, std::string typed,
                               std::int64_t at, const std::string& drawn = "box")
{
    drill::CountedQuestion question;
    question.position = position;
    question.templateIndex = index;
    question.templateText = templateText(index);
    question.question = "It lies ___ the " + drawn + ".";
    question.answer = "It lies in the " + drawn + ".";
    // A correct question takes its answer as the typed text and ignores `typed`, which is why
    // callers pass {} there.
    question.typed = outcome == Outcome::Correct ? question.answer : std::move(typed);
    question.outcome = outcome;
    question.milliseconds = 1000;
    question.countedUtc = at;
    return question;
}

class RecordMistakesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode keeps Qt's standard folders apart from the user's own. The store itself lives
        // in `folder`, which is declared first so that it is removed only after the store is gone.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(store.open(), std::nullopt);
    }
    // The bank is named here and not in the counted questions, so a test has to be started before
    // its questions are stored.
    void startTest(std::int64_t at, const std::string& bank = drill::kBuiltInBankName)
    {
        store.testStarted({at, drill::TestKind::Test, 20, 1, bank});
    }
    // A failed read is reported as a test failure and gives an empty list, so the caller can go on
    // without touching a missing value.
    std::vector<history::RecordedMistake> mistakes()
    {
        auto found = history::recordedMistakes(store.database());
        EXPECT_TRUE(found) << found.error().message;
        return found ? std::move(*found) : std::vector<history::RecordedMistake>{};
    }

    QTemporaryDir folder;
    history::HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
};

TEST_F(RecordMistakesTest, AnEmptyRecordOrOneOfKnownSentencesHasNone)
{
    EXPECT_TRUE(mistakes().empty());
    startTest(kNow);
    // A sentence answered right the first time it is met counts as known and never appears as a
    // mistake.
    store.questionCounted(counted(1, 5, Outcome::Correct, {}, kNow));
    EXPECT_TRUE(mistakes().empty());
}

TEST_F(RecordMistakesTest, HoldsBoxesOneToFourEachAsLastMissed)
{
    startTest(kNow);
    store.questionCounted(counted(1, 1, Outcome::False, "It lies on the box.", kNow + 1));
    store.questionCounted(counted(2, 2, Outcome::NoAnswer, {}, kNow + 2));
    store.questionCounted(counted(3, 3, Outcome::Correct, {}, kNow + 3));  // box 5
    store.questionCounted(counted(4, 4, Outcome::False, "It lies at the box.", kNow + 4));
    startTest(kNow + 100);
    store.questionCounted(counted(1, 1, Outcome::False, "It lies by the cup.", kNow + 101, "cup"));
    // This is template 4 again, now answered right, which lifts it from box 1 to box 2. The row
    // found must still show the missed "box" and not the "bag" drawn here.
    store.questionCounted(counted(2, 1 + 3, Outcome::Correct, {}, kNow + 102, "bag"));
    startTest(kNow + 200, "Class 3B 0a1b2c3d");
    store.questionCounted(counted(1, 1, Outcome::False, "It lies for the box.", kNow + 201));

    const auto found = mistakes();
    // Templates 1, 2 and 4 of the built-in bank, and template 1 of the other bank, which is kept
    // apart although the sentence is the same. Template 3 is in box 5 and left out.
    ASSERT_EQ(found.size(), 4u);
    // By bank, then lowest box first and longest waiting.
    EXPECT_EQ(found[0].bank, "Class 3B 0a1b2c3d");
    EXPECT_EQ(found[0].typed, "It lies for the box.");
    // Both this and the next are in box 1. Template 2 was last missed at +2 and template 1 at
    // +101, so template 2 has waited longer and comes first.
    EXPECT_EQ(found[1].templateText, templateText(2));
    EXPECT_EQ(found[1].box, 1);
    EXPECT_EQ(found[1].typed, "");
    // Missed twice: the later miss, with its own drawn words.
    EXPECT_EQ(found[2].templateText, templateText(1));
    EXPECT_EQ(found[2].box, 1);
    EXPECT_EQ(found[2].question, "It lies ___ the cup.");
    EXPECT_EQ(found[2].answer, "It lies in the cup.");
    EXPECT_EQ(found[2].typed, "It lies by the cup.");
    // Answered right since: up a box, still shown as missed.
    EXPECT_EQ(found[3].templateText, templateText(4));
    EXPECT_EQ(found[3].box, 2);
    EXPECT_EQ(found[3].answer, "It lies in the box.");
    EXPECT_EQ(found[3].typed, "It lies at the box.");
}

TEST(MistakesDeck, SaysWhatWasWrittenAndTagsTheBankAndTheBox)
{
    const std::vector<history::RecordedMistake> mistakes{
        {"built-in", templateText(1), 1, "It lies ___ the box.", "It lies in the box.",
         "It lies <on> the box & more."},
        {"Class 3B 0a1b2c3d", "It lies [in] {1}.", 3, "It lies ___ the box.", "It lies in the box.",
         ""},
    };
    const auto deck = exchange::mistakesDeck(mistakes);
    // Anki reads "::" as a step down, so the deck sits under "Quorvel".
    EXPECT_EQ(deck.name, "Quorvel::My mistakes");
    ASSERT_EQ(deck.notes.size(), 2u);
    EXPECT_EQ(deck.notes[0].text, "It lies {{c1::in}} the box.");
    // What the learner typed is escaped, as Anki shows fields as HTML and "<on>" would otherwise
    // vanish as a tag.
    EXPECT_EQ(deck.notes[0].extra,
              "It lies in the box.<br>You wrote: It lies &lt;on&gt; the box &amp; more.");
    EXPECT_EQ(deck.notes[0].tags, (std::vector<std::string>{"Built-in_sentences", "box1"}));
    EXPECT_EQ(deck.notes[1].extra, "It lies in the box.<br>You gave no answer.");
    // Anki parts tags at spaces, so "Class 3B" is joined with an underscore; the last word of the
    // bank's name is dropped.
    EXPECT_EQ(deck.notes[1].tags, (std::vector<std::string>{"Class_3B", "box3"}));
    // The note of a sentence is the same note whichever deck brings it.
    EXPECT_EQ(deck.notes[0].guid,
              exchange::noteGuid("built-in", templateText(1), "It lies in the box."));
    // The two answers are the same, so the bank and the template must be what tells the notes
    // apart. The typed text and the box are not passed to `noteGuid`.
    EXPECT_NE(deck.notes[0].guid, deck.notes[1].guid);
}

}  // namespace
