// A seeded robot that drives the real window with random actions and checks,
// after every one, what must always hold, the learner's record included.
// QUORVEL_ROBOT_SEED replays a run, QUORVEL_ROBOT_ACTIONS sets its length.
#include "drill/blank_position.h"
#include "drill/correction.h"
#include "drill/scoring.h"
#include "tests/history/record_probe.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/answer_choices.h"
#include "ui/main/tf_prepositions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

using quorvel::fixtures::Command;
using quorvel::fixtures::ModalWatch;
namespace drill = quorvel::drill;

namespace {

// Picks weighted random actions from one seeded generator, runs each against the real window and
// compares the outcome with the drill's state and the record file. Before an action that opens
// dialogs, the robot works out which will come and queues a handler for each in that order;
// afterwards none may be left over or unexpected. The robot keeps its own totals of counted
// questions, so leaveTest must run before anything clears the boxes. After each step the screen is
// checked first, then the record, then the marks of the newest test, and the first failure ends
// the run with its step.
int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Sentences of a sheet file, checked for the entry format on the way.
QStringList sheetSentences(const QByteArray& bytes, int count, QString* problem)
{
    QStringList sentences;
    const auto text = QString::fromUtf8(bytes);
    // The last entry too is closed by an empty line, which the split below relies on.
    if (!text.endsWith(QStringLiteral("\r\n\r\n"))) *problem = QStringLiteral("bad ending");
    auto entries = text.split(QStringLiteral("\r\n\r\n"));
    // The text ends with the separator, so the split leaves an empty piece at the end that is no
    // entry.
    entries.removeLast();
    if (entries.size() != count) *problem = QStringLiteral("%1 entries").arg(entries.size());
    // Stops at the first problem, so the message names the earliest bad entry and not the last.
    for (int i = 0; i < entries.size() && problem->isEmpty(); ++i) {
        // The number is padded on the left to three places: entry 7 starts with two spaces and 7,
        // entry 12 with one space, entry 123 with none.
        const auto prefix = QStringLiteral("%1. ").arg(i + 1, 3);
        const auto& entry = entries[i];
        if (!entry.startsWith(prefix) || entry.contains(u'\r') || entry.contains(u'\n')) {
            *problem = QStringLiteral("entry %1 malformed: %2").arg(i + 1).arg(entry);
        }
        sentences << entry.mid(prefix.size());
    }
    return sentences;
}

}  // namespace

class RobotTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void randomActionsKeepEveryInvariant();

private:
    // Gives 0 to count - 1 from the shared generator; count must be at least 1, or the range would
    // be upside down. Each call moves the generator on, so a new or dropped call changes every
    // later choice of a seed.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    QString randomText();

    void pressQuestion();
    void pressAnswer();
    void editMemo();
    void pressKey();
    void newTest()
    {
        // The command clears the boxes, so their count has to be taken over first.
        leaveTest();
        action(Command::TestNew)->trigger();
    }
    void chooseScheme();
    void answerCountDialog();
    void showAbout();
    void buildExercise();
    void exitAndReopen();
    void review();
    void practise();
    void restart();
    void switchChoosing();
    void switchForgiving();
    // Answers or skips every question left, so tests reach their end often.
    void runToTheEnd();
    // Answers the message at the end of a test with OK or one of its offers.
    ModalWatch::Handler finishedMessage();
    void choose();
    void checkChoosing(const QString& context);
    void checkInvariants(const char* action);
    void checkRecord(const char* action);
    // Questions the boxes of the test on screen have counted.
    int countedNow() const;
    // Called before anything starts another test.
    void leaveTest();
    void checkSheet(const QString& questionsPath, const QString& answersPath);

    std::mt19937 random;
    QString recordPath;
    // Reads the record file apart from the window, and stays open while restarts destroy and
    // rebuild that window.
    std::unique_ptr<quorvel::fixtures::RecordProbe> probe;
    int keptBefore = 0;    // counted questions of the tests left behind
    int lastTestKept = 0;  // of the latest of them that counted any
    // Also the seed of the window opened by each restart, so those windows draw differently and a
    // replay still repeats them.
    int restarts = 0;
    int practices = 0;
    int reviews = 0;
    int sheetsWritten = 0;
    int dialogsAnswered = 0;
    int blanksChosen = 0;
    bool testChosen = false;    // a question of the test on screen was counted while choosing
    bool testForgiven = false;  // one was counted with spaces and capitals forgiven
    int testsLeft = 0;          // how often leaveTest ran
    int finishedMessages = 0;
    int finishOffersTaken = 0;
};

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns on every show of a fixed-size window; that
// noise would hide the robot's own report.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("propagateSizeHints"))) return;
    // All other messages go on to the handler that was installed before.
    previousHandler(type, context, text);
}

}  // namespace

void RobotTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropSizeHintWarnings);
    // The robot switches the mode that windows read at start; other test
    // programs must not see it.
    prepareProcess();
    // Exit takes the only window away for a moment, and Qt would otherwise end the whole program
    // with it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The run starts with choosing switched off, whatever an earlier run has stored.
    quorvel::ui::saveChoosing(false);
}

void RobotTest::cleanup()
{
    closeWindow();
}

QString RobotTest::randomText()
{
    // Pieces that tend to upset text handling: both kinds of line break and the paragraph
    // separator, blanks, markup, arg placeholders, and characters outside ASCII, one of them a
    // surrogate pair in UTF-16.
    static const QStringList pieces = {QStringLiteral("a"),
                                       QStringLiteral("in"),
                                       QStringLiteral(" "),
                                       QStringLiteral("___"),
                                       QStringLiteral("\t"),
                                       QStringLiteral("\n"),
                                       QStringLiteral("\r\n"),
                                       QStringLiteral("\u00e9t\u00e9"),
                                       QStringLiteral("\u2019"),
                                       QStringLiteral("\u00b0"),
                                       QStringLiteral("\u4e2d\u6587"),
                                       QStringLiteral("\U0001F600"),
                                       QStringLiteral("<b>"),
                                       QStringLiteral("&amp;"),
                                       QStringLiteral("%1"),
                                       QStringLiteral("["),
                                       QStringLiteral("{0}"),
                                       QStringLiteral("."),
                                       QString(QChar(0x2029))};
    // About one text in 20 is long, 2000 to 9999 units; the others have at most 59 and may be
    // empty.
    const int length = pick(20) == 0 ? 2000 + pick(8000) : pick(60);
    QString text;
    // Pieces are added whole, so that no pair or entity is cut; the text may pass the length by up
    // to four units.
    while (text.size() < length)
        text += pieces[pick(pieces.size())];
    return text;
}

void RobotTest::pressQuestion()
{
    auto* button = questionButton();
    // A press on a disabled button does nothing, and a handler queued for it would stay behind and
    // count as out of step.
    if (!button->isEnabled()) return;
    // Asking for one more after the last question ends the test, for example at 20 of 20. This
    // must be known before the click, which opens the message.
    const bool finishes =
        window->drill().fields().QuestionNo >= window->drill().fields().TestQuestions;
    if (finishes) modals->expect(finishedMessage());
    button->click();
}

void RobotTest::pressAnswer()
{
    auto* button = answerButton();
    if (!button->isEnabled()) return;
    const auto& fields = window->drill().fields();
    // Answering the last question ends the test as well, so the same message is due from this
    // button.
    if (fields.QuestionNo >= fields.TestQuestions) modals->expect(finishedMessage());
    button->click();
}

void RobotTest::editMemo()
{
    auto* memo = questionMemo();
    const auto answer = QString::fromStdString(window->drill().fields().CurrentAnswer);
    switch (pick(5)) {
        case 0:
            memo->setPlainText(answer);
            break;
        case 1: {
            auto wrong = answer;
            // One character is spoiled at random. It may hit a blank or the fixed words, so both
            // kinds of wrong sentence occur; an empty answer is left alone, as pick needs at least
            // 1.
            if (!wrong.isEmpty()) wrong[pick(wrong.size())] = u'#';
            memo->setPlainText(wrong);
            break;
        }
        case 2:
            memo->clear();
            break;
        case 3:
            // The correct answer with space and line breaks around it.
            memo->setPlainText(QStringLiteral(" \n") + answer + QStringLiteral("\n\t"));
            break;
        default:
            memo->setPlainText(randomText());
            break;
    }
}

void RobotTest::pressKey()
{
    auto* memo = questionMemo();
    const auto& fields = window->drill().fields();
    switch (pick(3)) {
        case 0: {
            // Enter answers, or asks; either may end the test.
            const bool answerOn = answerButton()->isEnabled();
            // Both buttons are read before the key, because the key changes their state.
            const bool questionOn = questionButton()->isEnabled();
            const bool finishes =
                (answerOn || questionOn) && fields.QuestionNo >= fields.TestQuestions;
            if (finishes) modals->expect(finishedMessage());
            // After the end, Enter starts the next test.
            if (window->drill().phase() == drill::Phase::Finished) leaveTest();
            QTest::keyClick(memo, Qt::Key_Return);
            break;
        }
        case 1:
            QTest::keyClick(memo, Qt::Key_F3);
            // Two letters typed after F3, so that plain typing follows whatever the key did.
            QTest::keyClicks(memo, QStringLiteral("on"));
            break;
        default:
            // No message is queued and no test left here, so if Shift+Enter ended or started a
            // test the later checks would find it.
            QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
            break;
    }
}

void RobotTest::chooseScheme()
{
    const Command items[] = {Command::OptionsEval1, Command::OptionsEval2, Command::OptionsEval3};
    action(items[pick(3)])->trigger();
}

// Each case sets the text, whether it is confirmed, whether an error must follow and the setting
// expected afterwards. The setting starts as the old one, so a case that names no new value
// demands that nothing changes.
void RobotTest::answerCountDialog()
{
    const int before = window->drill().fields().QuestionsSetting;
    QString typed;
    int expected = before;
    bool confirm = true;
    bool error = false;
    switch (pick(5)) {
        case 0: {
            // 20 to 359, the whole valid range.
            const int value = 20 + pick(340);
            typed = QString::number(value);
            expected = value;
            break;
        }
        case 1: {
            // Either 0 down to -99999 or 360 up to 100359, so every value lies outside the range
            // and must be brought to its nearer end.
            const int value = pick(2) ? -pick(100000) : 360 + pick(100000);
            typed = QString::number(value);
            expected = value < 20 ? 20 : 359;
            break;
        }
        case 2:
            // The leading x makes sure the random rest can never read as a number.
            typed = QStringLiteral("x") + randomText().left(20);
            error = true;
            break;
        case 3:
            // An empty text is confirmed, yet it must bring neither an error nor a change.
            typed.clear();
            break;
        default:
            // A valid number that is cancelled, so it must not be taken over.
            typed = QString::number(20 + pick(340));
            confirm = false;
            break;
    }
    // The values are captured by copy and the handler is queued first, since this dialog opens
    // before the error message.
    modals->expect([typed, confirm](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        dialog->setTextValue(typed);
        confirm ? dialog->accept() : dialog->reject();
    });
    if (error) {
        modals->expect([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box && box->text().contains(QStringLiteral("is an invalid integer.")));
            box->button(QMessageBox::Ok)->click();
        });
    }
    action(Command::OptionsQuestions)->trigger();
    ++dialogsAnswered;
    QCOMPARE(window->drill().fields().QuestionsSetting, expected);
}

void RobotTest::showAbout()
{
    modals->expect([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    action(Command::HelpAbout)->trigger();
}

void RobotTest::buildExercise()
{
    struct Name {
        const char* chosen;
        const char* questions;
        const char* answers;
    };
    // The suffix goes before the last dot only, so notes.week.txt keeps its inner dot; a name
    // without an ending gets it at the end.
    static const Name names[] = {
        {"Exercise.txt", "Exercise (Questions).txt", "Exercise (Answers).txt"},
        {"notes.week.txt", "notes.week (Questions).txt", "notes.week (Answers).txt"},
        {"Sheet", "Sheet (Questions)", "Sheet (Answers)"}};
    const auto& name = names[pick(3)];
    const auto questions = folder->filePath(QString::fromLatin1(name.questions));
    const auto answers = folder->filePath(QString::fromLatin1(name.answers));
    const bool cancel = pick(4) == 0;
    // One of the two files is enough for the question about replacing, even if only that one would
    // be overwritten.
    const bool exists = QFile::exists(questions) || QFile::exists(answers);
    const bool replace = pick(2) == 0;
    QFile oldQuestions(questions);
    // A missing file counts as empty here and in the comparison below, so a sheet written in spite
    // of a refusal is noticed.
    const auto before =
        oldQuestions.open(QIODevice::ReadOnly) ? oldQuestions.readAll() : QByteArray();
    oldQuestions.close();

    const auto chosen = folder->filePath(QString::fromLatin1(name.chosen));
    modals->expect([chosen, cancel](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (cancel) {
            dialog->reject();
            return;
        }
        quorvel::fixtures::fileNameEdit(dialog)->setText(chosen);
        // Called by name through the meta-object system, because accept is protected in
        // QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Queued after the file dialog and before the final message, in the order in which they open.
    // A cancelled dialog leads to neither.
    if (!cancel && exists) {
        modals->expect([replace](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    }
    // The sheets written are told of.
    if (!cancel && (!exists || replace)) {
        modals->expect([](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
    }
    action(Command::ExtrasEx)->trigger();
    // Cancelled or refused, the question sheet must have its old bytes, or still be missing.
    if (cancel || (exists && !replace)) {
        QFile after(questions);
        QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), before);
        return;
    }
    ++sheetsWritten;
    checkSheet(questions, answers);
}

void RobotTest::checkSheet(const QString& questionsPath, const QString& answersPath)
{
    QFile questionsFile(questionsPath);
    QFile answersFile(answersPath);
    QVERIFY(questionsFile.open(QIODevice::ReadOnly) && answersFile.open(QIODevice::ReadOnly));
    const int count = window->drill().fields().TestQuestions;
    QString problem;
    // Both calls share one problem text, so a fault in either sheet fails the single check after
    // them.
    const auto questions = sheetSentences(questionsFile.readAll(), count, &problem);
    const auto answers = sheetSentences(answersFile.readAll(), count, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), count);  // no repeats
    for (int i = 0; i < count; ++i) {
        QVERIFY2(questions[i].contains(QStringLiteral("________")), qPrintable(questions[i]));
        // Brackets and braces may not reach the printed question.
        QVERIFY(!questions[i].contains(QRegularExpression(QStringLiteral("[\\[\\]{}]"))));
        QVERIFY(!answers[i].contains(QStringLiteral("___")));
        // Entry i of both files comes from one draw: the answer fills the question.
        const auto check = drill::checkBlanks(questions[i].toStdString(), answers[i].toStdString(),
                                              "", "________");
        // No blanks in the result means the two sentences don't fit together, which would show
        // that the files had got out of step.
        QVERIFY2(!check.blanks.empty(), qPrintable(questions[i] + u'|' + answers[i]));
    }
}

void RobotTest::exitAndReopen()
{
    action(Command::TestExit)->trigger();
    // Exit must only take the window off the screen. The object and its test live on, so leaveTest
    // is not called and the count goes on.
    QVERIFY(!window->isVisible());
    window->show();
}

int RobotTest::countedNow() const
{
    const auto box = questionsBox()->text();
    // The box shows the number with a space behind it, which is cut off before reading: "12 "
    // gives 12. An empty box means nothing was counted yet.
    return box.isEmpty() ? 0 : box.chopped(1).toInt();
}

// Moves the count of the test on screen into the totals. With 40 kept and 5 in the box, keptBefore
// becomes 45 and lastTestKept 5.
void RobotTest::leaveTest()
{
    const int counted = countedNow();
    keptBefore += counted;
    // A test left without a counted question does not become the latest one, because Review goes
    // on showing the test before it.
    if (counted > 0) lastTestKept = counted;
    // The marks belong to one test, so the next starts without them.
    testChosen = false;
    testForgiven = false;
    ++testsLeft;
}

void RobotTest::review()
{
    const int current = countedNow();
    // Review shows the test on screen once it has counted something, and otherwise the last one
    // that did; before any question at all this is 0.
    const int expected = current > 0 ? current : lastTestKept;
    int rows = -1;
    modals->expect([&rows](QWidget* modal) {
        if (auto* table = quorvel::fixtures::reviewTable(modal)) {
            rows = table->rowCount();
        } else {
            rows = 0;  // the message that there is nothing to review
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::TestReview)->trigger();
    ++reviews;
    QCOMPARE(rows, expected);
}

void RobotTest::practise()
{
    // Only box 1 can be due within a run; the longer boxes wait days.
    const int due = std::min(
        probe->value(QStringLiteral("SELECT count(*) FROM sentence WHERE box = 1")).toInt(),
        window->drill().fields().QuestionsSetting);
    if (due == 0) {
        const auto phase = window->drill().phase();
        QString text;
        modals->expect([&text](QWidget* modal) {
            text = qobject_cast<QMessageBox*>(modal)->text();
            qobject_cast<QDialog*>(modal)->accept();
        });
        action(Command::TestPractise)->trigger();
        QVERIFY2(text.startsWith(QStringLiteral("Nothing to practise now.")), qPrintable(text));
        // A refused practice must leave the running test where it was, which is also why leaveTest
        // is not called on this path.
        QCOMPARE(window->drill().phase(), phase);
        return;
    }
    // Only now is it certain that another test will start.
    leaveTest();
    action(Command::TestPractise)->trigger();
    ++practices;
    QCOMPARE(window->drill().kind(), drill::TestKind::Practice);
    QCOMPARE(window->drill().fields().TestQuestions, due);
}

void RobotTest::restart()
{
    // The boxes vanish with the window, so they are read before it is destroyed.
    leaveTest();
    window.reset();
    ++restarts;
    // The same record is opened again; if the new window lost or changed anything in it,
    // checkRecord would find it in this very step.
    showWindow(static_cast<unsigned>(restarts), recordPath);
}

void RobotTest::switchChoosing()
{
    action(Command::OptionsChoosing)->trigger();
}

void RobotTest::switchForgiving()
{
    action(Command::OptionsForgive)->trigger();
    // The drill and the menu's tick must change together.
    QCOMPARE(window->drill().forgiving(), action(Command::OptionsForgive)->isChecked());
}

void RobotTest::runToTheEnd()
{
    auto* memo = questionMemo();
    const auto& fields = window->drill().fields();
    // Long tests are left to the other actions, which keeps the run short.
    int presses = fields.TestQuestions - fields.QuestionNo + 1;
    if (presses > 25) return pressQuestion();
    // The bound on presses also matters when the end message starts a practice: the loop then
    // can't run on through tests without limit.
    while (presses > 0 && window->drill().phase() != drill::Phase::Finished &&
           !QTest::currentTestFailed()) {
        // About half the questions are answered correctly and the others skipped. An answer uses
        // up no press, as Question has to follow it anyway.
        if (window->drill().phase() == drill::Phase::Asking && pick(2) == 0) {
            memo->setPlainText(QString::fromStdString(fields.CurrentAnswer));
            pressAnswer();
        } else {
            pressQuestion();
            --presses;
        }
    }
}

// The message is checked when it opens, not when it is queued, so the kind of test and the
// sentences due are those at the end of the test. The practice offer must be there exactly when
// something is due.
ModalWatch::Handler RobotTest::finishedMessage()
{
    return [this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        const bool practice = window->drill().kind() == quorvel::drill::TestKind::Practice;
        QCOMPARE(box->text(),
                 practice ? QStringLiteral("All sentences done. Practice finished.")
                          : QStringLiteral("All questions done. Prepositions test finished."));
        auto* ok = box->button(QMessageBox::Ok);
        auto* offerReview = quorvel::fixtures::reviewOffer(box);
        auto* offerPractice = quorvel::fixtures::practiseOffer(box);
        // Within a run only box 1 falls due.
        const bool due =
            probe->value(QStringLiteral("SELECT count(*) FROM sentence WHERE box = 1")).toInt() > 0;
        if (!ok || !offerReview || (offerPractice != nullptr) != due) {
            // Closed before the failure is raised, because that returns from the handler and an
            // open message would block the run.
            box->accept();
            QFAIL(qPrintable(
                QStringLiteral("finished message offers the wrong buttons (due: %1)").arg(due)));
        }
        ++finishedMessages;
        // The offers come rarely (a test must run to its end), so take them often.
        const int roll = pick(3);
        if (roll == 0) {
            const int counted = countedNow();
            // The review opens inside the click on the offer, while this handler is still running,
            // so its own handler has to be queued first.
            modals->expect([counted](QWidget* review) {
                auto* table = quorvel::fixtures::reviewTable(review);
                QVERIFY(table);
                QCOMPARE(table->rowCount(), counted);
                qobject_cast<QDialog*>(review)->reject();
            });
            ++reviews;
            ++finishOffersTaken;
            offerReview->click();
        } else if (roll == 1 && offerPractice) {
            // Taken over before the click, which starts the practice and clears the boxes. This is
            // why one step can both count a question and leave its test.
            leaveTest();
            ++practices;
            ++finishOffersTaken;
            offerPractice->click();
        } else {
            // Also reached when practice was rolled but is not offered.
            ok->click();
        }
    };
}

// A digit key or a click on an option button, in either mode; a choice made
// must put the option into the blank the cursor stood in and select the next.
void RobotTest::choose()
{
    auto* memo = questionMemo();
    auto* row = optionRow();
    // One more than there are buttons, so that the first digit past the options is pressed as
    // well.
    const int index = pick(AnswerChoices::kButtons + 1);  // the last is no option
    // The blank, the button's state and its label are all read before the press, which moves on to
    // the next blank and may give the buttons new texts.
    const auto blank = row->selectedBlank();
    auto* button = index < AnswerChoices::kButtons ? option(index) : nullptr;
    // Only then does the press count as a choice. In all other cases it need only leave the window
    // in a valid state, which the checks after the step test.
    const bool chooses = row->isVisible() && blank && button && button->isEnabled();
    const auto label = button ? button->text() : QString();
    if (button && pick(2) == 0) {
        button->click();
    } else {
        // Index 0 is the key 1, index 1 the key 2 and so on.
        QTest::keyClick(memo, Qt::Key(Qt::Key_1 + index));
    }
    if (!chooses) return;
    ++blanksChosen;
    const auto text = memo->toPlainText().toStdString();
    const auto& question = window->drill().fields().CurrentQuestion;
    const auto spans = drill::blanksInText(question, text);
    // The choice may change only what stands in a blank, so the fixed words must still match and
    // the number of blanks must be the same.
    if (!spans || spans->size() != blank->count) QFAIL("the sentence lost its blanks");
    const auto& entry = (*spans)[blank->index];
    // The first three characters of a label come before the preposition and are not written into
    // the sentence. The cut is made in the UTF-8 text, as start and length count its bytes.
    QCOMPARE(QString::fromStdString(text.substr(entry.start, entry.length)), label.mid(3));
    const auto next = row->selectedBlank();
    // After the last blank nothing is demanded of the selection.
    if (blank->index + 1 < blank->count) {
        QVERIFY(next && next->index == blank->index + 1);
    }
}

void RobotTest::checkChoosing(const QString& context)
{
    // The failure returns only from this lambda, so each caller leaves the method with return
    // fail.
    const auto fail = [&](const QString& what) { QFAIL(qPrintable(what + u' ' + context)); };
    const bool on = action(Command::OptionsChoosing)->isChecked();
    auto* row = optionRow();
    // Menu tick, visible row and drill must agree; a hidden window hides the row too and is no
    // fault.
    if (row->isVisible() != (on && window->isVisible()) || window->drill().choosing() != on) {
        return fail(QStringLiteral("option row disagrees with the mode"));
    }
    const auto heading = this->heading()->text();
    const auto description = questionMemo()->accessibleDescription();
    // A selected blank means something only while a question waits for its answer in choosing
    // mode; otherwise the description must be the bare heading.
    const auto blank =
        on && window->drill().phase() == drill::Phase::Asking ? row->selectedBlank() : std::nullopt;
    const auto expected = blank ? QStringLiteral("%1. Blank %2 of %3 selected")
                                      .arg(heading)
                                      .arg(blank->index + 1)
                                      .arg(blank->count)
                                : heading;
    if (description != expected) return fail(QStringLiteral("description ") + description);
    QStringList offered;
    for (int i = 0; i < AnswerChoices::kButtons; ++i) {
        auto* button = option(i);
        // An enabled button with no blank to fill would lead nowhere.
        if (button->isEnabled() && !blank) return fail(QStringLiteral("an option without a blank"));
        if (!button->isEnabled()) continue;
        const auto preposition = button->text().mid(3);
        // Compared without regard to case, so In and in count as the same option.
        if (offered.contains(preposition, Qt::CaseInsensitive)) return fail("an option twice");
        offered << preposition;
    }
    if (blank && offered.isEmpty()) return fail(QStringLiteral("a blank without options"));
}

void RobotTest::checkRecord(const char* action)
{
    const int kept = probe->value(QStringLiteral("SELECT count(*) FROM question")).toInt();
    // Every counted question must be stored once. With 45 kept from earlier tests and 3 in the box
    // the record must hold 48, so both a lost and a doubled question fail.
    if (kept != keptBefore + countedNow()) {
        QFAIL(qPrintable(
            QStringLiteral("after %1 the record holds %2 questions, the boxes counted %3")
                .arg(QLatin1String(action))
                .arg(kept)
                .arg(keptBefore + countedNow())));
    }
}

void RobotTest::checkInvariants(const char* action)
{
    const auto& drillState = window->drill();
    const auto& f = drillState.fields();
    const auto phase = drillState.phase();
    const QString context = QStringLiteral("after %1 (question %2 of %3)")
                                .arg(QLatin1String(action))
                                .arg(f.QuestionNo)
                                .arg(f.TestQuestions);
    const auto fail = [&](const QString& what) { QFAIL(qPrintable(what + u' ' + context)); };
    const auto buttons = drill::buttonsFor(phase);
    // The rule that maps a phase to its buttons is asked again here, so a button not updated after
    // an action shows.
    if (questionButton()->isEnabled() != buttons.question ||
        answerButton()->isEnabled() != buttons.answer) {
        return fail(QStringLiteral("buttons disagree with the state"));
    }
    if (f.QuestionsSetting < 20 || f.QuestionsSetting > 359) return fail("setting out of range");
    const auto heading = this->heading()->text();
    const QString boxes[] = {questionsBox()->text(), correctBox()->text(), falseBox()->text(),
                             noAnswerBox()->text(), successBox()->text()};
    const bool boxesEmpty = std::all_of(std::begin(boxes), std::end(boxes),
                                        [](const QString& box) { return box.isEmpty(); });
    const auto used = std::count(f.SentenceUsed.begin(), f.SentenceUsed.end(), true);
    // Each draw sets one new flag, so at question 7 seven must be set; a repeated template would
    // leave six. The minimum covers the end, where the number may pass the length.
    if (used != std::min(f.QuestionNo, f.TestQuestions)) return fail("a template repeated");
    const auto word = drillState.kind() == drill::TestKind::Practice ? QStringLiteral("Practice")
                                                                     : QStringLiteral("Question");
    // Before the first question there is no number in the heading and every box is empty, so the
    // checks on counts below don't apply.
    if (phase == drill::Phase::Ready) {
        if (heading != word || !boxesEmpty || f.QuestionNo != 0) {
            return fail("ready state shown wrongly");
        }
        return checkChoosing(context);
    }
    const int shownNo = std::min(f.QuestionNo, f.TestQuestions);
    if (heading != QStringLiteral("%1 %2/%3").arg(word).arg(shownNo).arg(f.TestQuestions)) {
        return fail(QStringLiteral("heading ") + heading);
    }
    if (boxesEmpty) {
        // Empty boxes after the start are right only on question 1, while nothing has been
        // counted.
        if (f.QuestionNo != 1 || f.CorrectCount + f.FalseCount != 0) return fail("boxes missing");
        return checkChoosing(context);
    }
    const int q = boxes[0].chopped(1).toInt();
    // Not kept by the drill as a count, but the rest: 10 counted, 6 correct and 3 false leave 1
    // without an answer.
    const int noAnswer = q - f.CorrectCount - f.FalseCount;
    // The question on screen may or may not be counted yet, so the box shows its number or the one
    // before.
    if ((q != f.QuestionNo && q != f.QuestionNo - 1) || q < 1 || noAnswer < 0) {
        return fail(QStringLiteral("questions box ") + boxes[0]);
    }
    // Uses the weights held for this test, not the scheme chosen in the menu, which may have been
    // switched since.
    const int success = drill::successPercent(q, f.CorrectCount, f.FalseCount, f.TestFalseWeight,
                                              f.TestNoAnswerWeight);
    // The four counts end with a space, as countedNow expects, and the percentage does not.
    const QString expected[] = {
        QStringLiteral("%1 ").arg(q), QStringLiteral("%1 ").arg(f.CorrectCount),
        QStringLiteral("%1 ").arg(f.FalseCount), QStringLiteral("%1 ").arg(noAnswer),
        QStringLiteral("%1%").arg(success)};
    for (int i = 0; i < 5; ++i) {
        if (boxes[i] != expected[i]) return fail(QStringLiteral("box ") + boxes[i]);
    }
    if (success < 0 || success > 100) return fail("success out of range");
    checkChoosing(context);
}

void RobotTest::randomActionsKeepEveryInvariant()
{
    const int seed = environmentNumber("QUORVEL_ROBOT_SEED", 20261222);
    const int actions = environmentNumber("QUORVEL_ROBOT_ACTIONS", 20000);
    // Printed at the start, so the seed is known even if the run stops without a report.
    qInfo("robot seed %d, %d actions (set QUORVEL_ROBOT_SEED to replay)", seed, actions);
    random.seed(static_cast<unsigned>(seed));
    prepareTest(1);
    recordPath = defaultRecordPath();
    showWindow(static_cast<unsigned>(seed), recordPath);
    // Made after the window, once the record path has been handed over.
    probe = std::make_unique<quorvel::fixtures::RecordProbe>(recordPath);

    struct Action {
        const char* name;
        int weight;
        void (RobotTest::*run)();
    };
    // The weights add up to 124, so Question comes in about a quarter of the steps and a restart
    // in one of 124. The order matters to a replay, since the roll is matched from the top.
    const Action table[] = {
        {"Question", 30, &RobotTest::pressQuestion},
        {"Answer", 22, &RobotTest::pressAnswer},
        {"edit", 22, &RobotTest::editMemo},
        {"key", 12, &RobotTest::pressKey},
        {"New", 3, &RobotTest::newTest},
        {"scheme", 4, &RobotTest::chooseScheme},
        {"count dialog", 4, &RobotTest::answerCountDialog},
        {"About", 1, &RobotTest::showAbout},
        {"exercise", 1, &RobotTest::buildExercise},
        {"Exit", 1, &RobotTest::exitAndReopen},
        {"Review", 2, &RobotTest::review},
        {"Practise", 2, &RobotTest::practise},
        {"restart", 1, &RobotTest::restart},
        {"choosing", 2, &RobotTest::switchChoosing},
        {"forgiving", 2, &RobotTest::switchForgiving},
        {"to the end", 1, &RobotTest::runToTheEnd},
        {"choose", 14, &RobotTest::choose},
    };
    int total = 0;
    for (const auto& action : table)
        total += action.weight;
    std::map<std::string, int> counts;
    for (int step = 0; step < actions; ++step) {
        // The roll is 0 to 123, and each row passed takes its weight off. A roll of 60 leaves 30
        // after Question and 8 after Answer, which is below the 22 of edit.
        int roll = pick(total);
        const Action* chosen = &table[0];
        for (const auto& action : table) {
            if (roll < action.weight) {
                chosen = &action;
                break;
            }
            roll -= action.weight;
        }
        // Count, tests left and both modes are noted before the action, as the action itself may
        // switch or end any of them.
        const int countedBefore = keptBefore + countedNow();
        const int leftBefore = testsLeft;
        const bool choosingBefore = window->drill().choosing();
        const bool forgivingBefore = window->drill().forgiving();
        (this->*chosen->run)();
        // Checks inside the action return only from their own method, so the failure is picked up
        // here and given the step and the seed.
        if (QTest::currentTestFailed()) {
            QFAIL(qPrintable(
                QStringLiteral("step %1 (%2), seed %3").arg(step).arg(chosen->name).arg(seed)));
        }
        checkInvariants(chosen->name);
        if (QTest::currentTestFailed()) return;
        // A question counted while choosing or forgiving marks its test in the
        // record; when the action went on to another test (an offer at the
        // end), what it counted belonged to the one left.
        const bool countedHere =
            keptBefore + countedNow() > countedBefore && testsLeft == leftBefore;
        // The mark stays set for the rest of the test, even when choosing is switched off again.
        if (countedHere && choosingBefore) testChosen = true;
        if (countedHere && forgivingBefore) testForgiven = true;
        checkRecord(chosen->name);
        if (QTest::currentTestFailed()) return;
        const std::pair<const char*, bool> marks[] = {{"chosen", testChosen},
                                                      {"forgiven", testForgiven}};
        for (const auto& [column, expected] : marks) {
            const auto sql =
                QStringLiteral("SELECT %1 FROM test ORDER BY id DESC LIMIT 1").arg(column);
            // Asked only once the test on screen has counted something; until then the newest row
            // in the record belongs to an earlier test.
            if (countedNow() > 0 && probe->value(sql).toBool() != expected) {
                QFAIL(qPrintable(QStringLiteral("step %1 (%2): the test's mark %3 is not %4")
                                     .arg(step)
                                     .arg(chosen->name)
                                     .arg(column)
                                     .arg(expected)));
            }
        }
        // A handler still waiting means an expected dialog never came; an unexpected entry means
        // one came that nobody had announced.
        if (!modals->unexpected().isEmpty() || modals->pending() != 0) {
            QFAIL(qPrintable(QStringLiteral("modal dialogs out of step at step %1 (%2): %3")
                                 .arg(step)
                                 .arg(chosen->name)
                                 .arg(modals->unexpected().join(u','))));
        }
        ++counts[chosen->name];
    }
    QString summary;
    for (const auto& [name, count] : counts)
        summary += QStringLiteral("%1 %2, ").arg(name.c_str()).arg(count);
    // The totals show whether the rarer actions were reached at all, which a passing run alone
    // would not tell.
    qInfo(
        "actions run: %s%d sheets written, %d count dialogs, %d reviews, %d practices, %d "
        "restarts, %d blanks chosen, %d finished messages (%d offers taken), %d questions kept",
        qPrintable(summary), sheetsWritten, dialogsAnswered, reviews, practices, restarts,
        blanksChosen, finishedMessages, finishOffersTaken, keptBefore + countedNow());
}

QTEST_MAIN(RobotTest)
#include "robot_test.moc"
