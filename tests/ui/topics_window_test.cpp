/*
 * Drives a real main window through its actions, buttons and dialogs, and checks how a choice of
 * topics and the recorded answers shape the tests that follow. Each test gets a fresh window from
 * the fixture and works on the built-in bank or on small banks written to a temporary folder.
 * Dialogs are handled by callbacks queued before the click or trigger that opens them; the
 * callbacks fill locals that are compared once the trigger returns. Answers go through one helper,
 * which can be told to miss a blank, so the figures in Progress can be worked out by hand.
 */
#include "bank/bank.h"
#include "bank/blank_notes.h"
#include "bank/rules.h"
#include "tests/ui/progress_parts.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/tf_prepositions.h"
#include "ui/record/progress_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <set>
#include <vector>

using quorvel::fixtures::Command;
using quorvel::fixtures::progressParts;
using quorvel::fixtures::topicBox;
using quorvel::fixtures::topicsOk;
namespace bank = quorvel::bank;
using bank::Topic;
using bank::TopicSet;

namespace {

// Eight sentences of four rules, none starting with its blank; the test
// below misses those marked, so that every topic and rule has a rate of its
// own: place 0 %, time 60 %, movement 100 %; place-inside 0 %, time-day 50 %,
// time-clock 67 %, move-to 100 %.
const QByteArray kBank =
    "Quorvel sentence bank 1\n"
    "We met [at#time-clock] noon one\n"             // 0
    "We met [at#time-clock] noon two\n"             // 1
    "We met [at#time-clock] noon three\n"           // 2 missed
    "We met [on#time-day] Monday four\n"            // 3
    "We met [on#time-day] Monday five\n"            // 4 missed
    "The box is [in#place-inside] the car six\n"    // 5 missed
    "The box is [in#place-inside] the van seven\n"  // 6 missed
    "The car drove [to#move-to] town eight\n";      // 7
// Positions in kBank counted from 0, as currentTemplate() reports them. Misses are tied to
// sentences and not to turns, so the rates hold in whatever order the test asks.
const std::set<std::size_t> kMissed = {2, 4, 5, 6};

}  // namespace

// Options > Topics, and Progress's Topics tab with its practice of a rule.
class TopicsWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    // Qt Test runs init and cleanup around each test function, so a choice or bank set in one does
    // not stay in the window of the next.
    void init() { openWindow(3); }
    void cleanup() { closeWindow(); }

    void allTopicsAreOnAtFirstAndOkNeedsOne();
    void aNarrowedChoiceIsKeptAndDrawsTheNextTestOnly();
    void theEntryIsGreyedForABankWithoutNotes();
    void progressShowsTopicsAndRulesWeakestFirstAndPractisesARule();

private:
    // Returns an empty path when the file can't be opened or is written short. QVERIFY can't be
    // used here, since it returns without a value. The file is closed, and so flushed, as the
    // function returns, before a caller opens the path.
    QString writeBank(const QString& name, const QByteArray& text) const
    {
        const QString path = folder->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
        return path;
    }
    // Answers the question on screen, right or with its first blank wrong;
    // the last answer of a test closes the finished message.
    void answer(bool right)
    {
        const auto& fields = window->drill().fields();
        // A copy, so that spoiling it below leaves the drill's own answer as it was.
        auto typed = fields.CurrentAnswer;
        if (!right) {
            // The right answer is checked against an empty one only to learn where its first blank
            // lies; start and length then index into the full sentence. For "We met at noon one"
            // the "at" becomes "zzz" and the rest stays right.
            const auto first =
                quorvel::drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "")
                    .blanks.front();
            typed.replace(first.start, first.length, "zzz");
        }
        questionMemo()->setPlainText(QString::fromStdString(typed));
        // Must be queued before the click, because the finished message opens during it. The
        // question number is also read before the click, while it still belongs to the question
        // being answered.
        if (fields.QuestionNo == fields.TestQuestions)
            modals->expect([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        answerButton()->click();
    }
    // The topics the dialog shows checked; it is left with Cancel.
    TopicSet shownInDialog()
    {
        auto shown = TopicSet::none();
        modals->expect([&shown](QWidget* dialog) {
            for (const auto topic : bank::kTopics) {
                if (topicBox(dialog, topic)->isChecked()) shown.insert(topic);
            }
            // Leaving with Cancel keeps this a pure reading: the choice in force is the same
            // afterwards.
            qobject_cast<QDialog*>(dialog)->reject();
        });
        action(Command::OptionsTopics)->trigger();
        return shown;
    }
    static QString cell(const QTableView* table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }
    static QString english(std::string_view text)
    {
        // A string_view need not end in a null character, so its length is passed along.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
};

void TopicsWindowTest::allTopicsAreOnAtFirstAndOkNeedsOne()
{
    auto* entry = action(Command::OptionsTopics);
    QVERIFY(entry->isEnabled());  // the built-in bank names its topics
    QStringList okWhile;
    modals->expect([&okWhile](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgTopics"));
        for (const auto topic : bank::kTopics)
            QVERIFY2(topicBox(dialog, topic)->isChecked(), bank::topicKey(topic).data());
        auto* ok = topicsOk(dialog);
        // Unchecked one after another: OK greys only with the last.
        for (const auto topic : bank::kTopics) {
            // Recorded before each click, so an entry tells the state with that topic still
            // checked. The checks on the whole run are made after the dialog has closed.
            okWhile << QString::number(ok->isEnabled());
            topicBox(dialog, topic)->click();
        }
        okWhile << QString::number(ok->isEnabled());
        // Every box is clear by now, so this click checks one again and OK must come back.
        topicBox(dialog, Topic::Phrase)->click();
        okWhile << QString::number(ok->isEnabled());
        qobject_cast<QDialog*>(dialog)->reject();
    });
    entry->trigger();
    // Six ones for the six topics, each read before its box was cleared, then 0 with none checked
    // and 1 with Phrase alone.
    QCOMPARE(okWhile.join(QString()), QStringLiteral("11111101"));
    // Cancel keeps every topic.
    QVERIFY(window->drill().topics().isAll());
    QCOMPARE(userSettings()->value(QStringLiteral("drill/topics")).toString(), QString());
}

void TopicsWindowTest::aNarrowedChoiceIsKeptAndDrawsTheNextTestOnly()
{
    const auto& builtIn = bank::sentenceBank();
    const auto movement = TopicSet::of({Topic::Movement});
    const auto ofMovement = bank::sentencesOfTopics(builtIn, movement);
    // Movement must have some sentences but not all of them, or a narrowed test could not be told
    // from a full one.
    QVERIFY(!ofMovement.empty() && ofMovement.size() < builtIn.templates.size());

    // Asking a question first puts a test in progress, which the new choice must then leave alone.
    questionButton()->click();
    const int length = window->drill().fields().TestQuestions;
    modals->expect([](QWidget* dialog) {
        for (const auto topic : bank::kTopics) {
            // All boxes start checked, so a click on each of the others clears it and leaves
            // movement alone.
            if (topic != Topic::Movement) topicBox(dialog, topic)->click();
        }
        topicsOk(dialog)->click();
    });
    action(Command::OptionsTopics)->trigger();
    // topics() is the choice for tests to come, while narrowed() below speaks of the running test;
    // the two differ until a new test starts.
    QCOMPARE(window->drill().topics(), movement);
    QCOMPARE(userSettings()->value(QStringLiteral("drill/topics")).toString(),
             QStringLiteral("movement"));
    // The test in progress goes on drawing from every topic.
    QVERIFY(!window->drill().narrowed());
    QCOMPARE(window->drill().fields().TestQuestions, length);

    // The next one asks movement only, also after a restart.
    for (const bool restart : {false, true}) {
        // The first pass starts a new test in the same window. The second closes and reopens the
        // window, so the choice can only come from what was stored.
        if (restart) {
            closeWindow();
            openWindow(3, true);
            QCOMPARE(shownInDialog(), movement);
        } else {
            action(Command::TestNew)->trigger();
        }
        QVERIFY(window->drill().narrowed());
        // A narrowed test can't be longer than the number of sentences it may draw from.
        QVERIFY(window->drill().fields().TestQuestions <= static_cast<int>(ofMovement.size()));
        for (int k = 0; k < 5; ++k) {
            questionButton()->click();
            QVERIFY2(bank::hasTopic(builtIn, window->drill().currentTemplate(), movement),
                     window->drill().fields().CurrentQuestion.c_str());
            answer(true);
        }
    }
}

void TopicsWindowTest::theEntryIsGreyedForABankWithoutNotes()
{
    // The same action object is kept throughout, so its state must follow each change of bank.
    auto* entry = action(Command::OptionsTopics);
    const auto plain = writeBank(QStringLiteral("plain.qvbank"),
                                 "Quorvel sentence bank 1\nPlain [in] May\nPlain [on] Monday\n");
    const auto annotated = writeBank(QStringLiteral("annotated.qvbank"), kBank);
    QVERIFY(window->openBank(plain));
    QVERIFY(!entry->isEnabled());
    QCOMPARE(entry->toolTip(),
             QStringLiteral(
                 "The sentence bank in use names no topics: every test asks all its sentences."));
    QVERIFY(window->openBank(annotated));
    QVERIFY(entry->isEnabled());
    QCOMPARE(entry->toolTip(), QStringLiteral("Topics"));  // only its name again
    // Back to the bank without notes first, so that the entry is greyed and the built-in bank has
    // to enable it again.
    QVERIFY(window->openBank(plain));
    action(Command::TestBuiltIn)->trigger();
    QVERIFY(entry->isEnabled());
}

void TopicsWindowTest::progressShowsTopicsAndRulesWeakestFirstAndPractisesARule()
{
    QVERIFY(window->openBank(writeBank(QStringLiteral("topics.qvbank"), kBank)));
    QCOMPARE(window->drill().fields().TestQuestions, 8);
    for (int k = 0; k < 8; ++k) {
        questionButton()->click();
        // currentTemplate() is read after the question is asked and before it is answered, while
        // it names the sentence on screen.
        answer(!kMissed.contains(window->drill().currentTemplate()));
    }
    QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Finished);

    QStringList topics, rules, texts;
    QString note;
    modals->expect([&](QWidget* modal) {
        auto* progress = qobject_cast<ProgressWindow*>(modal);
        QVERIFY(progress);
        const auto parts = progressParts(progress);
        // The tab is brought to the front before its tables are clicked, since mouse clicks need a
        // shown and laid out widget.
        parts.figureTabs()->setCurrentWidget(parts.topicsTab());
        note = parts.topicsNote()->text();
        auto* topicTable = parts.topicTable();
        for (int row = 0; row < topicTable->model()->rowCount(); ++row) {
            topics << QStringList{cell(topicTable, row, 0), cell(topicTable, row, 1),
                                  cell(topicTable, row, 2), cell(topicTable, row, 3)}
                          .join(u' ');
        }
        auto* ruleTable = parts.ruleTable();
        for (int row = 0; row < ruleTable->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < ruleTable->model()->columnCount(); ++column)
                cells << cell(ruleTable, row, column);
            rules << cells.join(u'|');
        }
        // The first row is chosen at first; a click on a rule's name chooses
        // its row and starts nothing.
        texts << parts.ruleText()->text();
        const auto click = [ruleTable](int row, int column) {
            // visualRect gives viewport coordinates, which is why the click is sent to the
            // viewport and not to the table itself.
            const auto rect = ruleTable->visualRect(ruleTable->model()->index(row, column));
            QTest::mouseClick(ruleTable->viewport(), Qt::LeftButton, {}, rect.center());
        };
        click(1, 1);
        texts << parts.ruleText()->text();
        QVERIFY(progress->isVisible());
        // Rows run weakest first, so row 2 is time-clock at 67 %, after 0 % and 50 %. No accept or
        // reject follows: this click has to end the dialog by itself.
        click(2, 0);  // "Practise" of time-clock
    });
    action(Command::ExtrasProgress)->trigger();
    QCOMPARE(modals->pending(), 0);

    QCOMPARE(note, QStringLiteral("Blanks filled right, weakest first."));
    // Columns are topic, asked, right and rate. Time adds up its two rules: 3 + 2 asked and 2 + 1
    // right give 3 of 5, or 60 %.
    QCOMPARE(topics, (QStringList{QStringLiteral("Place 2 0 0%"), QStringLiteral("Time 5 3 60%"),
                                  QStringLiteral("Movement 1 1 100%")}));
    // Names and texts are looked up in the built-in rules, so a change of their wording does not
    // break the test.
    const auto rule = [](const char* key) { return bank::builtInRule(key); };
    QStringList names;
    for (const auto& line : rules)
        names << line.section(u'|', 1, 1);
    QCOMPARE(names,
             (QStringList{english(rule("place-inside")->name), english(rule("time-day")->name),
                          english(rule("time-clock")->name), english(rule("move-to")->name)}));
    QCOMPARE(rules.value(0).section(u'|', 0, 0), QStringLiteral("Practise"));
    // Section 2 onwards drops the button and the name, leaving topic, asked, right and rate.
    QCOMPARE(rules.value(0).section(u'|', 2), QStringLiteral("Place|2|0|0%"));
    QCOMPARE(rules.value(1).section(u'|', 2), QStringLiteral("Time|2|1|50%"));
    // Two of three right is 66.7 %, shown rounded to 67 %.
    QCOMPARE(rules.value(2).section(u'|', 2), QStringLiteral("Time|3|2|67%"));
    QCOMPARE(rules.value(3).section(u'|', 2), QStringLiteral("Movement|1|1|100%"));
    const auto textOf = [this, rule](const char* key) {
        const auto* shown = rule(key);
        // The three-argument form of arg fills all places in one pass, so a percent sign inside a
        // rule's text is not taken for a placeholder.
        return QStringLiteral("%1: %2 (%3)")
            .arg(english(shown->name), english(shown->explanation), english(shown->examples));
    };
    QCOMPARE(texts, (QStringList{textOf("place-inside"), textOf("time-day")}));

    // The practice asks time-clock's sentences: the missed one, due now,
    // before the two answered right.
    QCOMPARE(window->drill().kind(), quorvel::drill::TestKind::Practice);
    // Only sentences 0, 1 and 2 carry time-clock, so the practice has three questions, and
    // answer() closes its finished message on the third.
    QCOMPARE(window->drill().fields().TestQuestions, 3);
    std::vector<std::size_t> asked;
    for (int k = 0; k < 3; ++k) {
        questionButton()->click();
        asked.push_back(window->drill().currentTemplate());
        answer(true);
    }
    QCOMPARE(asked, (std::vector<std::size_t>{2, 0, 1}));
}

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TopicsWindowTest)
#include "topics_window_test.moc"
