/*
 * Drives a real main window through its menu, file dialogs and message boxes to check how a
 * sentence bank comes into use, is written out and is offered again. A test first queues its
 * answer to a modal window with modals->expect, then triggers the action or calls openBank that
 * brings the window up; the other way round, no answer would be waiting. Results are read from the
 * window's drill, its labels and its menu entries. Bank files go to the fixture's folder, or to a
 * folder of the test's own when they must outlive a restart. The list of recent banks is a saved
 * setting, so it passes from one test's window to the next.
 */
#include "ui/main/tf_prepositions.h"

#include "bank/bank_text.h"
#include "tests/ui/modal_watch.h"
#include "tests/ui/window_fixture.h"
#include "ui/settings/settings.h"
#include "ui/texts/languages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using quorvel::fixtures::Command;
using quorvel::fixtures::ModalWatch;
namespace bank = quorvel::bank;

namespace {

// The source folder comes in as a string literal at build time. Tests below count on this file
// having 30 sentences and the title "Travelling by train".
const QString kExample = QStringLiteral(QUORVEL_SOURCE_DIR "/examples/travelling-by-train.qvbank");

// Must stay byte for byte in the layout the bank writer produces, because one test saves this bank
// again and compares the bytes. The "&" in the title is there for the menu text, and the single
// city makes the filled sentence predictable.
const QByteArray kThree =
    "Quorvel sentence bank 1\n"
    "title: Three & more\n"
    "list city: Rome\n"
    "We met [in] {city}\n"
    "We left [on] Monday\n"
    "[by] train\n";

}  // namespace

// The Test menu's banks: opening one, switching back, refusing a bad file,
// and what the rest of the window draws from.
class BankMenuTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration: initTestCase once, init and
    // cleanup around each test and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTheBuiltInBank();
    void openedBankTakesOverTheWindow();
    // Qt Test pairs this with the test by its name plus "_data", so both must be renamed together.
    void refusedFileKeepsTheBankInUse_data();
    void refusedFileKeepsTheBankInUse();
    void savedBuiltInBankOpensAsTheSameSentences();
    void exerciseDrawsFromTheBankInUse();
    void banksOpenedBeforeAreOfferedAfterARestart();

private:
    QString write(const QString& name, const QByteArray& bytes);
    // Answers the next bank dialog with path, after checking its kind.
    void chooseBankFile(QFileDialog::AcceptMode mode, const QString& path);
    // The text of the last "Written" message a save told.
    QString lastWritten;
    // Compares addresses, not contents: a saved copy of the built-in bank with equal sentences
    // still counts as another bank.
    bool onBuiltIn() const { return &window->drill().bank() == &bank::sentenceBank(); }
    // The Test menu's entries of banks opened before, as the learner sees them.
    QList<QAction*> recentEntries() const;
};

void BankMenuTest::initTestCase()
{
    prepareProcess();
}

// The window is new for each test, so bank and drill begin in their starting state.
void BankMenuTest::init()
{
    openWindow(99u);
}

// Qt Test calls this after a failed test too, so a QVERIFY that returns early still gets its
// window closed.
void BankMenuTest::cleanup()
{
    closeWindow();
}

QString BankMenuTest::write(const QString& name, const QByteArray& bytes)
{
    // Replaces a file of the same name. A short or failed write aborts the whole run through
    // qFatal, since QVERIFY can't be used in a function that returns a value.
    const auto path = folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("write");
    return path;
}

void BankMenuTest::chooseBankFile(QFileDialog::AcceptMode mode, const QString& path)
{
    // Queued before the trigger at the end. The values are captured by copy, so the handler
    // doesn't lean on this function's locals.
    modals->expect([mode, path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failing check returns from the handler, not from the test; the failure is still
        // recorded.
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgBank"));
        QCOMPARE(dialog->acceptMode(), mode);
        QCOMPARE(dialog->nameFilters().constFirst(), QStringLiteral("Sentence banks (*.qvbank)"));
        quorvel::fixtures::fileNameEdit(dialog)->setText(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // A saved bank is told, with its number of sentences.
    if (mode == QFileDialog::AcceptSave) {
        // Queued second because the message follows the file dialog.
        modals->expect([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // Kept in a member so that the caller can compare it once chooseBankFile has returned.
            lastWritten = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }
    action(mode == QFileDialog::AcceptOpen ? Command::TestOpenBank : Command::ExtrasSaveBank)
        ->trigger();
}

QList<QAction*> BankMenuTest::recentEntries() const
{
    // The menu itself is reached through the action: the first object the "new bank" entry was
    // added to.
    const auto entries = action(Command::TestNewBank)->associatedObjects().constFirst();
    const auto all = qobject_cast<QWidget*>(entries)->actions();
    // The entries are found by position, between the loaded bank's entry and the "new bank" entry.
    // With these at 3 and 6 the slice starts at 4 and takes 2; side by side they give 0 and an
    // empty list. Anything else put between them, a separator too, would be taken for a recent
    // bank.
    const auto first = all.indexOf(action(Command::TestLoadedBank)) + 1;
    return all.mid(first, all.indexOf(action(Command::TestNewBank)) - first);
}

void BankMenuTest::startsOnTheBuiltInBank()
{
    QVERIFY(onBuiltIn());
    QVERIFY(action(Command::TestBuiltIn)->isChecked());
    // The entry for a loaded bank exists from the start and is merely hidden, so tests can look it
    // up before any file is opened.
    QVERIFY(!action(Command::TestLoadedBank)->isVisible());
    QCOMPARE(title()->text(), QStringLiteral("English Grammar: Prepositions."));
}

void BankMenuTest::openedBankTakesOverTheWindow()
{
    // Starts a test on the built-in bank, so that opening the file has a running test to replace.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    chooseBankFile(QFileDialog::AcceptOpen, kExample);
    QCOMPARE(window->drill().bank().templates.size(), 30u);
    auto* builtIn = action(Command::TestBuiltIn);
    auto* loaded = action(Command::TestLoadedBank);
    QVERIFY(!builtIn->isChecked());
    QVERIFY(loaded->isVisible() && loaded->isChecked());
    QCOMPARE(loaded->text(), QStringLiteral("Travelling by train"));
    QCOMPARE(title()->text(), QStringLiteral("English Grammar: Travelling by train"));
    // A change of language keeps the bank's title line.
    quorvel::ui::applyLanguage(QStringLiteral("de"));
    // Compares just the ending, as the words before the colon change with the language.
    QVERIFY(title()->text().endsWith(QStringLiteral(": Travelling by train")));
    quorvel::ui::applyLanguage(QStringLiteral("en"));
    QCOMPARE(title()->text(), QStringLiteral("English Grammar: Travelling by train"));
    // A new test started on the bank.
    QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Ready);
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Question 1/20"));

    // Choosing the bank in use again keeps the test; the other switches.
    loaded->trigger();
    QVERIFY(loaded->isChecked());
    // Still 1: the test under way was not restarted.
    QCOMPARE(window->drill().fields().QuestionNo, 1);
    builtIn->trigger();
    QVERIFY(onBuiltIn());
    QVERIFY(builtIn->isChecked() && !loaded->isChecked() && loaded->isVisible());
    QCOMPARE(title()->text(), QStringLiteral("English Grammar: Prepositions."));
    // Back to 0, as switching banks drops the running test and no question has been asked in the
    // new one.
    QCOMPARE(window->drill().fields().QuestionNo, 0);
    // Triggering a checkable action normally unchecks it; the entry of the bank in use has to stay
    // checked.
    builtIn->trigger();
    QVERIFY(builtIn->isChecked());
    // No dialog answer is queued here, so the entry has to bring the bank back by itself.
    loaded->trigger();
    QCOMPARE(window->drill().bank().title, "Travelling by train");

    // A title's "&" is no shortcut marker in the menu.
    QVERIFY(window->openBank(write(QStringLiteral("three.qvbank"), kThree)));
    // Menus show "&&" as one "&", where a single one would underline the next character.
    QCOMPARE(loaded->text(), QStringLiteral("Three && more"));
    // The usual 20 questions are cut to the bank's 3 sentences.
    QCOMPARE(window->drill().questionCountDefaultText(), "3");
}

void BankMenuTest::refusedFileKeepsTheBankInUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // empty: no such file
    QTest::addColumn<QString>("firstError");
    QTest::newRow("faulty") << "faulty.qvbank"
                            << QByteArray("Quorvel sentence bank 1\nWe met [in May\n")
                            << "faulty.qvbank:2:8: '[' opened at column 8 is never closed";
    // The system's own words for a missing file.
    QFile absent(QStringLiteral("missing.qvbank"));
    // The failed open is what fills in errorString(), so it must come before the row that uses it.
    QVERIFY(!absent.open(QIODevice::ReadOnly));
    QTest::newRow("missing") << "missing.qvbank" << QByteArray()
                             << "missing.qvbank: cannot read the file: " + absent.errorString();
    // The byte FC is the "ü" of Latin-1 and no valid UTF-8 here. "Ich wohne [in] M" takes 16
    // columns, so it stands at 17.
    QTest::newRow("latin-1") << "latin.qvbank"
                             << QByteArray("Quorvel sentence bank 1\nIch wohne [in] M\xFCnchen\n")
                             << "latin.qvbank:2:17: not UTF-8: save it as UTF-8";
    // Fifteen sentences without a bracketed preposition: with 3 told as a remainder, 12 are
    // listed.
    QByteArray many("Quorvel sentence bank 1\n");
    for (int k = 0; k < 15; ++k)
        many += "We met " + QByteArray::number(k) + " in May\n";
    QTest::newRow("fifteen errors") << "many.qvbank" << many << "... and 3 more errors";
}

void BankMenuTest::refusedFileKeepsTheBankInUse()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstError);
    QVERIFY(window->openBank(kExample));
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // A copy, so it keeps the old text whatever the refused file does to the drill.
    const auto question = window->drill().fields().CurrentQuestion;
    // Without bytes no file is written and the path leads nowhere.
    const auto path = bytes.isEmpty() ? folder->filePath(name) : write(name, bytes);

    QString shown;
    modals->expect([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("bankErrors"));
        shown = box->text();
        box->accept();
    });
    QVERIFY(!window->openBank(path));
    // The leading line break demands that the error begins a line of its own in the message.
    QVERIFY2(shown.contains(u'\n' + firstError), qPrintable(shown));
    QCOMPARE(window->drill().bank().title, "Travelling by train");
    QCOMPARE(window->drill().fields().CurrentQuestion, question);
    QCOMPARE(window->drill().fields().QuestionNo, 1);
    QVERIFY(action(Command::TestLoadedBank)->isChecked());
}

void BankMenuTest::savedBuiltInBankOpensAsTheSameSentences()
{
    const auto path = folder->filePath(QStringLiteral("all.qvbank"));
    chooseBankFile(QFileDialog::AcceptSave, path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Read without text mode, so the line endings are compared as they were written.
    QCOMPARE(saved.readAll().toStdString(), bank::bankFileText(bank::sentenceBank()));
    QCOMPARE(lastWritten, QStringLiteral("Written: all.qvbank (359 sentences)."));

    QVERIFY(window->openBank(path));
    const auto& loaded = window->drill().bank();
    QVERIFY(!onBuiltIn());
    const auto& builtIn = bank::sentenceBank();
    // The form with four iterators also fails when the two banks differ in length.
    QVERIFY(std::equal(loaded.templates.begin(), loaded.templates.end(), builtIn.templates.begin(),
                       builtIn.templates.end()));
    // With 359 sentences the bank doesn't limit the default of 20.
    QCOMPARE(window->drill().questionCountDefaultText(), "20");

    // Saving the loaded bank keeps its own list names.
    QVERIFY(window->openBank(write(QStringLiteral("three.qvbank"), kThree)));
    const auto copy = folder->filePath(QStringLiteral("copy.qvbank"));
    chooseBankFile(QFileDialog::AcceptSave, copy);
    QFile again(copy);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), kThree);
    QCOMPARE(lastWritten, QStringLiteral("Written: copy.qvbank (3 sentences)."));
}

void BankMenuTest::exerciseDrawsFromTheBankInUse()
{
    QVERIFY(window->openBank(write(QStringLiteral("three.qvbank"), kThree)));
    // Two windows are answered in turn: the dialog that asks for the sheet's name, then the
    // message that tells the count.
    modals->expect([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        quorvel::fixtures::fileNameEdit(dialog)->setText(
            folder->filePath(QStringLiteral("Sheet.txt")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The test's twenty questions are more than the bank holds: the sheet has three.
    QString written;
    modals->expect(quorvel::fixtures::pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasEx)->trigger();
    QVERIFY2(written.endsWith(QStringLiteral(" (3 questions).")), qPrintable(written));
    // The answers go to a second file beside the sheet, named after it: "Sheet.txt" gives "Sheet
    // (Answers).txt".
    QFile answers(folder->filePath(QStringLiteral("Sheet (Answers).txt")));
    QVERIFY(answers.open(QIODevice::ReadOnly));
    const auto text = answers.readAll();
    QCOMPARE(text.count("\r\n\r\n"), 3);
    // Checks the sentences in no fixed order. "[by] train" comes out as "By train.", with a
    // capital and a full stop, and {city} as Rome.
    for (const char* sentence : {"We met in Rome.", "We left on Monday.", "By train."})
        QVERIFY2(text.contains(sentence), sentence);
}

void BankMenuTest::banksOpenedBeforeAreOfferedAfterARestart()
{
    // The other tests opened banks too: a first start has none.
    closeWindow();
    // Emptied between the two windows, so that the new one starts from an empty list.
    quorvel::ui::save(quorvel::ui::settings::recentBanks, {});
    openWindow(99u);
    QVERIFY(recentEntries().isEmpty());
    // The window's own folder goes with it; these files stay for its restart.
    QTemporaryDir banks;
    QStringList paths;
    for (int k = 1; k <= 6; ++k) {
        paths << banks.filePath(QStringLiteral("bank%1.qvbank").arg(k));
        QFile file(paths.back());
        // The QFile closes at the end of each round, so the bytes are on disk before the banks are
        // opened.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kThree) == kThree.size());
    }
    for (const auto& path : paths)
        QVERIFY(window->openBank(path));
    // The one in use has its own entry; the four before it follow, latest first.
    const auto names = [this] {
        QStringList texts;
        for (const auto* entry : recentEntries())
            texts << entry->text();
        return texts;
    };
    // Six were opened: bank6 is in use and bank1 has dropped out, so five are remembered, counting
    // the one in use.
    QCOMPARE(names(),
             (QStringList{"bank5.qvbank", "bank4.qvbank", "bank3.qvbank", "bank2.qvbank"}));

    closeWindow();
    openWindow(99u);
    QVERIFY(onBuiltIn());
    // The restarted window uses the built-in bank, so all five remembered files are listed, bank6
    // included.
    QCOMPARE(names(), (QStringList{"bank6.qvbank", "bank5.qvbank", "bank4.qvbank", "bank3.qvbank",
                                   "bank2.qvbank"}));
    QCOMPARE(recentEntries().constFirst()->toolTip(), QDir::toNativeSeparators(paths[5]));
    // Index 2 of 6, 5, 4, 3, 2 is bank4, which then leaves the list for its own entry.
    recentEntries()[2]->trigger();
    // Runs whatever the trigger left in the event queue before the state is read.
    QCoreApplication::processEvents();
    QCOMPARE(window->drill().bank().templates.size(), 3u);
    QVERIFY(action(Command::TestLoadedBank)->isChecked());
    QCOMPARE(names(),
             (QStringList{"bank6.qvbank", "bank5.qvbank", "bank3.qvbank", "bank2.qvbank"}));

    // A file gone from its folder is told once and offered no more.
    QVERIFY(QFile::remove(paths[4]));
    modals->expect([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->accept();
    });
    // Index 1 of 6, 5, 3, 2 is bank5, the file just removed.
    recentEntries()[1]->trigger();
    QCoreApplication::processEvents();
    // Proves that the message did appear: an unused answer would still be pending.
    QCOMPARE(modals->pending(), 0);
    // bank4 is still missing from the list because the failed opening left it in use.
    QCOMPARE(names(), (QStringList{"bank6.qvbank", "bank3.qvbank", "bank2.qvbank"}));
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(BankMenuTest)

#include "bank_menu_test.moc"
