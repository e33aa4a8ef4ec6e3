#include "ui/main/tf_prepositions.h"

#include "bank/rules.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using quorvel::fixtures::Command;

namespace {

// Three sentences alike but for their last word, so that whichever comes
// its blanks are the same: a ruled day, an unruled clock time, a ruled
// place with alternatives; the last sentence names no rule at all.
const QByteArray kBank =
    "Quorvel sentence bank 1\n"
    "We met [on#time-day] Monday [at] noon [near|by|next to#place-near] the "
    "sea.\n"
    "We met [on#time-day] Monday [at] noon [near|by|next to#place-near] the "
    "lake.\n"
    "We met [on#time-day] Monday [at] noon [near|by|next to#place-near] the "
    "river.\n"
    "Plain [in] May.\n";

}  // namespace

// What the window says of alternatives, of the rules of wrong blanks, and
// of a hint, in English.
class WhyWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { openWindow(5); }
    void cleanup() { closeWindow(); }

    void tellsAlternativesRulesAndHints();

private:
    // Asks the next question until it is one of the three alike.
    void askAnnotated()
    {
        for (int tries = 0; tries < 4; ++tries) {
            questionButton()->click();
            if (window->drill().fields().CurrentQuestion.starts_with("We met")) return;
        }
        QFAIL("no annotated sentence came");
    }
    void answerWith(QString typed)
    {
        questionMemo()->setPlainText(typed);
        answerButton()->click();
    }
    static QString text(std::string_view english)
    {
        return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    }
    QString answer() const
    {
        return QString::fromStdString(window->drill().fields().CurrentAnswer);
    }
};

void WhyWindowTest::tellsAlternativesRulesAndHints()
{
    const QString path = folder->filePath(QStringLiteral("why.qvbank"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kBank);
    file.close();
    QVERIFY(window->openBank(path));
    auto* hint = action(Command::TestHint);
    QVERIFY(!hint->isEnabled());                        // no question yet
    QCOMPARE(hint->toolTip(), QStringLiteral("Hint"));  // only its name

    // The rules' texts are the built-in rule's, English here.
    const auto* day = quorvel::bank::builtInRule("time-day");
    QVERIFY(day);
    askAnnotated();
    QVERIFY(hint->isEnabled());
    answerWith(answer().replace(QStringLiteral(" on "), QStringLiteral(" in ")));
    const QStringList lines = answerMemo()->toPlainText().split(u'\n');
    QCOMPARE(lines.value(0), answer());
    QCOMPARE(lines.value(1),
             QStringLiteral("Blank 1: on, %1 (%2).").arg(text(day->name), text(day->examples)));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(answerMemo()->accessibleDescription(),
             QStringLiteral("Blank 1: you wrote in, correct is on. ") + lines.value(1));
    QVERIFY(!hint->isEnabled());  // answered

    askAnnotated();
    answerWith(answer().replace(QStringLiteral(" near "), QStringLiteral(" next to ")));
    QCOMPARE(answerMemo()->toPlainText(), QStringLiteral("Correct. Also right here: near."));
    QCOMPARE(correctBox()->text(), QStringLiteral("1 "));

    askAnnotated();
    // The cursor in the third blank: its hint, the sentence typed so far kept.
    const QString typed =
        QStringLiteral("We met on Monday at noon ___ ") + answer().section(u' ', -2);
    questionMemo()->setPlainText(typed);
    auto cursor = questionMemo()->textCursor();
    cursor.setPosition(static_cast<int>(typed.indexOf(QStringLiteral("___")) + 1));
    questionMemo()->setTextCursor(cursor);
    hint->trigger();
    QCOMPARE(answerMemo()->toPlainText(),
             QStringLiteral("Blank 3: ") + text(quorvel::bank::builtInRule("place-near")->hint));
    QCOMPARE(questionMemo()->toPlainText(), typed);
    QVERIFY(!answerMemo()->toPlainText().contains(QStringLiteral("near")));

    // A bank that names no rules: greyed, and the tooltip says why.
    const QString plain = folder->filePath(QStringLiteral("plain.qvbank"));
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.write("Quorvel sentence bank 1\nPlain [in] May.\nPlain [on] Monday.\n");
    plainFile.close();
    QVERIFY(window->openBank(plain));
    questionButton()->click();
    QVERIFY(!hint->isEnabled());
    QCOMPARE(hint->toolTip(),
             QStringLiteral("The blanks of this question have no rules to hint at."));
}

QTEST_MAIN(WhyWindowTest)
#include "why_window_test.moc"
