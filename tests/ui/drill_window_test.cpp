// The drill as the window shows it to a learner: the end of a test, the
// practice heading, slips, the forgiving option and the options it keeps.
#include "drill/correction.h"
#include "tests/history/record_probe.h"
#include "tests/ui/window_fixture.h"
#include "ui/texts/languages.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>

using quorvel::fixtures::Command;
using quorvel::fixtures::ModalWatch;
namespace drill = quorvel::drill;

namespace {

// Gives the captions in a form that can be compared. The & that marks a shortcut letter is
// stripped and the list is sorted, because the order of buttons() need not match the order a test
// lists.
QStringList buttonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (const auto* button : box->buttons())
        texts << button->text().remove(u'&');
    texts.sort();
    return texts;
}

}  // namespace

// Drives a real main window through its buttons, menu actions and keys, then checks the widgets,
// the drill's fields and the record. Qt Test runs init and cleanup around every test function and
// every data row, so each starts with a window of its own.
class DrillWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placeholderInvitesTheFirstQuestion();
    void finishedMessageOffersReviewAndPractice();
    void finishedMessageTellsTheScoreAndTheKind();
    void enterAfterTheFinishedMessageStartsANewTest_data();
    void enterAfterTheFinishedMessageStartsANewTest();
    void slipsAreMarkedApartAndTold();
    void forgivingCountsSlipsAsCorrectAndIsKept();
    void countAndSchemeAreKeptAcrossStarts();
    void secondTryMarksTheWrongBlanksBeforeTheAnswer();

private:
    // What ask types into the first blank: the expected word, the fixed wrong word "zzz", or the
    // expected word with the case of its first letter flipped. The other blanks are filled
    // correctly in each case.
    enum class Reply { Correct, WrongFirstBlank, CapitalFirstBlank };
    // Asks the next question and answers it; the test's end is answered by `atEnd`.
    void ask(Reply reply, ModalWatch::Handler atEnd = {});
    // The colour the feedback memo gives the first blank of the correct sentence.
    QColor firstBlankColour() const;
};

void DrillWindowTest::initTestCase()
{
    prepareProcess();
}

void DrillWindowTest::init()
{
    // Opened without the second argument, so no options are carried over: tests may count on 20
    // questions and the first scoring scheme. Tests that reopen the window with true expect their
    // options to be kept.
    openWindow(4321u);
}

// Qt Test calls this after a failed check too, so a test can leave early through QVERIFY or
// QCOMPARE and the window is still closed.
void DrillWindowTest::cleanup()
{
    closeWindow();
}

// Builds the reply from the drill's own correct sentence, so tests need not know which sentences
// are drawn. Only the first blank is altered. The handler is used on the last question alone, so
// loops can pass the same one on every round.
void DrillWindowTest::ask(Reply reply, ModalWatch::Handler atEnd)
{
    questionButton()->click();
    const auto& fields = window->drill().fields();
    auto typed = fields.CurrentAnswer;
    // Called for the position and expected word of the first blank, not to judge a reply. The
    // sentence must have at least one blank, or front() is undefined. The blank is copied, as the
    // result it comes from is a temporary.
    const auto first =
        drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks.front();
    auto entry = first.expected;
    switch (reply) {
        case Reply::Correct:
            break;
        case Reply::WrongFirstBlank:
            entry = "zzz";
            break;
        case Reply::CapitalFirstBlank:
            // Another capitalisation of the same preposition.
            entry[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(entry[0]))
                                             ? std::tolower(static_cast<unsigned char>(entry[0]))
                                             : std::toupper(static_cast<unsigned char>(entry[0])));
            break;
    }
    // The old length is cut out whatever the new length is. With "He is in town", start 6 and
    // length 2, the entry "zzz" gives "He is zzz town".
    typed.replace(first.start, first.length, entry);
    questionMemo()->setPlainText(QString::fromStdString(typed));
    // QuestionNo counts from 1, so the two are equal on the last question, whose answer brings up
    // the finished message. The handler must be queued before the click below, because callers
    // read what it stored as soon as ask returns.
    if (fields.QuestionNo == fields.TestQuestions) {
        modals->expect(atEnd ? atEnd
                             : [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    }
    answerButton()->click();
}

// Works only while the feedback memo begins with the correct sentence, so after a reply that was
// marked wrong or as a slip.
QColor DrillWindowTest::firstBlankColour() const
{
    const auto& fields = window->drill().fields();
    const auto first =
        drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks.front();
    QTextCursor cursor(answerMemo()->document());
    // The blank's start is an offset in a std::string, while a text cursor counts QString units.
    // Converting the text before the blank and taking its size keeps the position right when that
    // text holds letters beyond ASCII.
    const auto before = QString::fromStdString(fields.CurrentAnswer.substr(0, first.start));
    // charFormat() describes the character before the cursor. With 6 units before the blank the
    // cursor goes to 7 and reads the blank's first letter; at 6 it would read the space.
    cursor.setPosition(static_cast<int>(before.size()) + 1);  // inside the preposition
    return cursor.charFormat().foreground().color();
}

void DrillWindowTest::placeholderInvitesTheFirstQuestion()
{
    auto* memo = questionMemo();
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(memo->placeholderText(),
             QStringLiteral("Press Enter or Question for the first sentence."));
    quorvel::ui::applyLanguage(QStringLiteral("de"));
    // The German text is only stored here and checked after English is back. A failing check
    // returns at once, and would otherwise leave the process in German for the tests that follow.
    const auto german = memo->placeholderText();
    quorvel::ui::applyLanguage(QStringLiteral("en"));
    QVERIFY(german.contains(QStringLiteral("ersten Satz")));
    QVERIFY(memo->toPlainText().isEmpty());  // a placeholder, never the memo's text
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText().toStdString(), window->drill().fields().CurrentQuestion);
}

void DrillWindowTest::finishedMessageOffersReviewAndPractice()
{
    // All right: every sentence goes to box 5, nothing is due, so only Review
    // stands beside OK.
    QString text, caption;
    QStringList offered;
    for (int k = 1; k <= 20; ++k) {
        ask(Reply::Correct, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Inside a handler a failed check returns from the lambda only. The failure is
            // recorded, but the test runs on with text, caption and offered unchanged.
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
            offered = buttonTexts(box);
            // The default button is the one Enter presses, so Enter must close the message and not
            // open the review.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
        });
    }
    QCOMPARE(text, QStringLiteral("All questions done. Prepositions test finished."));
    QCOMPARE(caption, QStringLiteral("English Grammar"));
    QCOMPARE(offered, (QStringList{QStringLiteral("OK"), QStringLiteral("Review")}));
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);

    // A miss is due at once: Review opens the review of the test just done.
    action(Command::TestNew)->trigger();
    // Two failures are kept apart: -1 stays if the review never opens, -2 means it opened without
    // its table.
    int reviewedRows = -1;
    for (int k = 1; k <= 20; ++k) {
        ask(k == 3 ? Reply::WrongFirstBlank : Reply::Correct, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            offered = buttonTexts(box);
            // The review's handler is queued from within the message's handler, before the click
            // that leads to the review, so that it is ready when that window appears.
            modals->expect([&reviewedRows](QWidget* review) {
                auto* table = quorvel::fixtures::reviewTable(review);
                reviewedRows = table ? table->rowCount() : -2;
                qobject_cast<QDialog*>(review)->reject();
            });
            quorvel::fixtures::reviewOffer(box)->click();
        });
    }
    QCOMPARE(offered, (QStringList{QStringLiteral("OK"), QStringLiteral("Practise mistakes"),
                                   QStringLiteral("Review")}));
    QCOMPARE(reviewedRows, 20);
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);

    // Practise mistakes starts the practice of what is due, as the menu does.
    action(Command::TestNew)->trigger();
    for (int k = 1; k <= 20; ++k) {
        ask(k == 5 ? Reply::WrongFirstBlank : Reply::Correct, [](QWidget* modal) {
            auto* practise = quorvel::fixtures::practiseOffer(modal);
            QVERIFY(practise);
            practise->click();
        });
    }
    QCOMPARE(window->drill().kind(), drill::TestKind::Practice);
    QCOMPARE(window->drill().phase(), drill::Phase::Ready);
    quorvel::fixtures::RecordProbe probe(defaultRecordPath());
    // The expected number is read from the record instead of being fixed, because two tests have
    // each left a miss by now and the first may have been answered correctly since.
    const int due =
        probe.value(QStringLiteral("SELECT count(*) FROM sentence WHERE box = 1")).toInt();
    QVERIFY(due >= 1);
    QCOMPARE(window->drill().fields().TestQuestions, due);
    QCOMPARE(heading()->text(), QStringLiteral("Practice"));
    auto* memo = questionMemo();
    QCOMPARE(window->focusWidget(), memo);
    // Practice has been set up but has asked nothing yet, hence the heading without a number.
    // Return in the memo asks the first sentence and the count appears.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Practice 1/%1").arg(due));
}

void DrillWindowTest::finishedMessageTellsTheScoreAndTheKind()
{
    // The share of right answers, whatever the scoring formula makes of them.
    action(Command::OptionsEval2)->trigger();
    action(Command::TestNew)->trigger();
    QString text, score;
    // Shared by both runs, and overwrites text and score each time. If the practice brought up no
    // message, the old test's wording would remain and fail the later comparison.
    const auto readMessage = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        score = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    };
    // Questions 5, 10, 15 and 20 are missed, which leaves 16 right and 4 wrong.
    for (int k = 1; k <= 20; ++k)
        ask(k % 5 == 0 ? Reply::WrongFirstBlank : Reply::Correct, readMessage);
    // The two figures must differ. 60% matches 16 right less 4 wrong, 12 of 20, while the message
    // gives the plain share, 16 of 20 or 80%.
    QCOMPARE(successBox()->text(), QStringLiteral("60%"));
    QCOMPARE(text, QStringLiteral("All questions done. Prepositions test finished."));
    QCOMPARE(score, QStringLiteral("16 of 20 correct, 80%"));

    action(Command::TestPractise)->trigger();
    QCOMPARE(window->drill().kind(), drill::TestKind::Practice);
    const int due = window->drill().fields().TestQuestions;
    // Exactly the four misses from above are due, which also requires a record with no earlier
    // misses in it. One wrong answer among them then gives 3 of 4, 75%.
    QCOMPARE(due, 4);
    for (int k = 1; k <= due; ++k)
        ask(k == 1 ? Reply::WrongFirstBlank : Reply::Correct, readMessage);
    QCOMPARE(text, QStringLiteral("All sentences done. Practice finished."));
    QCOMPARE(score, QStringLiteral("3 of 4 correct, 75%"));
    action(Command::OptionsEval1)->trigger();
}

// Each row is one way to close the finished message. The test names the first three values and
// treats any other as the way through Review.
void DrillWindowTest::enterAfterTheFinishedMessageStartsANewTest_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("OK") << QStringLiteral("OK");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("Enter") << QStringLiteral("Enter");
    QTest::newRow("Review, then its close") << QStringLiteral("Review");
}

void DrillWindowTest::enterAfterTheFinishedMessageStartsANewTest()
{
    QFETCH(QString, closedBy);
    // Without a window manager the focus goes to no window of ours when a
    // dialog closes; another window taking it stands for that here.
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    // Waits until the other window really is active. Otherwise the drill window might never have
    // lost the focus, and the checks that it comes back would prove nothing.
    const auto focusElsewhere = [&elsewhere] {
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    };
    for (int k = 1; k <= 20; ++k) {
        ask(Reply::Correct, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            if (closedBy == QLatin1String("OK")) {
                box->button(QMessageBox::Ok)->click();
            } else if (closedBy == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (closedBy == QLatin1String("Enter")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                // Here the focus is moved away only after the review has closed, as that is the
                // last dialog on this path. The early return below keeps the message's own branch
                // from doing it as well.
                modals->expect([&focusElsewhere](QWidget* review) {
                    qobject_cast<QDialog*>(review)->reject();
                    focusElsewhere();
                });
                quorvel::fixtures::reviewOffer(box)->click();
                return;
            }
            // The click or key must have closed the message by now, while its handler is still
            // running. Only then does moving the focus stand for what happens when a dialog
            // closes.
            QVERIFY(box->isHidden());
            focusElsewhere();
        });
    }
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
    QVERIFY(modals->unexpected().isEmpty());
    // Window activation arrives through the event loop, so the comparison is retried until it
    // holds or times out.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QCOMPARE(QApplication::focusWidget(), questionMemo());
    // The key goes where the platform sends it: to the window with the focus.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QCOMPARE(window->drill().phase(), drill::Phase::Ready);
    QCOMPARE(heading()->text(), QStringLiteral("Question"));
    // The first Return only set up a new test; this one asks its first question. The Return after
    // the review below then answers it, so three presses go through three different steps.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));

    // A dialog of a menu command gives the focus back as well.
    modals->expect([&focusElsewhere](QWidget* review) {
        qobject_cast<QDialog*>(review)->reject();
        focusElsewhere();
    });
    action(Command::TestReview)->trigger();
    // Nothing pending means the queued handler was used, so the review did open. Without this
    // check the focus tests below could pass with no dialog shown.
    QCOMPARE(modals->pending(), 0);
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QVERIFY(!answerButton()->isEnabled());  // answered
}

void DrillWindowTest::slipsAreMarkedApartAndTold()
{
    ask(Reply::WrongFirstBlank);
    // Read before the next ask, since the feedback for the second question replaces this one.
    const auto wrongColour = firstBlankColour();
    ask(Reply::CapitalFirstBlank);
    QCOMPARE(falseBox()->text(), QStringLiteral("2 "));  // still false
    const auto slipColour = firstBlankColour();
    QVERIFY(slipColour != wrongColour);
    QVERIFY(slipColour != answerMemo()->palette().color(QPalette::Text));

    const auto& fields = window->drill().fields();
    const auto first =
        drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks.front();
    // ask does not return what it typed, so the same flip of the first letter is repeated here:
    // for "in" it gives "In". The casts to unsigned char are needed because the <cctype> functions
    // are undefined for negative values.
    auto typed = first.expected;
    typed[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(typed[0]))
                                     ? std::tolower(static_cast<unsigned char>(typed[0]))
                                     : std::toupper(static_cast<unsigned char>(typed[0])));
    const auto told =
        QStringLiteral("Blank 1: you wrote %1, correct is %2 (a capital letter).")
            .arg(QString::fromStdString(typed), QString::fromStdString(first.expected));
    auto* feedback = answerMemo();
    const auto lines = feedback->toPlainText().split(u'\n');
    // One line for the correct sentence and one for the slip. The blanks that were filled
    // correctly add no line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].toStdString(), fields.CurrentAnswer);
    QCOMPARE(lines[1], told);  // in words, not by colour alone
    QCOMPARE(feedback->accessibleDescription(), told);
}

void DrillWindowTest::forgivingCountsSlipsAsCorrectAndIsKept()
{
    auto* forgive = action(Command::OptionsForgive);
    QVERIFY(forgive->isCheckable());
    QVERIFY(!forgive->isChecked());  // off at first
    QCOMPARE(forgive->text().remove(u'&'), QStringLiteral("Forgive spaces and capitals"));
    forgive->trigger();
    // The option reaches the running drill at once, with no new test in between, unlike the number
    // of questions.
    QVERIFY(window->drill().forgiving());
    ask(Reply::CapitalFirstBlank);
    QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
    QCOMPARE(correctBox()->text(), QStringLiteral("1 "));
    ask(Reply::WrongFirstBlank);  // a wrong preposition is never forgiven
    QCOMPARE(falseBox()->text(), QStringLiteral("1 "));
    {
        // The braces end the probe before the window is destroyed and opened again below.
        quorvel::fixtures::RecordProbe probe(defaultRecordPath());
        QCOMPARE(probe.value(QStringLiteral("SELECT forgiven FROM test")).toInt(), 1);
        QCOMPARE(probe.value(QStringLiteral("SELECT outcome FROM question WHERE position = 1"))
                     .toString(),
                 QStringLiteral("correct"));
    }

    // The old window is destroyed before the new one opens, as on a real restart. The option is
    // checked after being switched on and again after being switched off, so a stored "on" must
    // also be overwritten.
    window.reset();
    openWindow(4321u, true);
    QVERIFY(action(Command::OptionsForgive)->isChecked());
    QVERIFY(window->drill().forgiving());
    action(Command::OptionsForgive)->trigger();
    window.reset();
    openWindow(4321u, true);
    QVERIFY(!window->drill().forgiving());
}

void DrillWindowTest::countAndSchemeAreKeptAcrossStarts()
{
    QCOMPARE(window->drill().fields().TestQuestions, 20);
    QVERIFY(action(Command::OptionsEval1)->isChecked());
    // The handler has to be queued before the menu command that opens the input dialog. The number
    // is set as text, as a learner would type it.
    modals->expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        dialog->setTextValue(QStringLiteral("35"));
        dialog->accept();
    });
    action(Command::OptionsQuestions)->trigger();
    action(Command::OptionsEval3)->trigger();
    QCOMPARE(window->drill().fields().TestQuestions, 20);  // the running test keeps its own

    window.reset();
    openWindow(4321u, true);
    // Both choices apply after the restart: 35 questions, and the third scheme, seen here as a
    // weight of -1 for a false answer and 0 for none.
    QCOMPARE(window->drill().fields().TestQuestions, 35);
    QCOMPARE(window->drill().fields().TestFalseWeight, -1);
    QCOMPARE(window->drill().fields().TestNoAnswerWeight, 0);
    QVERIFY(action(Command::OptionsEval3)->isChecked());
    QVERIFY(!action(Command::OptionsEval1)->isChecked());
    QCOMPARE(heading()->text(), QStringLiteral("Question"));

    // Nothing kept: the first start as it always was.
    window.reset();
    openWindow(4321u);
    QCOMPARE(window->drill().fields().TestQuestions, 20);
    QVERIFY(action(Command::OptionsEval1)->isChecked());
}

void DrillWindowTest::secondTryMarksTheWrongBlanksBeforeTheAnswer()
{
    auto* secondTry = action(Command::OptionsSecondTry);
    QVERIFY(secondTry->isCheckable());
    QVERIFY(!secondTry->isChecked());  // off at first
    QCOMPARE(secondTry->text().remove(u'&'), QStringLiteral("Second try before the answer"));
    secondTry->trigger();
    QVERIFY(window->drill().secondTry());

    // With the option on, the same single click on Answer does not settle the question: the drill
    // waits in Retrying, and neither the score nor the correct sentence is shown yet.
    ask(Reply::WrongFirstBlank);
    const auto& fields = window->drill().fields();
    QCOMPARE(window->drill().phase(), drill::Phase::Retrying);
    QCOMPARE(answerMemo()->toPlainText(),
             QStringLiteral(
                 "Not yet right: the marked blanks are wrong. Correct them and answer once more."));
    QCOMPARE(answerMemo()->accessibleDescription(), QStringLiteral("Wrong blanks: 1."));
    QCOMPARE(falseBox()->text(), QString());  // not scored yet
    auto* memo = questionMemo();
    auto marks = memo->extraSelections();
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks[0].cursor.selectedText(), QStringLiteral("zzz"));
    QVERIFY(marks[0].format.fontUnderline());
    // The mark follows the entry while the learner types before it.
    QTextCursor start(memo->document());
    // Two spaces at the start move the entry along by two, say from 6 to 8. A mark held as fixed
    // numbers would now cover the wrong letters; one held by a text cursor moves with the text.
    start.insertText(QStringLiteral("  "));
    QCOMPARE(memo->extraSelections()[0].cursor.selectedText(), QStringLiteral("zzz"));

    memo->setPlainText(QString::fromStdString(fields.CurrentAnswer));
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(window->drill().phase(), drill::Phase::Answered);
    QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
    // A correct second try counts as a full correct answer.
    QCOMPARE(correctBox()->text(), QStringLiteral("1 "));
    QVERIFY(memo->extraSelections().isEmpty());

    ask(Reply::WrongFirstBlank);  // wrong twice: now the correct sentence
    // ask has left "zzz" in the memo, so Return sends the same wrong entry as the second try. It
    // is then counted false once, not twice.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(answerMemo()->toPlainText().split(u'\n').constFirst().toStdString(),
             fields.CurrentAnswer);
    QCOMPARE(falseBox()->text(), QStringLiteral("1 "));
    {
        quorvel::fixtures::RecordProbe probe(defaultRecordPath());
        // Both questions began with "zzz", so two rows are expected: the first entry stays in the
        // record even where the second try was correct.
        QCOMPARE(probe
                     .value(QStringLiteral("SELECT count(*) FROM question"
                                           " WHERE first_typed LIKE '%zzz%'"))
                     .toInt(),
                 2);
    }

    window.reset();
    openWindow(4321u, true);
    QVERIFY(action(Command::OptionsSecondTry)->isChecked());
    QVERIFY(window->drill().secondTry());
    action(Command::OptionsSecondTry)->trigger();
    window.reset();
    openWindow(4321u, true);
    QVERIFY(!window->drill().secondTry());
}

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DrillWindowTest)
#include "drill_window_test.moc"
