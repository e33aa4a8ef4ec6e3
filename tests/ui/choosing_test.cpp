// Answering by choosing: the option row, its keys, and that a chosen answer
// counts exactly as the same sentence typed.
#include "drill/answer_options.h"
#include "history/history_store.h"
#include "tests/history/record_probe.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/answer_choices.h"
#include "ui/main/tf_prepositions.h"
#include "ui/texts/languages.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <map>
#include <memory>

using quorvel::fixtures::Command;
using quorvel::fixtures::MainWindowParts;
using quorvel::fixtures::prepositionsOf;

namespace {

// Asks the accessibility interface, as a screen reader does, rather than the widget's
// accessibleName property, which may be empty while a name is still derived from the text.
QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Each test starts with a fresh window of the same seed and with choosing off. Which button holds
// which word is not fixed, so the tests look up the right one with optionFor and derive the digit
// key from its index.
class ChoosingTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offByDefaultTheWindowIsAsBefore();
    void switchesOnAndOffInTheMiddleOfATest();
    void digitsFillTheSelectedBlankAndSelectTheNext();
    void buttonsNameTheirPrepositions();
    // Supplies the rows; the test of the same name without "_data" runs once for each of them.
    void aChosenAnswerCountsAsTheSameSentenceTyped_data();
    void aChosenAnswerCountsAsTheSameSentenceTyped();
    void typingStillCorrectsAChosenBlank();
    void followsTheLanguage();
    void offersTheLearnersOwnSlips();

private:
    // Goes through the menu entry as a learner would, which also saves the mode. trigger()
    // toggles, so it is called only when the state differs; asking for the present state does
    // nothing.
    void setChoosing(bool on)
    {
        auto* entry = action(Command::OptionsChoosing);
        if (entry->isChecked() != on) entry->trigger();
    }
    // Asks questions until one has at least `blanks` blanks.
    void askQuestionWithBlanks(int blanks);
    // The number of the button offering `preposition`, from 0; -1 if none does.
    int optionFor(const QString& preposition) const;
};

void ChoosingTest::initTestCase()
{
    prepareProcess();
}

void ChoosingTest::init()
{
    // Must come before the window opens, because a window takes its mode from this setting at the
    // start. A test that left choosing on would otherwise change the next one.
    quorvel::ui::saveChoosing(false);
    openWindow(1234u);
}

void ChoosingTest::cleanup()
{
    closeWindow();
}

// Clicks at least once, then goes on without answering until a question has enough blanks or the
// twentieth is reached. With blanks = 2, a first question with one blank is passed over and a
// second with two is kept.
void ChoosingTest::askQuestionWithBlanks(int blanks)
{
    auto* question = questionButton();
    do {
        QTest::mouseClick(question, Qt::LeftButton);
    } while (prepositionsOf(window->drill().fields()).size() < blanks &&
             window->drill().fields().QuestionNo < 20);
    // On failure this returns to the calling test, which runs on although the failure is recorded.
    QVERIFY(prepositionsOf(window->drill().fields()).size() >= blanks);
}

// Labels read as number, two spaces, preposition, such as "2  on". Case is ignored, because a
// blank at the start of a sentence is capitalised. Callers that turn the result into a key must
// rule out -1, which would give the key 0.
int ChoosingTest::optionFor(const QString& preposition) const
{
    for (int i = 0; i < AnswerChoices::kButtons; ++i) {
        if (option(i)->text().compare(QStringLiteral("%1  %2").arg(i + 1).arg(preposition),
                                      Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void ChoosingTest::offByDefaultTheWindowIsAsBefore()
{
    QVERIFY(!action(Command::OptionsChoosing)->isChecked());
    QVERIFY(action(Command::OptionsChoosing)->isCheckable());
    QVERIFY(!optionRow()->isVisible());
    // Return in the memo asks the next question, just as the question button does.
    QTest::keyClick(questionMemo(), Qt::Key_Return);
    QCOMPARE(questionMemo()->accessibleDescription(), QStringLiteral("Question 1/20"));
    QTest::keyClick(questionMemo(), Qt::Key_2);  // a digit is typed like any letter
    QVERIFY(questionMemo()->toPlainText().contains(u'2'));
    QVERIFY(!window->drill().choosing());
}

void ChoosingTest::switchesOnAndOffInTheMiddleOfATest()
{
    askQuestionWithBlanks(1);
    // Kept to show later that switching the mode neither asks a new question nor restarts the
    // test.
    const int asked = window->drill().fields().QuestionNo;
    const auto heading = QStringLiteral("Question %1/20").arg(asked);
    const int blanks = static_cast<int>(prepositionsOf(window->drill().fields()).size());
    auto* row = optionRow();
    const auto heightBefore = window->height();

    setChoosing(true);
    QVERIFY(row->isVisible());
    // The window grows when the layout is worked out in the event loop, so the check is retried
    // instead of made once.
    QTRY_VERIFY(window->height() > heightBefore);  // the row takes its own room
    QVERIFY(window->drill().choosing());
    QCOMPARE(questionMemo()->accessibleDescription(),
             QStringLiteral("%1. Blank 1 of %2 selected").arg(heading).arg(blanks));
    // The options are filled for a question that was already on screen when the mode came on.
    QVERIFY(optionFor(prepositionsOf(window->drill().fields()).front()) >= 0);
    QCOMPARE(window->drill().fields().QuestionNo, asked);  // the test goes on
    QVERIFY(quorvel::ui::savedChoosing());

    // The next window starts in the mode.
    {
        // A second window on the same settings but with a record file of its own. The braces
        // destroy it before the mode is switched off again.
        TfPrepositions next(1u, nullptr, recordFolder->filePath(QStringLiteral("other.sqlite")));
        QVERIFY(MainWindowParts(&next).action(Command::OptionsChoosing)->isChecked());
        QVERIFY(next.drill().choosing());
    }

    setChoosing(false);
    QVERIFY(!row->isVisible());
    // Back to exactly the old height, so repeated switching can't make the window creep.
    QTRY_COMPARE(window->height(), heightBefore);
    QCOMPARE(questionMemo()->accessibleDescription(), heading);
    QVERIFY(!quorvel::ui::savedChoosing());
    // With the mode off again, the digit is text and no longer a choice.
    QTest::keyClick(questionMemo(), Qt::Key_1);
    QVERIFY(questionMemo()->toPlainText().contains(u'1'));
}

void ChoosingTest::digitsFillTheSelectedBlankAndSelectTheNext()
{
    setChoosing(true);
    askQuestionWithBlanks(2);
    // A reference, so it shows the drill's current state at each use; the list of prepositions
    // below is made once for this question.
    const auto& fields = window->drill().fields();
    const auto prepositions = prepositionsOf(fields);
    const auto heading = QStringLiteral("Question %1/20").arg(fields.QuestionNo);
    // The first blank is selected as soon as the question appears, so a digit works without any
    // cursor movement.
    QCOMPARE(questionMemo()->textCursor().selectedText(), QStringLiteral("___"));
    for (int blank = 0; blank < prepositions.size(); ++blank) {
        QCOMPARE(questionMemo()->accessibleDescription(),
                 QStringLiteral("%1. Blank %2 of %3 selected")
                     .arg(heading)
                     .arg(blank + 1)
                     .arg(prepositions.size()));
        // Looked up anew for each blank, since the buttons change with the selected one.
        const int index = optionFor(prepositions[blank]);
        QVERIFY2(index >= 0, qPrintable(prepositions[blank]));
        const auto before = questionMemo()->toPlainText();
        // Works because the codes of the digit keys follow one another: index 0 gives Key_1, index
        // 2 gives Key_3.
        QTest::keyClick(questionMemo(), Qt::Key(Qt::Key_1 + index));
        // The blank now holds the preposition as the answer writes it,
        // capitalised at the start of the sentence.
        const auto after = questionMemo()->toPlainText();
        // The three underscores give way to the word: a text of 20 characters with "in" chosen
        // becomes 19.
        QCOMPARE(after.size(), before.size() - 3 + prepositions[blank].size());
        // With two blanks, one is left after the first choice (2 - 0 - 1) and none after the
        // second.
        QCOMPARE(after.count(QStringLiteral("___")), prepositions.size() - blank - 1);
        if (blank + 1 < prepositions.size()) {
            QCOMPARE(questionMemo()->textCursor().selectedText(), QStringLiteral("___"));
        } else {
            // After the last blank nothing stays selected, so further typing can't overwrite a
            // chosen word.
            QVERIFY(!questionMemo()->textCursor().hasSelection());
        }
        QCOMPARE(QApplication::focusWidget(), questionMemo());
    }
    // Equal to the answer in every character, capitals included.
    QCOMPARE(questionMemo()->toPlainText().toStdString(), fields.CurrentAnswer);
    QTest::keyClick(questionMemo(), Qt::Key_5);  // no fifth option: typed as it is
    QVERIFY(questionMemo()->toPlainText().contains(u'5'));
}

void ChoosingTest::buttonsNameTheirPrepositions()
{
    setChoosing(true);
    // Without a question the buttons are disabled, and their accessible names carry the number
    // alone.
    for (int i = 0; i < AnswerChoices::kButtons; ++i) {  // nothing asked yet
        QVERIFY(!option(i)->isEnabled());
        QCOMPARE(accessibleName(option(i)), QStringLiteral("Option %1").arg(i + 1));
    }
    askQuestionWithBlanks(1);
    QStringList offered;
    for (int i = 0; i < AnswerChoices::kButtons; ++i) {
        auto* button = option(i);
        QVERIFY(button->isEnabled());
        const auto label = button->text();
        const auto prefix = QStringLiteral("%1  ").arg(i + 1);
        QVERIFY2(label.startsWith(prefix), qPrintable(label));
        const auto preposition = label.mid(prefix.size());
        QCOMPARE(accessibleName(button),
                 QStringLiteral("Option %1: %2").arg(i + 1).arg(preposition));
        // Ignores case, so "In" and "in" would count as the same word offered twice.
        QVERIFY(!offered.contains(preposition, Qt::CaseInsensitive));
        offered << preposition;
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);  // the memo keeps the keys
    }
    QVERIFY(!accessibleName(optionRow()).isEmpty());

    // A click works as the digit does, and the memo keeps the keyboard.
    const auto prepositions = prepositionsOf(window->drill().fields());
    // Takes the button of the first blank, which is the one selected after the question is asked.
    QTest::mouseClick(option(optionFor(prepositions.front())), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), questionMemo());
    QCOMPARE(questionMemo()->toPlainText().count(QStringLiteral("___")), prepositions.size() - 1);

    // Once answered, nothing is left to choose for.
    QTest::keyClick(questionMemo(), Qt::Key_Return);
    // Just the first blank was filled, so Return gives the answer even if others are still open.
    QVERIFY(!answerButton()->isEnabled());
    for (int i = 0; i < AnswerChoices::kButtons; ++i)
        QVERIFY(!option(i)->isEnabled());
    // The part about the selected blank goes from the description once the question is answered.
    QCOMPARE(questionMemo()->accessibleDescription(),
             QStringLiteral("Question %1/20").arg(window->drill().fields().QuestionNo));
}

void ChoosingTest::aChosenAnswerCountsAsTheSameSentenceTyped_data()
{
    QTest::addColumn<bool>("right");
    QTest::addRow("every blank right") << true;
    QTest::addRow("the first blank wrong") << false;
}

void ChoosingTest::aChosenAnswerCountsAsTheSameSentenceTyped()
{
    QFETCH(bool, right);
    // The same seed asks the same questions with the mode off: that window
    // gets the chosen words typed.
    const auto typedRecord = recordFolder->filePath(QStringLiteral("typed.sqlite"));
    // Opened while the saved mode is still off, and with its own record file, so that the two
    // records can be compared at the end.
    TfPrepositions typing(1234u, nullptr, typedRecord);
    typing.show();
    const MainWindowParts typed(&typing);
    auto* typedMemo = typed.questionMemo();

    setChoosing(true);
    // Switching the mode in one window must not reach another that is already open.
    QVERIFY(!typing.drill().choosing());
    for (int question = 1; question <= 3; ++question) {
        QTest::keyClick(questionMemo(), Qt::Key_Return);
        QTest::keyClick(typedMemo, Qt::Key_Return);
        // The rest of the comparison rests on both windows asking the same question.
        QCOMPARE(typing.drill().fields().CurrentQuestion, window->drill().fields().CurrentQuestion);
        const auto prepositions = prepositionsOf(window->drill().fields());
        QStringList chosen;
        for (int blank = 0; blank < prepositions.size(); ++blank) {
            int index = optionFor(prepositions[blank]);
            // The next button, wrapping from the last to the first. The options don't repeat, so
            // it holds a different word.
            if (!right && blank == 0) index = (index + 1) % AnswerChoices::kButtons;
            // Drops the digit and two spaces of the label: "2  on" gives "on". Read before the key
            // is pressed, because afterwards the buttons may belong to the next blank.
            chosen << option(index)->text().mid(3);
            QTest::keyClick(questionMemo(), Qt::Key(Qt::Key_1 + index));
        }
        for (int blank = 0; blank < chosen.size(); ++blank) {
            // The first blank is selected when the question appears; F3 moves on to each later
            // one. Typing then replaces the selection.
            if (blank > 0) QTest::keyClick(typedMemo, Qt::Key_F3);
            QTest::keyClicks(typedMemo, chosen[blank]);
        }
        QCOMPARE(questionMemo()->toPlainText(), typedMemo->toPlainText());
        QTest::keyClick(questionMemo(), Qt::Key_Enter);
        QTest::keyClick(typedMemo, Qt::Key_Enter);
        const auto feedback = answerMemo();
        QCOMPARE(feedback->toPlainText(), typed.answerMemo()->toPlainText());
        QCOMPARE(feedback->accessibleDescription(), typed.answerMemo()->accessibleDescription());
        // The message for a correct answer must appear in the "right" row and be absent in the
        // other, since one wrong blank spoils the whole answer.
        QCOMPARE(feedback->toPlainText() == QStringLiteral("Your answer is correct!"), right);
    }
    for (const auto which : quorvel::fixtures::kBoxes) {
        QCOMPARE(box(which)->text(), typed.box(which)->text());
    }
    // Three questions were asked, so the count is 3 or 0. The trailing space after the number is
    // part of the box's text.
    QCOMPARE(correctBox()->text(), right ? QStringLiteral("3 ") : "0 ");

    // The record holds the same rows, only the test's mark differs.
    const auto rowsOf = [](const QString& path) {
        // Flattens the record into one string, so that a single comparison covers the questions,
        // their blanks and the sentence boxes. LEFT JOIN keeps questions without a blank row, and
        // coalesce turns their NULL into '', as a NULL would make the whole row NULL and
        // group_concat would skip it. The inner ORDER BY lines up the rows of both files.
        return quorvel::fixtures::RecordProbe(path)
            .value(QStringLiteral(
                "SELECT group_concat(r, '|') FROM (SELECT q.typed || ',' || q.outcome || ','"
                " || coalesce(b.expected || '>' || b.typed, '') || ',' || s.box AS r"
                " FROM question q JOIN sentence s ON s.id = q.sentence_id"
                " LEFT JOIN blank b ON b.question_id = q.id ORDER BY q.position, b.position)"))
            .toString();
    };
    const auto chosenRecord = recordFolder->filePath(QStringLiteral("history.sqlite"));
    // Two empty records would compare equal, so the first must hold something.
    QVERIFY(!rowsOf(chosenRecord).isEmpty());
    QCOMPARE(rowsOf(chosenRecord), rowsOf(typedRecord));
    const auto markOf = [](const QString& path) {
        // Each file holds one test, so the first value is the mark wanted.
        return quorvel::fixtures::RecordProbe(path)
            .value(QStringLiteral("SELECT chosen FROM test"))
            .toInt();
    };
    QCOMPARE(markOf(chosenRecord), 1);
    QCOMPARE(markOf(typedRecord), 0);
}

void ChoosingTest::typingStillCorrectsAChosenBlank()
{
    setChoosing(true);
    askQuestionWithBlanks(1);
    const auto& fields = window->drill().fields();
    const auto prepositions = prepositionsOf(fields);
    const int right = optionFor(prepositions.front());
    // Any button but the right one will do; the modulo keeps the number in range.
    const int wrong = (right + 1) % AnswerChoices::kButtons;
    const auto wrongWord = option(wrong)->text().mid(3);
    QTest::keyClick(questionMemo(), Qt::Key(Qt::Key_1 + wrong));

    // The learner goes back and types over the wrong choice.
    const int at = QString::fromStdString(fields.CurrentQuestion).indexOf(QStringLiteral("___"));
    // The position comes from the question's text, which keeps its blanks. Before the first blank
    // the memo reads the same, so the index fits both even though the memo now holds a word there.
    QTextCursor cursor = questionMemo()->textCursor();
    cursor.setPosition(at);
    // KeepAnchor turns the move into a selection: "into" at 7 selects from 7 to 11.
    cursor.setPosition(at + wrongWord.size(), QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection takes effect only when it is set back.
    questionMemo()->setTextCursor(cursor);
    // A filled blank is still known as blank 1 when the cursor returns to it, although its
    // underscores are gone.
    QVERIFY2(questionMemo()->accessibleDescription().contains(QStringLiteral(". Blank 1 of ")),
             qPrintable(questionMemo()->accessibleDescription()));
    QTest::keyClicks(questionMemo(), prepositions.front());
    // F3 still finds the blanks left, and their digits fill them.
    for (int blank = 1; blank < prepositions.size(); ++blank) {
        QTest::keyClick(questionMemo(), Qt::Key_F3);
        QCOMPARE(questionMemo()->textCursor().selectedText(), QStringLiteral("___"));
        QTest::keyClick(questionMemo(), Qt::Key(Qt::Key_1 + optionFor(prepositions[blank])));
    }
    QTest::keyClick(questionMemo(), Qt::Key_Return);
    QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
}

void ChoosingTest::followsTheLanguage()
{
    setChoosing(true);
    askQuestionWithBlanks(1);
    const int blanks = static_cast<int>(prepositionsOf(window->drill().fields()).size());
    const int asked = window->drill().fields().QuestionNo;
    QCOMPARE(quorvel::ui::applyLanguage(QStringLiteral("de")), QStringLiteral("de"));
    // The German texts are collected first and compared after the switch back to English. A failed
    // comparison ends the test at once and would otherwise leave the following tests in German.
    const auto german = questionMemo()->accessibleDescription();
    const auto rowName = accessibleName(optionRow());
    const auto menuText = action(Command::OptionsChoosing)->text();
    quorvel::ui::applyLanguage(QStringLiteral("en"));
    QCOMPARE(
        german,
        QStringLiteral("Frage %1/20. L\u00fccke 1 von %2 ausgew\u00e4hlt").arg(asked).arg(blanks));
    QCOMPARE(rowName, QStringLiteral("Pr\u00e4positionen zur Auswahl"));
    // The "&" marks the letter for the keyboard shortcut and is part of the menu text.
    QCOMPARE(menuText, QStringLiteral("Antworten durch Aus&w\u00e4hlen"));
    QCOMPARE(accessibleName(optionRow()), QStringLiteral("Prepositions to choose from"));
    QVERIFY(action(Command::OptionsChoosing)->isChecked());  // the mode stays
}

void ChoosingTest::offersTheLearnersOwnSlips()
{
    // For every preposition of the bank the record holds one slip that no
    // table of common confusions would offer.
    const auto prepositions = quorvel::drill::bankPrepositions(quorvel::bank::sentenceBank());
    std::map<std::string, std::string> slipFor;
    for (const auto& preposition : prepositions) {
        const auto common = quorvel::drill::commonConfusions(preposition);
        // Takes the first word that is neither the preposition itself nor one of its common
        // confusions. Such a word can reach the buttons through the learner's record, not through
        // the table.
        for (const auto& other : prepositions) {
            if (other != preposition &&
                std::find(common.begin(), common.end(), other) == common.end()) {
                slipFor[preposition] = other;
                break;
            }
        }
    }
    {
        // Writes to the same file as the fixture's window. The braces close this store before the
        // window is used.
        quorvel::history::HistoryStore store(
            recordFolder->filePath(QStringLiteral("history.sqlite")));
        // open() returns an error or nothing; nullopt means the store is ready.
        QCOMPARE(store.open(), std::nullopt);
        store.testStarted({1'800'000'000, quorvel::drill::TestKind::Test, 20, 1,
                           quorvel::drill::kBuiltInBankName});
        int position = 0;
        for (const auto& [preposition, slip] : slipFor) {
            quorvel::drill::CountedQuestion question;
            // Positions run from 1 without gaps, one question for each slip.
            question.position = ++position;
            // The same sentence serves for all rows, because here the blank's expected and typed
            // words are what matters.
            question.templateText = std::string(quorvel::bank::sentenceBank().templates[0]);
            // The smallest question possible: for "in" with the slip "at", the answer is "in." and
            // the typed text "at.".
            question.question = "___.";
            question.answer = preposition + ".";
            question.typed = slip + ".";
            question.outcome = quorvel::drill::Outcome::False;
            question.blanks = {{preposition, slip, true}};
            store.questionCounted(question);
        }
    }
    // Comes after the record is filled, so the slips are there before the mode goes on and before
    // the first question is asked.
    setChoosing(true);
    for (int k = 0; k < 5; ++k) {
        QTest::keyClick(questionMemo(), Qt::Key_Return);
        const auto expected = prepositionsOf(window->drill().fields());
        for (int blank = 0; blank < expected.size(); ++blank) {
            // Lower case, because a blank at the start of a sentence is capitalised while the map
            // is keyed by the bank's own spelling. at() throws for a preposition without an entry,
            // so a gap in the map can't pass unnoticed.
            const auto slip =
                QString::fromStdString(slipFor.at(expected[blank].toLower().toStdString()));
            QVERIFY2(optionFor(slip) >= 0, qPrintable(expected[blank] + u'>' + slip));
            // The right word must be offered beside the slip; choosing it fills the blank and
            // moves on to the next.
            QTest::keyClick(questionMemo(), Qt::Key(Qt::Key_1 + optionFor(expected[blank])));
        }
        QTest::keyClick(questionMemo(), Qt::Key_Return);
        QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
    }
}

// Supplies main() with a QApplication, which the widgets and the key events need.
QTEST_MAIN(ChoosingTest)
#include "choosing_test.moc"
