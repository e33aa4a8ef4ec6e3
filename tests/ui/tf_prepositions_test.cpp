/*
 * Drives the main window through its buttons, menus and keys and compares what it shows, and the
 * drill's own fields, with fixed expectations. QtTest wraps each test function and each data row
 * in init and cleanup, so a case starts with a new window opened with the same number. Dialogs and
 * message boxes are modal, so a test queues a handler on modals first and only then triggers the
 * action; the handler runs while that action is still in progress. Handlers pass what they saw
 * back through captured strings or a member, which the test compares once the action has returned.
 */
#include "ui/main/tf_prepositions.h"

#include "drill/correction.h"
#include "tests/support/files.h"
#include "tests/ui/modal_watch.h"
#include "tests/ui/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using quorvel::fixtures::Box;
using quorvel::fixtures::Command;
using quorvel::fixtures::fileNameEdit;
using quorvel::fixtures::Menu;
using quorvel::fixtures::ModalWatch;
using quorvel::fixtures::prepositionsOf;

namespace {

// Joins title and text with a bar so that one comparison covers both, as in "English
// Grammar|Written: ...". A modal of another type yields a fixed text, so an exact comparison fails
// and shows what went wrong.
QString messageOf(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->windowTitle() + u'|' + box->text() : QStringLiteral("<not a message box>");
}

// Records a message box and presses one of its buttons.
ModalWatch::Handler pressOnMessage(QString* seen, QMessageBox::StandardButton button)
{
    // The pointer is copied into the handler, so the caller's string must live until the box has
    // been handled. The tests ensure this by declaring it before the action that opens the box.
    return [seen, button](QWidget* modal) {
        *seen = messageOf(modal);
        // The cast gives null for other dialogs, and button() gives null when the box lacks that
        // standard button. Both lead to the branch that records the missing button.
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(button)) {
            box->button(button)->click();
        } else {
            *seen += QStringLiteral(" <button missing>");
            // The modal must be closed in this case as well, or its event loop would go on waiting
            // and the triggering call would not return.
            modal->close();
        }
    };
}

// Menu and button texts carry ampersands as mnemonic marks, and stripping them lets the tests
// compare plain words. A doubled ampersand, which Qt draws as one character, would vanish too.
QString withoutAmpersands(QString text)
{
    return text.remove(u'&');
}

}  // namespace

// Holds the cases as private slots, which QtTest finds through the meta-object and runs in the
// order of declaration. The window, the modal watch and the temporary folder come from the
// fixture; dialogFolder is the one piece of state added here.
class TfPrepositionsTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsReadyForTheFirstQuestion();
    void namesTextsAndAccessibility();
    void keyboardFocusFollowsTheDrill();
    void wholeTestThroughTheButtons();
    void skippingCountsAsNoAnswer();
    void schemeItemsStayExclusive();
    void questionCountDialog_data();
    void questionCountDialog();
    void invalidCountShowsTheErrorBox();
    void abortEndsTheProgram();
    void aboutBox();
    void exerciseThroughTheSaveDialog();
    void exerciseAsksBeforeReplacing();
    void exerciseErrorForAnUnwritableTarget();
    void exitClosesTheWindow();
    void enterDrillsAWholeTest();
    void shiftEnterTypesALineBreak();
    void nextBlankKeyWrapsAround();
    void falseAnswerMarksTheWrongBlanks();
    void changedSentenceGetsANote();
    void standardShortcuts();

private:
    // Queues a handler that types text into the count dialog and confirms or cancels it, then
    // opens the dialog. Pass then only if another box follows; left empty, no second handler is
    // queued.
    void answerQuestionCount(const QString& text, bool confirm, ModalWatch::Handler then = {});
    // Answers the save dialog with path (empty: cancel), then the boxes that follow.
    void chooseExerciseFile(const QString& path, ModalWatch::Handler then = {});

    // Written by the handler in chooseExerciseFile, even for a cancelled dialog, and read after
    // that call returns.
    QString dialogFolder;  // where the last save dialog opened
};

void TfPrepositionsTest::initTestCase()
{
    // Runs once, ahead of the first init, so the process is set up before a window exists.
    prepareProcess();
}

void TfPrepositionsTest::init()
{
    // The fixed number is the same for each case, so cases do not depend on which ran before them.
    openWindow(1234u);
}

void TfPrepositionsTest::cleanup()
{
    // QtTest calls this after a failed case too, so a window left in the middle of a question does
    // not reach the next case.
    closeWindow();
}

void TfPrepositionsTest::startsReadyForTheFirstQuestion()
{
    QCOMPARE(heading()->text(), QStringLiteral("Question"));
    for (const auto which : quorvel::fixtures::kBoxes) {
        QCOMPARE(box(which)->text(), QString());
    }
    QVERIFY(questionMemo()->toPlainText().isEmpty());
    QVERIFY(questionButton()->isEnabled());
    QVERIFY(!answerButton()->isEnabled());
    QVERIFY(action(Command::OptionsEval1)->isChecked());
    QVERIFY(!action(Command::OptionsEval2)->isChecked());
    QVERIFY(!action(Command::OptionsEval3)->isChecked());
    // Twenty questions is the starting length that the other cases build on, in their loops up to
    // 20 and in headings such as "Question 1/20".
    QCOMPARE(window->drill().fields().TestQuestions, 20);
    QCOMPARE(window->objectName(), QStringLiteral("fPrepositions"));
}

void TfPrepositionsTest::namesTextsAndAccessibility()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("English Grammar"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->size(), window->minimumSize());  // it opens at its smallest

    const std::pair<QLabel*, const char*> labels[] = {
        {title(), "English Grammar: Prepositions."}, {answerCaption(), "Correct answer:"},
        {evaluationCaption(), "Evaluation:"},        {boxCaption(Box::Questions), "Questions"},
        {boxCaption(Box::Correct), "Correct"},       {boxCaption(Box::False), "False"},
        {boxCaption(Box::NoAnswer), "No answer"},    {boxCaption(Box::Success), "Success"}};
    for (const auto& [label, text] : labels)
        QCOMPARE(label->text(), text);

    // The two blanks and the minus signs in the scheme items are part of the expected text, so "1
    // 0" with one blank less would fail.
    const std::pair<Command, const char*> actions[] = {
        {Command::TestNew, "New"},
        {Command::TestExit, "Exit"},
        {Command::OptionsQuestions, "Number of questions..."},
        {Command::OptionsEval1, "1  0"},
        {Command::OptionsEval2, "1 -1"},
        {Command::OptionsEval3, "1   0   -1"},
        {Command::ExtrasEx, "Create exercise file..."},
        {Command::HelpAbout, "About"}};
    for (const auto& [command, text] : actions) {
        QCOMPARE(withoutAmpersands(action(command)->text()), text);
    }
    const std::pair<Menu, const char*> menus[] = {{Menu::Test, "Test"},
                                                  {Menu::Options, "Options"},
                                                  {Menu::OptionsEval, "Answer evaluation"},
                                                  {Menu::Extras, "Extras"},
                                                  {Menu::Help, "Help"}};
    for (const auto& [which, text] : menus) {
        QCOMPARE(withoutAmpersands(menu(which)->title()), text);
    }
    QCOMPARE(withoutAmpersands(questionButton()->text()), "Question");
    QCOMPARE(withoutAmpersands(answerButton()->text()), "Answer");

    const std::pair<QWidget*, const char*> accessible[] = {
        {questionMemo(), "Question"},  {answerMemo(), "Correct answer"},
        {questionsBox(), "Questions"}, {correctBox(), "Correct"},
        {falseBox(), "False"},         {noAnswerBox(), "No answer"},
        {successBox(), "Success"},     {questionButton(), "Question"},
        {answerButton(), "Answer"}};
    for (const auto& [widget, text] : accessible) {
        // This is the name a screen reader announces. The counter boxes show only a number, so
        // their name has to say what is counted.
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), text);
    }
    // Result fields are kept out of the Tab order, which leaves the short cycle that
    // keyboardFocusFollowsTheDrill walks through.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             answerMemo(), questionsBox(), correctBox(), falseBox(), noAnswerBox(), successBox()}) {
        QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
    }
}

void TfPrepositionsTest::keyboardFocusFollowsTheDrill()
{
    auto* question = questionButton();
    auto* memo = questionMemo();
    auto* answer = answerButton();
    // Asking for a question has to move the focus from the button to the memo, so that the learner
    // can type at once.
    QTest::mouseClick(question, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Tab);  // moves on, types nothing
    QCOMPARE(QApplication::focusWidget(), answer);
    // A Tab typed into the memo would make its text differ from the question by one character, so
    // equality shows that the key only moved the focus.
    QCOMPARE(memo->toPlainText().toStdString(), window->drill().fields().CurrentQuestion);
    QTest::keyClick(answer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), question);
    QTest::keyClick(question, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo);
}

void TfPrepositionsTest::wholeTestThroughTheButtons()
{
    auto* question = questionButton();
    auto* answer = answerButton();
    auto* memo = questionMemo();
    QString finished;
    // The bound equals the default TestQuestions; the last round differs from the others because
    // it also ends the test.
    for (int k = 1; k <= 20; ++k) {
        QTest::mouseClick(question, Qt::LeftButton);
        QCOMPARE(heading()->text(), QStringLiteral("Question %1/20").arg(k));
        QCOMPARE(memo->accessibleDescription(), QStringLiteral("Question %1/20").arg(k));
        QVERIFY(answer->isEnabled());
        QVERIFY(memo->toPlainText().contains(QStringLiteral("___")));
        // Puts in the whole correct sentence instead of filling the blanks one by one;
        // enterDrillsAWholeTest covers the typed way.
        memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
        // Only the twentieth answer brings up the closing message. The handler has to be queued
        // before the click, because the box opens inside it.
        if (k == 20) modals->expect(pressOnMessage(&finished, QMessageBox::Ok));
        QTest::mouseClick(answer, Qt::LeftButton);
        QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
        // The counters carry a trailing blank, so after the third correct answer the box reads "3
        // ", not "3".
        QCOMPARE(correctBox()->text(), QStringLiteral("%1 ").arg(k));
    }
    QCOMPARE(finished,
             QStringLiteral("English Grammar|All questions done. Prepositions test finished."));
    QCOMPARE(questionsBox()->text(), QStringLiteral("20 "));
    QCOMPARE(successBox()->text(), QStringLiteral("100%"));
    QVERIFY(!question->isEnabled());
    QVERIFY(!answer->isEnabled());

    // A finished test leaves both buttons disabled; a new test has to enable the question button
    // again.
    action(Command::TestNew)->trigger();
    QCOMPARE(heading()->text(), QStringLiteral("Question"));
    QVERIFY(question->isEnabled());
}

void TfPrepositionsTest::skippingCountsAsNoAnswer()
{
    auto* question = questionButton();
    QTest::mouseClick(question, Qt::LeftButton);
    const auto shown = questionMemo()->toPlainText();
    // Asking again without answering closes the open question as unanswered. The heading then says
    // 2/20 while the counters stand at one question, one without answer and 0%, since the second
    // question is shown but not yet counted.
    QTest::mouseClick(question, Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Question 2/20"));
    QCOMPARE(questionsBox()->text(), QStringLiteral("1 "));
    QCOMPARE(noAnswerBox()->text(), QStringLiteral("1 "));
    QCOMPARE(successBox()->text(), QStringLiteral("0%"));
    QVERIFY(questionMemo()->toPlainText() != shown);
}

void TfPrepositionsTest::schemeItemsStayExclusive()
{
    const Command items[] = {Command::OptionsEval1, Command::OptionsEval2, Command::OptionsEval3};
    // The repeated numbers matter: choosing an item that is already checked must leave it checked,
    // not toggle it off. Starting with 2 moves away from the default, the first item.
    for (int chosen : {2, 2, 3, 1, 1}) {
        action(items[chosen - 1])->trigger();
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(action(items[k - 1])->isChecked(), k == chosen);
    }
}

void TfPrepositionsTest::answerQuestionCount(const QString& text, bool confirm,
                                             ModalWatch::Handler then)
{
    // Queued before the action is triggered at the end, because the trigger returns only after the
    // dialog has closed. Text and choice are captured by value.
    modals->expect([text, confirm](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("English Grammar"));
        QCOMPARE(dialog->labelText(), QStringLiteral("&Number of questions"));
        auto* edit = dialog->findChild<QLineEdit*>();
        // The old number must be selected as a whole, or typing "50" over "40" would leave digits
        // of both.
        QCOMPARE(edit->selectedText(), edit->text());  // wholly selected
        // Typing an empty string sends no keys and would leave the old number in place, so the
        // empty case has to clear the field itself.
        if (text.isEmpty()) edit->clear();
        QTest::keyClicks(edit, text);  // typing replaces the selection
        if (confirm) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    // Queued second, so it serves the box that appears after the input dialog, such as the error
    // for an invalid number.
    if (then) modals->expect(std::move(then));
    action(Command::OptionsQuestions)->trigger();
}

void TfPrepositionsTest::questionCountDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("setting");
    // The first two rows pin the limits: 5 is raised to 20 and 1000 is lowered to 359, while 50 in
    // the next row is kept as typed.
    QTest::newRow("5 stores 20") << "5" << true << 20;
    QTest::newRow("1000 stores 359") << "1000" << true << 359;
    QTest::newRow("50") << "50" << true << 50;
    QTest::newRow("empty changes nothing") << "" << true << 40;
    // 100 lies within the limits, so a setting that stays at 40 can only come from the cancel.
    QTest::newRow("cancel changes nothing") << "100" << false << 40;
}

void TfPrepositionsTest::questionCountDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirm);
    QFETCH(int, setting);
    // Sets 40 first, a value other than the starting 20, so that the rows which change nothing can
    // be told from a fall back to the default.
    answerQuestionCount(QStringLiteral("40"), true);
    QCOMPARE(window->drill().fields().QuestionsSetting, 40);
    answerQuestionCount(typed, confirm);
    QCOMPARE(window->drill().fields().QuestionsSetting, setting);
    QCOMPARE(window->drill().fields().TestQuestions, 20);  // until the next new test
    action(Command::TestNew)->trigger();
    // The setting reaches the test only here. For "1000" the setting goes from 40 to 359 at once,
    // while TestQuestions stays at 20 until this new test and then becomes 359.
    QCOMPARE(window->drill().fields().TestQuestions, setting);
}

void TfPrepositionsTest::invalidCountShowsTheErrorBox()
{
    QString error;
    // A valid 45 goes in first, so the check below shows that the rejected "abc" keeps the last
    // good value instead of resetting it.
    answerQuestionCount(QStringLiteral("45"), true);
    answerQuestionCount(QStringLiteral("abc"), true, pressOnMessage(&error, QMessageBox::Ok));
    QCOMPARE(error, QStringLiteral("English Grammar|\"abc\" is an invalid integer.\n\nPress OK to "
                                   "continue, or Abort to end the program."));
    QCOMPARE(window->drill().fields().QuestionsSetting, 45);
    // After OK the drill has to go on. The heading still counts to 20, because no new test was
    // started after the setting became 45.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
}

void TfPrepositionsTest::abortEndsTheProgram()
{
    int status = -1;
    // Replaces the program's exit with a recorder, so that Abort can be tested without ending the
    // test process. The status starts at -1, so the expected 1 shows that an exit was really
    // requested.
    window->setProgramExit([&status](int code) { status = code; });
    QString error;
    answerQuestionCount(QStringLiteral("x1"), true, pressOnMessage(&error, QMessageBox::Abort));
    QVERIFY(error.contains(QStringLiteral("\"x1\" is an invalid integer.")));
    QCOMPARE(status, 1);
}

void TfPrepositionsTest::aboutBox()
{
    QString about;
    // The expectation comes first because the box opens, and is answered, during the trigger.
    modals->expect(pressOnMessage(&about, QMessageBox::Ok));
    action(Command::HelpAbout)->trigger();
    QCOMPARE(about, QStringLiteral("About \"Quorvel\"|English grammar:\nPrepositions exercise "
                                   "generator.\n\nVersion 1.0.0"));
}

// Checks the dialog's setup on each use before acting on it, so a case that calls this repeatedly
// also shows that the setup does not drift.
void TfPrepositionsTest::chooseExerciseFile(const QString& path, ModalWatch::Handler then)
{
    modals->expect([this, path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // Recorded before the cancel branch, so opening the dialog and cancelling it is enough to
        // learn where it starts.
        dialogFolder = dialog->directory().absolutePath();
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgPrepositions"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->viewMode(), QFileDialog::Detail);
        QCOMPARE(dialog->nameFilters(), QStringList({QStringLiteral("Text file (*.txt)"),
                                                     QStringLiteral("All files (*)")}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text file (*.txt)"));
        // The dialog's own question would concern the chosen name, which is not the name of a file
        // that gets written. The window asks about the two real files instead, as
        // exerciseAsksBeforeReplacing checks.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->defaultSuffix().isEmpty());
        QCOMPARE(fileNameEdit(dialog)->text(), QStringLiteral("Exercise.txt"));
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed like a learner would; the file list loads in the background
        // and may still change the selection.
        fileNameEdit(dialog)->setText(path);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    if (then) modals->expect(std::move(then));
    action(Command::ExtrasEx)->trigger();
}

void TfPrepositionsTest::exerciseThroughTheSaveDialog()
{
    const auto startDir = window->exerciseDir();
    // Cancelling must leave no trace: no file in the folder and the same remembered directory.
    chooseExerciseFile(QString());  // cancel
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(window->exerciseDir(), startDir);

    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // Kept to show later that building an exercise sheet does not replace the question open in the
    // window.
    const auto testAnswer = window->drill().fields().CurrentAnswer;
    QString written;
    // The chosen name is only a pattern: "Exercise.txt" becomes "Exercise (Questions).txt" and
    // "Exercise (Answers).txt", and no file with the chosen name itself is made.
    chooseExerciseFile(folder->filePath(QStringLiteral("Exercise.txt")),
                       pressOnMessage(&written, QMessageBox::Ok));
    QCOMPARE(written, QStringLiteral("English Grammar|Written: Exercise (Questions).txt, Exercise "
                                     "(Answers).txt (20 questions)."));
    const auto questions =
        quorvel::fixtures::fileBytes(folder->filePath(QStringLiteral("Exercise (Questions).txt")));
    const auto answers =
        quorvel::fixtures::fileBytes(folder->filePath(QStringLiteral("Exercise (Answers).txt")));
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("Exercise.txt"))));
    // Each entry ends with a line end and an empty line, so twenty entries give twenty such pairs.
    // The bytes are read raw, which pins the Windows line ends on each platform.
    QCOMPARE(questions.count("\r\n\r\n"), 20);
    QCOMPARE(answers.count("\r\n\r\n"), 20);
    // Numbers are right-aligned to three places: two blanks before 1, one before 10.
    QVERIFY(questions.startsWith("  1. "));
    QVERIFY(questions.contains("\r\n\r\n 10. "));
    QVERIFY(questions.contains("________"));
    QVERIFY(!answers.contains("___"));
    // The remembered directory uses the system's separators, so the expected path has to be
    // converted as well.
    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
    // The test on screen is still judged against its own question.
    QCOMPARE(window->drill().fields().CurrentAnswer, testAnswer);
    chooseExerciseFile(QString());  // the next dialog opens where the sheet went
    QCOMPARE(dialogFolder, QDir(folder->path()).absolutePath());
}

void TfPrepositionsTest::exerciseAsksBeforeReplacing()
{
    const auto chosen = folder->filePath(QStringLiteral("Twice.txt"));
    QString written;
    // Nothing exists under these names yet, so the first save goes straight to the "Written"
    // message without a question.
    chooseExerciseFile(chosen, pressOnMessage(&written, QMessageBox::Ok));
    const auto questionsPath = folder->filePath(QStringLiteral("Twice (Questions).txt"));
    const auto first = quorvel::fixtures::fileBytes(questionsPath);
    // Makes sure that the file has content; otherwise the comparison at the end could match two
    // empty reads.
    QVERIFY(first.startsWith("  1. "));

    QString asked;
    // This time the next box is the question whether to replace, and it has to name both files.
    // Answering No leaves the first file byte for byte as it was.
    chooseExerciseFile(chosen, pressOnMessage(&asked, QMessageBox::No));
    QVERIFY(asked.contains(QStringLiteral("Twice (Questions).txt")));
    QVERIFY(asked.contains(QStringLiteral("Twice (Answers).txt")));
    QCOMPARE(quorvel::fixtures::fileBytes(questionsPath), first);
}

void TfPrepositionsTest::exerciseErrorForAnUnwritableTarget()
{
    // A folder that already has the name of the questions file makes creating that file fail,
    // without relying on access rights.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Blocked (Questions).txt")));
    QString error;
    chooseExerciseFile(folder->filePath(QStringLiteral("Blocked.txt")),
                       pressOnMessage(&error, QMessageBox::Ok));
    // The file as the system writes it: C:\...\Blocked (Questions).txt on Windows.
    QVERIFY2(error.contains(QStringLiteral("|Unable to create file \"%1\": ")
                                .arg(QDir::toNativeSeparators(
                                    folder->filePath(QStringLiteral("Blocked (Questions).txt"))))),
             qPrintable(error));
    // When the questions file fails, no answers file may be left behind on its own.
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("Blocked (Answers).txt"))));
    // The error must not block the drill: a question can still be asked and answered.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QVERIFY(answerButton()->isEnabled());
}

void TfPrepositionsTest::exitClosesTheWindow()
{
    action(Command::TestExit)->trigger();
    QVERIFY(!window->isVisible());
}

namespace {

// Takes an index into the memo's text in UTF-16 units. There must be a character at that index,
// because a cursor cannot be set beyond the end of the document.
QTextCharFormat formatAt(QPlainTextEdit* memo, int position)
{
    QTextCursor cursor(memo->document());
    cursor.setPosition(position + 1);  // the format of the character before
    return cursor.charFormat();
}

}  // namespace

void TfPrepositionsTest::enterDrillsAWholeTest()
{
    auto* memo = questionMemo();
    // Asks the window, not the application, for its focus widget, so the check does not depend on
    // the window being active.
    QCOMPARE(window->focusWidget(), memo);  // Enter starts the test
    QString finished;
    for (int k = 1; k <= 20; ++k) {
        // The same key starts a question and later submits it; the drill's phase decides which.
        // After the question appears, its first blank is already selected.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(heading()->text(), QStringLiteral("Question %1/20").arg(k));
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("___"));
        const auto prepositions = prepositionsOf(window->drill().fields());
        for (int i = 0; i < prepositions.size(); ++i) {
            // The first blank needs no F3, since typing replaces the selection made when the
            // question appeared. Each further one has to be selected first.
            if (i > 0) QTest::keyClick(memo, Qt::Key_F3);
            QTest::keyClicks(memo, prepositions[i]);
        }
        if (k == 20) modals->expect(pressOnMessage(&finished, QMessageBox::Ok));
        // Submits with the keypad's Enter while the question was asked with Return, so both keys
        // are covered.
        QTest::keyClick(memo, Qt::Key_Enter);
        QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Your answer is correct!"));
        QCOMPARE(window->focusWidget(), memo);
    }
    QVERIFY(finished.contains(QStringLiteral("Prepositions test finished.")));
    QCOMPARE(correctBox()->text(), QStringLiteral("20 "));
    QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Finished);
    QTest::keyClick(memo, Qt::Key_Return);  // finished: a new test, as Test > New
    QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Ready);
    QCOMPARE(heading()->text(), QStringLiteral("Question"));
    QCOMPARE(questionsBox()->text(), QString());
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
}

void TfPrepositionsTest::shiftEnterTypesALineBreak()
{
    auto* memo = questionMemo();
    QTest::keyClick(memo, Qt::Key_Return);
    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    // The answer button is still enabled, so Shift+Enter has not submitted the question, and the
    // text has grown by exactly one character.
    QVERIFY(answerButton()->isEnabled());
    QCOMPARE(memo->toPlainText().size(),
             QString::fromStdString(window->drill().fields().CurrentAnswer).size() + 1);
    QTest::keyClick(memo, Qt::Key_Return);
    // The line break at the end is trimmed like any blank.
    QCOMPARE(correctBox()->text(), QStringLiteral("1 "));
}

void TfPrepositionsTest::nextBlankKeyWrapsAround()
{
    auto* memo = questionMemo();
    QTest::keyClick(memo, Qt::Key_Return);
    memo->setPlainText(QStringLiteral("a ___ b ___ c"));
    memo->moveCursor(QTextCursor::Start);
    // In "a ___ b ___ c" the blanks start at 2 and 8. From the start of the text, F3 finds 2, then
    // 8, and the third press wraps round to 2.
    const int positions[] = {2, 8, 2};
    for (int expected : positions) {
        QTest::keyClick(memo, Qt::Key_F3);
        QCOMPARE(memo->textCursor().selectionStart(), expected);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("___"));
    }
    QCOMPARE(memo->toPlainText(), QStringLiteral("a ___ b ___ c"));  // F3 types nothing
    memo->setPlainText(QStringLiteral("no blanks left"));
    // Without a blank to find, the key has to leave nothing selected.
    QTest::keyClick(memo, Qt::Key_F3);
    QVERIFY(!memo->textCursor().hasSelection());
}

void TfPrepositionsTest::falseAnswerMarksTheWrongBlanks()
{
    auto* memo = questionMemo();
    auto* feedback = answerMemo();
    QTest::keyClick(memo, Qt::Key_Return);
    // Copies the fields while the question is open, so the later checks use this question's texts
    // whatever the window does next.
    const auto fields = window->drill().fields();
    const auto prepositions = prepositionsOf(fields);
    QTest::keyClicks(memo, QStringLiteral("zzz"));  // over the first blank
    // Starts at 1 because the first blank has just been filled wrongly; the others get their right
    // words, so exactly one blank is wrong.
    for (int i = 1; i < prepositions.size(); ++i) {
        QTest::keyClick(memo, Qt::Key_F3);
        QTest::keyClicks(memo, prepositions[i]);
    }
    QTest::keyClick(memo, Qt::Key_Return);

    const auto answer = QString::fromStdString(fields.CurrentAnswer);
    // Word for word; the rule of a wrong blank may follow on lines of its own.
    QCOMPARE(feedback->toPlainText().section(u'\n', 0, 0), answer);
    // Called here only for the places of the blanks in the correct sentence, not to judge an
    // answer.
    const auto checks =
        quorvel::drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // start counts UTF-8 bytes, but the memo counts UTF-16 units. Converting the text before
        // the blank gives the right index: after "é " start is 3, while the index is 2.
        const int at = QString::fromUtf8(fields.CurrentAnswer.substr(0, checks[i].start)).size();
        const auto format = formatAt(feedback, at);
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        // Every blank is set in bold, but only the one answered wrongly, the first, is underlined
        // as well.
        QCOMPARE(format.fontUnderline(), i == 0);
    }
    // Bold and underline cannot be heard, so the description has to give the same result in words.
    QVERIFY(feedback->accessibleDescription().startsWith(
        QStringLiteral("Blank 1: you wrote zzz, correct is %1.").arg(prepositions[0])));
    // The first character is underlined only if the wrong blank opens the sentence; otherwise the
    // mark must not spill over to the words before it.
    QCOMPARE(formatAt(feedback, 0).fontUnderline(), checks[0].start == 0);

    QTest::keyClick(memo, Qt::Key_Return);  // the next question clears the marks
    QVERIFY(feedback->toPlainText().isEmpty());
    QVERIFY(feedback->accessibleDescription().isEmpty());
}

void TfPrepositionsTest::changedSentenceGetsANote()
{
    auto* memo = questionMemo();
    auto* feedback = answerMemo();
    QTest::keyClick(memo, Qt::Key_Return);
    const auto fields = window->drill().fields();
    // Shares neither the sentence nor its blanks, so the feedback cannot judge blank by blank and
    // adds a note on a second line.
    memo->setPlainText(QStringLiteral("Something else entirely"));
    QTest::keyClick(memo, Qt::Key_Return);
    const auto lines = feedback->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QString::fromStdString(fields.CurrentAnswer));
    QCOMPARE(
        lines[1],
        QStringLiteral("The rest of the sentence was changed too: several words were changed."));
    const auto checks =
        quorvel::drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks;
    const int at = QString::fromUtf8(fields.CurrentAnswer.substr(0, checks[0].start)).size();
    QCOMPARE(formatAt(feedback, at).fontWeight(), int(QFont::Bold));
    // The prepositions are still shown in bold, but none is underlined, because the changed
    // sentence gives no single blank to call wrong.
    QVERIFY(!formatAt(feedback, at).fontUnderline());
    QVERIFY(feedback->accessibleDescription().startsWith(
        QStringLiteral("The rest of the sentence was changed too: several words were changed. "
                       "The prepositions are: ")));
}

void TfPrepositionsTest::standardShortcuts()
{
    QCOMPARE(action(Command::TestNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(action(Command::TestExit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(action(Command::HelpAbout)->shortcut(), QKeySequence(QStringLiteral("F1")));
    // Qt delivers window shortcuts only to the active window, so the keys below would do nothing
    // before it is active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* memo = questionMemo();
    // Opens a question first, so that Ctrl+N has something to reset: the heading goes from
    // "Question 1/20" back to "Question".
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(heading()->text(), QStringLiteral("Question"));
    QString about;
    modals->expect(pressOnMessage(&about, QMessageBox::Ok));
    // The About box opens within this key press, so its handler is queued beforehand. The key goes
    // to the memo, which must not swallow the shortcut.
    QTest::keyClick(memo, Qt::Key_F1);
    QVERIFY(about.startsWith(QStringLiteral("About \"Quorvel\"|")));
    QVERIFY(memo->toolTip().contains(QStringLiteral("F3")));
}

// Supplies main with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TfPrepositionsTest)
#include "tf_prepositions_test.moc"
