// The keys as a learner holds and presses them: a held key acts once, also
// on the message at the end of a test, and Enter presses a focused button.
#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

using quorvel::fixtures::Command;
namespace drill = quorvel::drill;

namespace {

QString textOf(Qt::Key key)
{
    return key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
}

// A key held down: one press, then the repeats the keyboard sends, then the release.
void holdKey(QObject* receiver, Qt::Key key, int repeats)
{
    const QString text = textOf(key);
    for (int k = 0; k <= repeats; ++k) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, k > 0);
        QApplication::sendEvent(receiver, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, false);
    QApplication::sendEvent(receiver, &release);
}

// Only the repeats of a key that was pressed before the receiver had it.
void repeatKey(QObject* receiver, Qt::Key key, int repeats)
{
    for (int k = 0; k < repeats; ++k) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, textOf(key), true);
        QApplication::sendEvent(receiver, &press);
    }
}

}  // namespace

class KeysWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { openWindow(4321u); }
    void cleanup() { closeWindow(); }

    void heldEnterActsOnce_data();
    void heldEnterActsOnce();
    void heldKeysNeverCloseTheFinishedMessage_data();
    void heldKeysNeverCloseTheFinishedMessage();
    void enterPressesTheFocusedButton();
    void enterPressesAFocusedOption();
};

void KeysWindowTest::heldEnterActsOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void KeysWindowTest::heldEnterActsOnce()
{
    QFETCH(int, key);
    const auto held = static_cast<Qt::Key>(key);
    auto* memo = questionMemo();
    holdKey(memo, held, 30);  // before the first question: asks it
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
    QCOMPARE(window->drill().phase(), drill::Phase::Asking);
    holdKey(memo, held, 30);  // the blank as it stands: one false answer
    QCOMPARE(window->drill().phase(), drill::Phase::Answered);
    QCOMPARE(questionsBox()->text(), QStringLiteral("1 "));
    QCOMPARE(falseBox()->text(), QStringLiteral("1 "));
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
    // Held on the Answer button too, which has the focus after Tab.
    holdKey(memo, held, 1);
    answerButton()->setFocus();
    QCOMPARE(QApplication::focusWidget(), answerButton());
    holdKey(answerButton(), held, 30);
    QCOMPARE(questionsBox()->text(), QStringLiteral("2 "));
    QCOMPARE(heading()->text(), QStringLiteral("Question 2/20"));
}

void KeysWindowTest::heldKeysNeverCloseTheFinishedMessage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void KeysWindowTest::heldKeysNeverCloseTheFinishedMessage()
{
    QFETCH(int, key);
    const auto held = static_cast<Qt::Key>(key);
    auto* memo = questionMemo();
    for (int k = 1; k < 20; ++k) {
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Return);
    }
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Question 20/20"));
    bool openAfterRepeats = false;
    modals->expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // The key that answered the last question is still down.
        repeatKey(box, held, 30);
        if (auto* focused = QApplication::focusWidget()) repeatKey(focused, held, 30);
        openAfterRepeats = box->isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(openAfterRepeats);
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
    // Still held once the message has gone: no new test starts.
    repeatKey(memo, held, 30);
    QCOMPARE(window->drill().phase(), drill::Phase::Finished);
    QCOMPARE(questionsBox()->text(), QStringLiteral("20 "));
}

void KeysWindowTest::enterPressesTheFocusedButton()
{
    auto* question = questionButton();
    question->setFocus();
    QTest::keyClick(question, Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
    // Tab from the memo goes to Answer, as the learner found.
    auto* memo = questionMemo();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), answerButton());
    QTest::keyClick(answerButton(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window->drill().phase(), drill::Phase::Answered);
    QCOMPARE(questionsBox()->text(), QStringLiteral("1 "));
    // Shift+Enter is no press, as in the memo.
    question->setFocus();
    QTest::keyClick(question, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));
    QTest::keyClick(question, Qt::Key_Return);
    QCOMPARE(heading()->text(), QStringLiteral("Question 2/20"));
}

void KeysWindowTest::enterPressesAFocusedOption()
{
    action(Command::OptionsChoosing)->trigger();
    QTest::keyClick(questionMemo(), Qt::Key_Return);
    const auto before = questionMemo()->toPlainText();
    auto* first = option(0);
    QVERIFY(first->isVisible() && first->isEnabled());
    const auto chosen = first->text().remove(u'&').section(u' ', -1);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    const auto after = questionMemo()->toPlainText();
    QVERIFY(after != before);
    QVERIFY2(after.contains(chosen), qPrintable(after + QStringLiteral(" / ") + chosen));
    action(Command::OptionsChoosing)->trigger();
}

QTEST_MAIN(KeysWindowTest)
#include "keys_window_test.moc"
