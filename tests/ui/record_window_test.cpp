// The learner's record through the real window: Review, Practise mistakes,
// Forget my history and the messages about a damaged record.
#include "drill/correction.h"
#include "tests/history/record_probe.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/tf_prepositions.h"
#include "ui/record/due_text.h"
#include "ui/record/review_window.h"
#include "ui/texts/languages.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <set>

using quorvel::fixtures::Command;
using quorvel::fixtures::ModalWatch;
namespace drill = quorvel::drill;

namespace {

// Drives the main window, the review table and the messages about the record as a learner would,
// then checks the screen and the record file. The window tests open on a record path of their own
// and play questions through ask, which presses the real buttons and reports the template drawn. A
// modal dialog blocks the click that opens it, so its handler goes to modals before that click and
// runs while the dialog is open. The tests of the review notes and of the due text need no window
// and call those parts directly.
ModalWatch::Handler acceptModal()
{
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); };
}

// Copies the message out before closing it, so the caller can compare it once the blocked call has
// returned. The string behind the pointer must outlive the handler, which is why callers keep it
// as a local of the whole test.
ModalWatch::Handler readMessage(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    return [text, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        *text = box ? box->text() : QStringLiteral("<not a message box>");
        // Without the wanted button the dialog is rejected, since leaving it open would block the
        // test; the text then tells the caller what went wrong.
        if (box && box->button(button)) {
            box->button(button)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    };
}

// What ask does with a question once it is drawn. Emptied presses Answer on an empty field and
// counts at once, while Skip presses nothing, so the question is counted only when the next one is
// asked.
enum class Reply { Correct, WrongFirstBlank, Emptied, Skip };

}  // namespace

class RecordWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reviewShowsWhatTheTestDid();
    void reviewNotesSlipsAsTheDrillDoes();
    void practiseAsksExactlyTheMissedTemplates();
    void nothingDueSaysWhenTheNextIs();
    void damagedRecordIsSetAsideWithOneMessage();
    void forgetAsksNamingTheFile();
    void nextDueTextSaysTheDay_data();
    void nextDueTextSaysTheDay();
    void statusLineCountsTodaysQuestions();
    void newCommandsHaveFreeShortcuts();

private:
    // The record path stays the same within a test, so a second call after the window was
    // destroyed reads back what the first window wrote.
    void openWindow() { showWindow(99u, recordPath); }
    // Shows the next question and replies; returns the template it drew.
    std::size_t ask(Reply reply);
    // Answers the rest of the test correctly.
    void finishCorrectly();

    QString recordPath;
    QString lastWrong;     // what the last WrongFirstBlank reply wrote there
    QString lastExpected;  // and what was correct
};

void RecordWindowTest::initTestCase()
{
    prepareProcess();
}

void RecordWindowTest::init()
{
    prepareTest();
    // In a folder not made yet, as on a first start.
    recordPath = folder->filePath(QStringLiteral("Quorvel/history.sqlite"));
}

void RecordWindowTest::cleanup()
{
    // Qt Test runs cleanup after a failed test too, so a window left by an early return does not
    // reach the next test.
    closeWindow();
}

std::size_t RecordWindowTest::ask(Reply reply)
{
    // A reference to the live state: after the click below the same name shows the new question,
    // its answer and its number.
    const auto& fields = window->drill().fields();
    // A copy, not a reference, because the click changes these flags and the drawn template is
    // found by comparing the two.
    const auto before = fields.SentenceUsed;
    questionButton()->click();
    std::size_t drawn = 0;
    // The first flag that changed is the template drawn. With flags 0 and 3 set before and 0, 1
    // and 3 after, drawn ends at 1; if none changed it equals the number of templates.
    while (drawn < before.size() && before[drawn] == fields.SentenceUsed[drawn])
        ++drawn;
    // Read before Answer is pressed, because the answer to the last question opens the end message
    // and its handler must be waiting by then.
    const bool last = fields.QuestionNo == fields.TestQuestions;
    auto* memo = questionMemo();
    const auto answer = QString::fromStdString(fields.CurrentAnswer);
    switch (reply) {
        case Reply::Correct:
            memo->setPlainText(answer);
            break;
        case Reply::WrongFirstBlank: {
            // Only used to learn where the blanks lie in the correct answer and what belongs
            // there. The question must have at least one blank, as front is taken unchecked.
            const auto check = drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "");
            const auto& blank = check.blanks.front();
            auto typed = fields.CurrentAnswer;
            // Replaced in the std::string before conversion, since start and length count its
            // bytes, not the characters of a QString. The other blanks stay correct, so exactly
            // one is wrong.
            typed.replace(blank.start, blank.length, "zzz");
            lastWrong = QStringLiteral("zzz");
            lastExpected = QString::fromStdString(blank.expected);
            memo->setPlainText(QString::fromStdString(typed));
            break;
        }
        case Reply::Emptied:
            memo->clear();
            break;
        // Leaves before a handler is set up: no button is pressed here, so no message would come
        // to use it.
        case Reply::Skip:
            return drawn;
    }
    // The message opens inside the click, which returns only when the message is closed.
    if (last) modals->expect(acceptModal());
    answerButton()->click();
    return drawn;
}

void RecordWindowTest::finishCorrectly()
{
    const auto& fields = window->drill().fields();
    // Each round asks and answers one question, so the loop ends with the last one answered. If
    // the test already stands at its last question nothing more is asked.
    while (fields.QuestionNo < fields.TestQuestions)
        ask(Reply::Correct);
    // A failed check returns only from this helper; the calling test goes on and is still marked
    // as failed.
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
}

// Six questions are drawn but five counted, since the last skip has no following question to count
// it. The five rows cover each outcome, and the skipped question must read the same as the emptied
// one.
void RecordWindowTest::reviewShowsWhatTheTestDid()
{
    openWindow();
    ask(Reply::Correct);
    ask(Reply::WrongFirstBlank);
    ask(Reply::Emptied);
    ask(Reply::Skip);
    ask(Reply::Correct);  // counts the skipped one first
    ask(Reply::Skip);     // on screen, not counted yet

    // Minus one can't be a row count, so the comparison fails if the dialog never opened.
    int rows = -1;
    QStringList outcomes, spoken;
    QString markedHtml, title;
    bool tableHasFocus = false;
    // The handler only copies values and closes the dialog. The checks wait until it has returned,
    // because a failing one here would leave the handler before Escape and keep the dialog open.
    modals->expect([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* table = quorvel::fixtures::reviewTable(modal);
        rows = table->rowCount();
        for (int row = 0; row < rows; ++row) {
            outcomes << table->item(row, 0)->text() + u' ' + table->item(row, 1)->text();
            spoken << table->item(row, 0)->data(Qt::AccessibleTextRole).toString();
        }
        // Row 1 is question 2, the one answered wrongly; column 3 carries the sentence with its
        // marks as HTML.
        markedHtml = table->item(1, 3)->data(ReviewWindow::kMarkedSentenceRole).toString();
        tableHasFocus = modal->focusWidget() == table;
        // Sent to the table, which holds the focus, so this also proves that the table lets Escape
        // through to the dialog.
        QTest::keyClick(table, Qt::Key_Escape);
    });
    action(Command::TestReview)->trigger();
    QCOMPARE(title, QStringLiteral("Review"));
    QVERIFY(tableHasFocus);
    QCOMPARE(rows, 5);
    QCOMPARE(outcomes, QStringList({QStringLiteral("1 correct"), QStringLiteral("2 false"),
                                    QStringLiteral("3 no answer"), QStringLiteral("4 no answer"),
                                    QStringLiteral("5 correct")}));
    QCOMPARE(spoken[1], QStringLiteral("Question 2, false: you wrote %1, correct is %2")
                            .arg(lastWrong, lastExpected));
    // An unanswered question has no typed word to tell, so the spoken text goes straight to the
    // correct one.
    QVERIFY(spoken[2].startsWith(QStringLiteral("Question 3, no answer: correct is ")));
    // The wrong blank is underlined, not only coloured; the others are bold.
    QVERIFY2(markedHtml.contains(QStringLiteral("text-decoration: underline")),
             qPrintable(markedHtml));
    QVERIFY(markedHtml.contains(QStringLiteral("font-weight:700")));
    QVERIFY(markedHtml.contains(lastExpected));

    // A new test with nothing counted yet: Review shows the last one.
    action(Command::TestNew)->trigger();
    modals->expect([&](QWidget* modal) {
        rows = quorvel::fixtures::reviewTable(modal)->rowCount();
        qobject_cast<QDialog*>(modal)->reject();
    });
    // A shortcut fires only in the active window, and the closed dialog may have left another
    // state behind.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Pressed with the cursor in the text field, where the learner's hands are: Ctrl+R must reach
    // the command and not be taken by the editor.
    QTest::keyClick(questionMemo(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(rows, 5);
}

// Builds the reviewed test by hand, so each slip is exact and neither a window nor a record is
// involved.
void RecordWindowTest::reviewNotesSlipsAsTheDrillDoes()
{
    quorvel::history::ReviewedTest test;
    const auto question = QStringLiteral("He arrived ___ France ___ May.");
    const auto answer = QStringLiteral("He arrived in France in May.");
    // Only slips in capitals or spaces earn a note; a wrong word earns none. In the fourth row On
    // is simply wrong, so the single note is about blank 2, and the fifth row with At has no note
    // at all.
    const struct {
        const char* typed;
        drill::Outcome outcome;
        const char* note;  // the line under the correct sentence, empty for none
    } rows[] = {
        {"He arrived In France in May.", drill::Outcome::False,
         "Blank 1: you wrote In, correct is in (a capital letter)."},
        {"He arrived  IN  France in May.", drill::Outcome::False,
         "Blank 1: you wrote IN, correct is in (a capital letter and extra spaces)."},
        {"He arrived in France in  May.", drill::Outcome::False,
         "Blank 2: right preposition, extra spaces."},
        {"He arrived On France In May.", drill::Outcome::False,
         "Blank 2: you wrote In, correct is in (a capital letter)."},
        {"He arrived At France in May.", drill::Outcome::False, ""},
        {"He arrived in France in May.", drill::Outcome::Correct, ""},
    };
    for (const auto& row : rows) {
        quorvel::history::HistoryRow asked;
        // Positions count from 1, so the size before the push plus one gives 1 to 6.
        asked.position = static_cast<int>(test.questions.size()) + 1;
        asked.question = question;
        asked.answer = answer;
        asked.typed = QString::fromLatin1(row.typed);
        asked.outcome = row.outcome;
        test.questions.push_back(asked);
    }
    // The marked sentence of each row, one block a line.
    const auto shown = [&test](int row) {
        ReviewWindow review(test);
        const auto html = quorvel::fixtures::reviewTable(&review)
                              ->item(row, 3)
                              ->data(ReviewWindow::kMarkedSentenceRole)
                              .toString();
        // Held by pointer because a QTextDocument can't be copied, and it must outlive the review
        // window, which is gone when the lambda returns.
        auto document = std::make_unique<QTextDocument>();
        if (!html.isEmpty()) document->setHtml(html);
        return document;
    };
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        const auto document = shown(row);
        QStringList lines;
        for (auto block = document->begin(); block != document->end(); block = block.next())
            lines << block.text();
        // The last row was answered correctly and has no marked sentence. Its document is still
        // one empty block, and value(0) of an empty list is an empty string too, so the comparison
        // below holds for both kinds of row.
        const auto expected = row == 5 ? QStringList{} : QStringList{answer};
        QCOMPARE(lines.value(0), expected.value(0));
        // Everything after the first line must be the one note or nothing, so a surplus line fails
        // as well as a missing one.
        QCOMPARE(lines.mid(1), *rows[row].note ? QStringList{QString::fromLatin1(rows[row].note)}
                                               : QStringList{});
    }

    // In Arabic the note is told in Arabic and reads right to left; the
    // English sentence above it still reads left to right.
    quorvel::ui::applyLanguage(QStringLiteral("ar"));
    const auto document = shown(0);
    // Switched back before any check, because a failing check returns at once and would leave the
    // later tests in Arabic.
    quorvel::ui::applyLanguage(QStringLiteral("en"));
    QCOMPARE(document->blockCount(), 2);
    const auto sentence = document->firstBlock();
    const auto note = document->lastBlock();
    QVERIFY(sentence.blockFormat().layoutDirection() != Qt::RightToLeft);
    QCOMPARE(note.blockFormat().layoutDirection(), Qt::RightToLeft);
    QVERIFY(note.blockFormat().alignment().testFlag(Qt::AlignRight));
    // Being different from the English note shows that it was translated; the checks below show
    // that it still quotes both words.
    QVERIFY(note.text() != QString::fromLatin1(rows[0].note));
    // The search is case-sensitive, so In finds only the typed word and the lower-case one only
    // the correct word.
    QVERIFY2(
        note.text().contains(QStringLiteral("In")) && note.text().contains(QStringLiteral(" in")),
        qPrintable(note.text()));
    // One character of the Arabic block is enough, as the note mixes Arabic with the two English
    // words.
    QVERIFY2(note.text().contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))),
             qPrintable(note.text()));
}

void RecordWindowTest::practiseAsksExactlyTheMissedTemplates()
{
    openWindow();
    std::set<std::size_t> missed;
    // Three misses spread over a test of 20. The phase check after the loop fails if the test has
    // another length.
    for (int k = 1; k <= 20; ++k) {
        const bool miss = k == 2 || k == 7 || k == 13;
        const auto drawn = ask(miss ? Reply::WrongFirstBlank : Reply::Correct);
        if (miss) missed.insert(drawn);
    }
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
    // A set drops repeats, so three entries prove that the misses hit three different templates.
    QCOMPARE(missed.size(), 3u);

    action(Command::TestPractise)->trigger();
    QCOMPARE(window->drill().kind(), drill::TestKind::Practice);
    QCOMPARE(window->drill().fields().TestQuestions, 3);
    std::set<std::size_t> asked;
    for (int k = 1; k <= 3; ++k) {
        asked.insert(ask(Reply::Correct));
        QCOMPARE(heading()->text(), QStringLiteral("Practice %1/3").arg(k));
    }
    // Sets are compared, so practice may ask the missed sentences in its own order but may add or
    // repeat none.
    QCOMPARE(asked, missed);
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
    quorvel::fixtures::RecordProbe probe(recordPath);
    QCOMPARE(
        probe.value(QStringLiteral("SELECT count(*) FROM test WHERE kind = 'practice'")).toInt(),
        1);
    // Counted over the whole record: the three practised sentences have moved to box 2 and the 17
    // answered correctly at first must not be there.
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM sentence WHERE box = 2")).toInt(), 3);
}

void RecordWindowTest::nothingDueSaysWhenTheNextIs()
{
    openWindow();
    QString message;
    // With a record that holds nothing there is no next date to tell, so the message must end
    // after its first sentence.
    modals->expect(readMessage(&message));
    action(Command::TestPractise)->trigger();
    QCOMPARE(message, QStringLiteral("Nothing to practise now."));

    ask(Reply::WrongFirstBlank);
    finishCorrectly();
    // One sentence is due, so this starts a practice of one question and no message is expected.
    // Answering it ends the practice at once.
    action(Command::TestPractise)->trigger();
    ask(Reply::Correct);  // box 2: due in a day
    // The practice has just finished; the refused command below must leave this phase and the
    // heading alone.
    const auto phase = window->drill().phase();
    const auto heading = this->heading()->text();
    modals->expect(readMessage(&message));
    action(Command::TestPractise)->trigger();
    // Box 2 waits for the next learner's day, which starts at 04:00: later
    // today when the answer came in the small hours.
    const auto when =
        QTime::currentTime().hour() < 4
            ? QStringLiteral("today at %1.")
                  .arg(QLocale(QLocale::English).toString(QTime(4, 0), QLocale::ShortFormat))
            : QStringLiteral("tomorrow.");
    QCOMPARE(message, QStringLiteral("Nothing to practise now. The next sentence is due ") + when);
    QCOMPARE(window->drill().phase(), phase);  // the test is left as it was
    QCOMPARE(this->heading()->text(), heading);
}

void RecordWindowTest::damagedRecordIsSetAsideWithOneMessage()
{
    // The record's folder does not exist yet, and writing a file does not create it.
    QDir().mkpath(QFileInfo(recordPath).absolutePath());
    quorvel::fixtures::writeFile(recordPath, "not a database at all");
    QString message;
    // Set up before the window opens, so a message that came too early would be caught and fail
    // the check that it is still empty.
    modals->expect(readMessage(&message));
    openWindow();
    // Gives work delayed by the start time to run; without the wait a late message would go
    // unseen.
    QTest::qWait(300);
    QVERIFY2(message.isEmpty(), "the start opened the record");
    ask(Reply::Correct);  // the first counted question opens it; the drill goes on
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QDir::toNativeSeparators(recordPath)), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("renamed")));
    const auto asides = QDir(QFileInfo(recordPath).absolutePath())
                            .entryList({QStringLiteral("history.sqlite.damaged-*")});
    QCOMPARE(asides.size(), 1);
    // The set-aside file must be the old one byte for byte, as it may be all the learner has left.
    QCOMPARE(quorvel::fixtures::fileBytes(QFileInfo(recordPath).absolutePath() + u'/' + asides[0]),
             QByteArray("not a database at all"));
    // The fresh record keeps the question.
    QCOMPARE(quorvel::fixtures::RecordProbe(recordPath)
                 .value(QStringLiteral("SELECT count(*) FROM question"))
                 .toInt(),
             1);
}

void RecordWindowTest::forgetAsksNamingTheFile()
{
    openWindow();
    ask(Reply::Correct);
    QVERIFY(QFileInfo::exists(recordPath));
    QString question;
    // No is tried first, while the record exists, because after Yes there would be nothing left to
    // prove that No keeps it.
    modals->expect(readMessage(&question, QMessageBox::No));
    action(Command::TestForget)->trigger();
    QVERIFY2(question.contains(QDir::toNativeSeparators(recordPath)), qPrintable(question));
    QVERIFY(QFileInfo::exists(recordPath));
    modals->expect(readMessage(&question, QMessageBox::Yes));
    action(Command::TestForget)->trigger();
    QVERIFY(!QFileInfo::exists(recordPath));
    ask(Reply::Correct);  // recording starts afresh
    QCOMPARE(quorvel::fixtures::RecordProbe(recordPath)
                 .value(QStringLiteral("SELECT count(*) FROM question"))
                 .toInt(),
             1);
}

void RecordWindowTest::newCommandsHaveFreeShortcuts()
{
    openWindow();
    QCOMPARE(action(Command::TestReview)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    const auto practise = action(Command::TestPractise)->shortcut();
    QVERIFY(!practise.isEmpty());
    // Goes through the standard keys by number and asks for their bindings on the running
    // platform, so the result can differ between systems.
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Backspace; ++key) {
        const auto bindings =
            QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key));
        QVERIFY2(!bindings.contains(practise), qPrintable(QString::number(key)));
    }
    // insert reports false for a text already in the set, which is how two actions with one
    // shortcut are found.
    std::set<QString> taken;
    for (auto* action : window->findChildren<QAction*>()) {
        // Actions without a shortcut all give the same empty text and would count as duplicates.
        if (action->shortcut().isEmpty()) continue;
        QVERIFY2(taken.insert(action->shortcut().toString()).second,
                 qPrintable(action->shortcut().toString()));
    }
}

QTEST_MAIN(RecordWindowTest)
// Tomorrow and later by the calendar of the learner's zone; the time only
// when the next sentence is due later today, as after a late-night answer.
void RecordWindowTest::nextDueTextSaysTheDay_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("text");
    // Formats the time through QLocale, so the expected text follows the locale data of the Qt in
    // use instead of a spelling fixed here.
    const auto todayAt = [](QTime time) {
        return QStringLiteral("The next sentence is due today at %1.")
            .arg(QLocale(QLocale::English).toString(time, QLocale::ShortFormat));
    };
    const auto tomorrow = QStringLiteral("The next sentence is due tomorrow.");
    const auto berlin = QStringLiteral("Europe/Berlin");
    // Six hours apart, yet the date changes in between: the calendar decides, not the hours.
    QTest::newRow("evening, tomorrow morning") << berlin << "2027-03-10T22:00:00+01:00"
                                               << "2027-03-11T04:00:00+01:00" << tomorrow;
    QTest::newRow("small hours, this morning") << berlin << "2027-03-11T01:30:00+01:00"
                                               << "2027-03-11T04:00:00+01:00" << todayAt({4, 0});
    // 26 and a half hours ahead, but the next date, so still tomorrow.
    QTest::newRow("small hours, the morning after") << berlin << "2027-03-11T01:30:00+01:00"
                                                    << "2027-03-12T04:00:00+01:00" << tomorrow;
    QTest::newRow("midnight, tomorrow") << berlin << "2027-03-10T00:00:00+01:00"
                                        << "2027-03-11T04:00:00+01:00" << tomorrow;
    // Only 30 hours ahead, but two dates on, so the day is named.
    QTest::newRow("two days on") << berlin << "2027-03-10T22:00:00+01:00"
                                 << "2027-03-12T04:00:00+01:00"
                                 << QStringLiteral("The next sentence is due on 12 March 2027.");
    // The clock goes forward in that night, so 16 hours on the clock are 15 real ones; the date
    // still decides.
    QTest::newRow("across the clock change") << berlin << "2027-03-27T12:00:00+01:00"
                                             << "2027-03-28T04:00:00+02:00" << tomorrow;
    QTest::newRow("a month on") << berlin << "2027-01-31T12:00:00+01:00"
                                << "2027-03-02T04:00:00+01:00"
                                << QStringLiteral("The next sentence is due on 2 March 2027.");
    // Berlin's small hours are Tokyo's morning: the same instant, today at noon.
    QTest::newRow("another zone") << QStringLiteral("Asia/Tokyo") << "2027-03-11T01:30:00+01:00"
                                  << "2027-03-11T04:00:00+01:00" << todayAt({12, 0});
}

void RecordWindowTest::nextDueTextSaysTheDay()
{
    QFETCH(QString, zone);
    QFETCH(QString, now);
    QFETCH(QString, due);
    QFETCH(QString, text);
    // The offset in the text only fixes the instant. Which day it falls on comes from the zone
    // passed to nextDueText.
    const auto instant = [](const QString& iso) {
        return QDateTime::fromString(iso, Qt::ISODate).toSecsSinceEpoch();
    };
    QCOMPARE(nextDueText(instant(due), instant(now), QTimeZone(zone.toLatin1())), text);
}

// The status line counts today's questions against the daily goal, from the
// record file before any answer opens it, and anew after forgetting it.
void RecordWindowTest::statusLineCountsTodaysQuestions()
{
    // Drops stored drill settings, so the goal is the default 20 and not one saved earlier.
    userSettings()->remove(QStringLiteral("drill"));
    openWindow();
    QTRY_COMPARE(todayLine()->text(), QStringLiteral("Today: 0 of 20"));
    ask(Reply::Correct);
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 1 of 20"));
    ask(Reply::WrongFirstBlank);
    ask(Reply::Skip);  // counted with the next question
    // The wrong answer counts like a correct one, while the skipped question is not in yet.
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 2 of 20"));
    ask(Reply::Correct);
    // Two before, plus the skipped question and the one just answered.
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 4 of 20"));

    modals->expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QCOMPARE(dialog->intValue(), 20);
        dialog->setIntValue(5);
        dialog->accept();
    });
    action(Command::OptionsGoal)->trigger();
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 4 of 5"));

    // The old window goes first, so the count and the goal shown next can come only from what was
    // stored.
    window.reset();
    openWindow();
    QTRY_COMPARE(todayLine()->text(), QStringLiteral("Today: 4 of 5"));
    QString question;
    modals->expect(readMessage(&question, QMessageBox::Yes));
    action(Command::TestForget)->trigger();
    // Forgetting clears the count but keeps the goal of 5, which is a setting and not part of the
    // record.
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 0 of 5"));
    QVERIFY(!QFileInfo::exists(recordPath));
    ask(Reply::Correct);
    QCOMPARE(todayLine()->text(), QStringLiteral("Today: 1 of 5"));
}

#include "record_window_test.moc"
