// Run from the folder the installer filled, so that it loads exactly the
// DLLs and plugins installed there: the real window answers one question,
// and the learner's record appears in the user's application data.
#include "history/record_file.h"
#include "tests/history/record_probe.h"
#include "tests/ui/main_window_parts.h"
#include "ui/main/tf_prepositions.h"
#include "ui/texts/languages.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using quorvel::fixtures::MainWindowParts;

class FirstAnswer : public QObject {
    Q_OBJECT

private slots:
    void answerGoesIntoTheUsersRecord();
    void qtsOwnTextsFollowTheLanguage();
};

void FirstAnswer::answerGoesIntoTheUsersRecord()
{
    // The program's own name, under which it keeps its record.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    const auto appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    QVERIFY(!appData.isEmpty());
    const auto record = appData + QStringLiteral("/Quorvel/history.sqlite");
    QCOMPARE(quorvel::history::defaultRecordPath(), record);
    QVERIFY(!QFileInfo::exists(record));

    TfPrepositions window(5u);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const MainWindowParts parts(&window);
    parts.questionButton()->click();
    const auto answer = QString::fromStdString(window.drill().fields().CurrentAnswer);
    QVERIFY(!answer.isEmpty());
    parts.questionMemo()->setPlainText(answer);
    parts.answerButton()->click();

    quorvel::fixtures::RecordProbe probe(record);
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM question")).toInt(), 1);
    QCOMPARE(probe.value(QStringLiteral("SELECT typed FROM question")).toString(), answer);
    QCOMPARE(probe.value(QStringLiteral("SELECT outcome FROM question")).toString(),
             QStringLiteral("correct"));
}

// The buttons Qt names itself come from the translations installed beside
// the program.
void FirstAnswer::qtsOwnTextsFollowTheLanguage()
{
    QCOMPARE(quorvel::ui::applyLanguage(QStringLiteral("de")), QStringLiteral("de"));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    const auto cancel = box.button(QMessageBox::Cancel)->text().remove(u'&');
    quorvel::ui::applyLanguage(QStringLiteral("en"));
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
}

QTEST_MAIN(FirstAnswer)
#include "first_answer.moc"
