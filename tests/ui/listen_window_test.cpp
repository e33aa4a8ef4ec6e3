/*
 * Works the main window's listening features by key, mouse and menu, and checks what was sent to
 * be spoken. Before a test, init() clears the saved listen settings, opens the window and then
 * hands it a RecordingSpeaker, which records into the log member. The tests compare that log with
 * the drill's own fields, so they need no fixed sentences. Dialogs run modally, so their handlers
 * are queued on modals before the click or trigger that opens them.
 */
#include "drill/correction.h"
#include "drill/spoken_text.h"
#include "tests/ui/recording_speaker.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/listen_command.h"
#include "ui/main/tf_prepositions.h"
#include "ui/settings/settings.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTest>

#include <memory>

using quorvel::fixtures::Command;
using quorvel::fixtures::RecordingSpeaker;

namespace {

// Engine names with the voices of each. QMap keeps its keys sorted, so flite stands before
// speechd, the order in which the voice test expects the engines.
const QMap<QString, QStringList> kVoices = {{QStringLiteral("flite"), {"kal", "slt"}},
                                            {QStringLiteral("speechd"), {"Alan", "Jenny"}}};

// The question with each blank's preposition in a word of its own, so
// that a test can look for it in what was said.
QStringList prepositionsOf(const quorvel::drill::DrillFields& fields)
{
    QStringList words;
    // The third argument can stay empty, as only the expected words are read from the result.
    for (const auto& blank :
         quorvel::drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks)
        words << QString::fromStdString(blank.expected);
    return words;
}

}  // namespace

// Test > Listen, Options > Read aloud, Test > New listening test and
// Options > Voice, with a speaker that keeps what it was asked to say.
class ListenWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init()
    {
        // Must come before openWindow(): a voice or a Read aloud tick saved by an earlier test
        // would otherwise carry over, and the tests count on starting with neither.
        userSettings()->remove(QStringLiteral("listen"));
        openWindow(5);
        useSpeaker(kVoices);
    }
    void cleanup() { closeWindow(); }

    void listenReadsPausesBeforeTheAnswerAndTheSentenceAfter();
    void withoutAVoiceListeningIsGreyedAndSaysWhy();
    void readAloudAfterEachAnswerIsOffAtFirstAndRemembered();
    void aListeningTestReadsEachSentenceAndIsReviewedAsOne();
    void theVoiceChosenIsRememberedAndCancelPutsTheOldBack();

private:
    void useSpeaker(const QMap<QString, QStringList>& voices)
    {
        // Emptied along with each change of speaker, so the counts in a test start from zero. The
        // window takes over the speaker, which writes to this log, so the window has to be closed
        // before the log goes; cleanup() sees to that after a test.
        log = {};
        window->listen().useSpeaker(std::make_unique<RecordingSpeaker>(log, voices));
    }
    // Sends the real key, so the shortcut is tested along with the entry.
    void pressListen() { QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); }
    // Replaces the memo's whole text, blanks included, so the caller passes a complete sentence,
    // not just the missing words.
    void typeAndAnswer(const std::string& typed)
    {
        questionMemo()->setPlainText(QString::fromStdString(typed));
        QTest::mouseClick(answerButton(), Qt::LeftButton);
    }
    const quorvel::drill::DrillFields& fields() const { return window->drill().fields(); }

    RecordingSpeaker::Log log;
};

void ListenWindowTest::listenReadsPausesBeforeTheAnswerAndTheSentenceAfter()
{
    auto* entry = action(Command::TestListen);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(QAccessible::queryAccessibleInterface(listenButton())->text(QAccessible::Name),
             QStringLiteral("Listen to the sentence"));
    // Nothing on screen to read before the first question.
    QVERIFY(!entry->isEnabled());
    QVERIFY(!listenButton()->isEnabled());
    // The shortcut must stay dead while the entry is greyed, not just look so.
    pressListen();
    QVERIFY(log.said.isEmpty());

    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QVERIFY(entry->isEnabled());
    QVERIFY(listenButton()->isEnabled());
    QVERIFY(log.said.isEmpty());  // a plain test reads only when asked
    pressListen();
    QCOMPARE(log.said.size(), 1);
    const auto before = log.said.back();
    QCOMPARE(before.toStdString(), quorvel::drill::spokenQuestion(fields().CurrentQuestion));
    QVERIFY(!before.contains(u'_'));
    // Split into words first, so that a preposition inside a longer word, such as "in" in
    // "evening", is not taken for one given away.
    const auto words = before.split(u' ');
    for (const auto& preposition : prepositionsOf(fields()))
        QVERIFY2(!words.contains(preposition), qPrintable(before));
    QVERIFY(before.contains(QStringLiteral("...")));

    typeAndAnswer(fields().CurrentAnswer);
    // By mouse this time: the button has to do the same as the key, and now that the question is
    // answered it reads the full sentence, no longer the one with pauses.
    QTest::mouseClick(listenButton(), Qt::LeftButton);
    QCOMPARE(log.said.size(), 2);
    QCOMPARE(log.said.back().toStdString(), fields().CurrentAnswer);
    // The memo keeps the keyboard: Enter still goes on.
    QCOMPARE(QApplication::focusWidget(), questionMemo());
}

void ListenWindowTest::withoutAVoiceListeningIsGreyedAndSaysWhy()
{
    // The engine is there but has no voices, which must count the same as having nothing to speak
    // with.
    useSpeaker({{QStringLiteral("flite"), {}}});
    // Before any question, opening the Test menu finds out.
    QVERIFY(action(Command::TestListening)->isEnabled());
    // The menu is not really opened; sending its signal by hand runs the check that greys the
    // entry.
    emit menu(quorvel::fixtures::Menu::Test)->aboutToShow();
    QVERIFY(!action(Command::TestListening)->isEnabled());
    QTest::mouseClick(questionButton(), Qt::LeftButton);
#ifdef Q_OS_WIN
    const QString tip =
        QStringLiteral("Install an English voice in the Windows settings to hear the sentences.");
#else
    const QString tip = QStringLiteral("Install qt6-speech-flite-plugin to hear the sentences.");
#endif
    for (auto* entry : {action(Command::TestListen), action(Command::TestListening)}) {
        QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
        QCOMPARE(entry->toolTip(), tip);
    }
    QVERIFY(!listenButton()->isEnabled());
    QCOMPARE(listenButton()->toolTip(), tip);
    // Neither the key nor a direct trigger may get past a greyed entry, so the drill also keeps
    // its plain kind of test.
    pressListen();
    action(Command::TestListening)->trigger();
    QVERIFY(log.said.isEmpty());
    QCOMPARE(window->drill().kind(), quorvel::drill::TestKind::Test);
    // Nothing else changes.
    QVERIFY(answerButton()->isEnabled());
    QVERIFY(action(Command::TestNew)->isEnabled());
    QVERIFY(action(Command::OptionsVoice)->isEnabled());

    // With a voice the tooltips name the key instead.
    useSpeaker(kVoices);
    // Changing the speaker is enough to bring the entry back, with the question still open.
    QVERIFY(action(Command::TestListen)->isEnabled());
    QCOMPARE(action(Command::TestListen)->toolTip(), QStringLiteral("Listen"));
    QCOMPARE(listenButton()->toolTip(), QStringLiteral("Listen to the sentence (Ctrl+L)"));
}

void ListenWindowTest::readAloudAfterEachAnswerIsOffAtFirstAndRemembered()
{
    auto* option = action(Command::OptionsReadAloud);
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    typeAndAnswer(fields().CurrentAnswer);
    QVERIFY(log.said.isEmpty());

    option->trigger();
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QVERIFY(log.said.isEmpty());  // the question itself is not read
    // A wrong answer, yet the correct sentence is what gets read; comparing the whole list also
    // shows that it was read just once.
    typeAndAnswer("something else");
    QCOMPARE(log.said, QStringList{QString::fromStdString(fields().CurrentAnswer)});

    // Reopened without init(), which would remove the setting under test. Done twice, as both the
    // tick and its removal have to be saved.
    closeWindow();
    openWindow(5, true);
    QVERIFY(action(Command::OptionsReadAloud)->isChecked());
    action(Command::OptionsReadAloud)->trigger();
    closeWindow();
    openWindow(5, true);
    QVERIFY(!action(Command::OptionsReadAloud)->isChecked());
}

void ListenWindowTest::aListeningTestReadsEachSentenceAndIsReviewedAsOne()
{
    action(Command::TestListening)->trigger();
    QCOMPARE(heading()->text(), QStringLiteral("Listening"));
    QVERIFY(log.said.isEmpty());
    const int length = fields().TestQuestions;
    for (int number = 1; number <= length; ++number) {
        QTest::mouseClick(questionButton(), Qt::LeftButton);
        QCOMPARE(heading()->text(), QStringLiteral("Listening %1/%2").arg(number).arg(length));
        // Shown with its blanks, read whole, prepositions and all.
        QCOMPARE(questionMemo()->toPlainText().toStdString(), fields().CurrentQuestion);
        // Each round adds two readings, one from Question and one from Ctrl+L. After Question in
        // round 3 that makes 2 * 3 - 1 = 5.
        QCOMPARE(log.said.size(), 2 * number - 1);
        QCOMPARE(log.said.back().toStdString(), fields().CurrentAnswer);
        // Listen again before the answer: the whole sentence once more.
        pressListen();
        QCOMPARE(log.said.back().toStdString(), fields().CurrentAnswer);
        // The last answer opens a dialog that blocks the click below, so its handler has to be
        // waiting beforehand.
        if (number == length)
            modals->expect([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        // Every fourth answer is wrong. In a test of 20 these are 4, 8, 12, 16 and 20, so length -
        // length / 4 leaves 15 correct.
        typeAndAnswer(number % 4 == 0 ? std::string("not what was said") : fields().CurrentAnswer);
    }
    QCOMPARE(fields().CorrectCount, length - length / 4);

    QString summary;
    modals->expect([&summary](QWidget* modal) {
        summary = quorvel::fixtures::reviewSummary(modal)->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::TestReview)->trigger();
    QCOMPARE(summary, QStringLiteral("Listening test: %1 questions counted, %2 correct.")
                          .arg(length)
                          .arg(length - length / 4));

    // A plain test after it reads nothing by itself.
    action(Command::TestNew)->trigger();
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/%1").arg(length));
    QCOMPARE(log.said.size(), 2 * length);
}

void ListenWindowTest::theVoiceChosenIsRememberedAndCancelPutsTheOldBack()
{
    using namespace quorvel::fixtures;
    QStringList engines, voices;
    modals->expect([&](QWidget* modal) {
        for (int i = 0; i < voiceEngineBox(modal)->count(); ++i)
            engines << voiceEngineBox(modal)->itemText(i);
        // Picked before the voices are listed, because the voice box follows the engine: speechd
        // has to bring Alan and Jenny.
        voiceEngineBox(modal)->setCurrentText(QStringLiteral("speechd"));
        for (int i = 0; i < voiceBox(modal)->count(); ++i)
            voices << voiceBox(modal)->itemText(i);
        voiceBox(modal)->setCurrentText(QStringLiteral("Jenny"));
        voiceRate(modal)->setValue(-3);
        QTest::mouseClick(voiceTry(modal), Qt::LeftButton);
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    action(Command::OptionsVoice)->trigger();
    QCOMPARE(engines, QStringList({"flite", "speechd"}));
    QCOMPARE(voices, QStringList({"Alan", "Jenny"}));
    const VoiceChoice chosen{QStringLiteral("speechd"), QStringLiteral("Jenny"), -3};
    QCOMPARE(log.said.size(), 1);  // the sample, in the voice tried
    QVERIFY(!log.used.empty());
    QVERIFY(log.used.back() == chosen);
    using quorvel::ui::saved;
    namespace settings = quorvel::ui::settings;
    QCOMPARE(saved(settings::voiceEngine), QStringLiteral("speechd"));
    QCOMPARE(saved(settings::voiceName), QStringLiteral("Jenny"));
    QCOMPARE(saved(settings::voiceRate), -3);

    // Opened again it shows the choice; tried and cancelled, the choice stays.
    QString engine, voice;
    int rate = 0;
    modals->expect([&](QWidget* modal) {
        engine = voiceEngineBox(modal)->currentText();
        voice = voiceBox(modal)->currentText();
        rate = voiceRate(modal)->value();
        voiceEngineBox(modal)->setCurrentText(QStringLiteral("flite"));
        QTest::mouseClick(voiceTry(modal), Qt::LeftButton);
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::OptionsVoice)->trigger();
    QCOMPARE(engine, QStringLiteral("speechd"));
    QCOMPARE(voice, QStringLiteral("Jenny"));
    QCOMPARE(rate, -3);
    // The last voice handed to the speaker is the old one again, so Cancel undoes the trial as
    // well as leaving the settings as they were.
    QVERIFY(log.used.back() == chosen);
    QCOMPARE(saved(settings::voiceEngine), QStringLiteral("speechd"));
}

QTEST_MAIN(ListenWindowTest)
#include "listen_window_test.moc"
