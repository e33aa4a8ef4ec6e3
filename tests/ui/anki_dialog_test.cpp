// Extras > Export flashcards for Anki through the real window: the choice between the
// learner's mistakes and the bank's sentences, the file, and what lands in it.
#include "ui/dialogs/anki_export_dialog.h"
#include "ui/main/tf_prepositions.h"

#include "bank/bank.h"
#include "history/history_store.h"
#include "tests/support/anki_deck_file.h"
#include "tests/support/files.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using quorvel::fixtures::Collection;
using quorvel::fixtures::Command;
using quorvel::fixtures::Menu;
using quorvel::fixtures::ModalWatch;
using quorvel::fixtures::pressOnMessage;

using quorvel::fixtures::exportParts;

namespace {

// Chooses mistakes or the bank, names the file and presses OK; `seen` gets the labels.
ModalWatch::Handler fillDialog(bool mistakes, const QString& path, QStringList* seen = nullptr)
{
    // Captured by value, because fillDialog has returned before the dialog opens. Of `seen` only
    // the pointer is copied, so the caller's list must live until the modal is done.
    return [=](QWidget* modal) {
        // Any other modal gives null here. QVERIFY then records the failure and leaves this
        // handler alone, not the test that registered it.
        auto* dialog = qobject_cast<AnkiExportDialog*>(modal);
        QVERIFY(dialog);
        // Read before a choice is made. The mistakes label goes in at index 0 and the bank label
        // at index 1, which is how the tests look them up.
        if (seen) {
            *seen << exportParts(dialog).mistakesLabel()->text()
                  << exportParts(dialog).bankLabel()->text();
        }
        auto* choice =
            mistakes ? exportParts(dialog).mistakesChoice() : exportParts(dialog).bankChoice();
        // setChecked also works on a disabled radio button, so without this check a choice the
        // learner could not make would pass unnoticed.
        QVERIFY(choice->isEnabled());
        choice->setChecked(true);
        exportParts(dialog).file()->setText(path);
        // Pressed last, after the path is set: click() does nothing on a disabled button, and OK
        // is disabled while the file name is blank.
        exportParts(dialog).ok()->click();
    };
}

// A wrongly answered question on one template of the built-in bank. Question, answer and typed
// text are the same for any index, so two of these differ in position, template and time but give
// notes that read alike.
quorvel::drill::CountedQuestion missed(int position, int index)
{
    quorvel::drill::CountedQuestion question;
    question.position = position;
    question.templateIndex = index;
    // The index must lie within the built-in bank, since nothing checks it here.
    question.templateText = std::string(quorvel::bank::sentenceBank().templates[index]);
    question.question = "It lies ___ the box.";
    question.answer = "It lies in the box.";
    question.typed = "It lies on the box.";
    question.outcome = quorvel::drill::Outcome::False;
    // Later positions get later times: position 1 gives 1'800'000'001, one past the start that
    // writesTheLearnersMistakes hands to testStarted.
    question.countedUtc = 1'800'000'000 + position;
    return question;
}

}  // namespace

// Most tests register handlers with `modals` first and then trigger the menu command, because the
// command does not return until its dialogs are answered. QObject has to stay the first base, as
// moc requires.
class AnkiDialogTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersOnlyTheBankToARecordWithoutMistakes();
    void chooseOpensASaveDialogForDecks();
    void writesTheBanksSentencesAsADeck();
    void writesTheLearnersMistakes();
    void anUntitledBankGivesItsFileNameToTheDeck();
    void asksBeforeReplacingAndReportsAFileThatCannotBeWritten();
    void givesTheRequestOfTheDeckChosen();
    void remembersSoundAndPassesItInTheRequest();

private:
    // Called by the tests and not by init, so that writesTheLearnersMistakes can fill the record
    // before the window opens it, and the tests of the bare dialog can do without a window.
    void openWindow() { showWindow(5u, recordPath); }
    // The notes of the deck at path: Extra field, one a row, in the deck's order.
    QStringList extrasOf(const QString& path);

    QString recordPath;
};

void AnkiDialogTest::initTestCase()
{
    prepareProcess();
}

void AnkiDialogTest::init()
{
    prepareTest();
    // The same path serves the window and the store that writesTheLearnersMistakes fills, which is
    // how the mistakes reach the window.
    recordPath = folder->filePath(QStringLiteral("Quorvel/history.sqlite"));
}

void AnkiDialogTest::cleanup()
{
    // Qt Test runs this after each test, failed ones included, and also after those that opened no
    // window.
    closeWindow();
}

QStringList AnkiDialogTest::extrasOf(const QString& path)
{
    const auto collectionPath = folder->filePath(QStringLiteral("read.anki2"));
    // The name is the same for each call, so a collection left by an earlier call has to go before
    // the next is written.
    QFile::remove(collectionPath);
    // QVERIFY cannot be used in a function that returns a value. The marker makes the caller's
    // comparison fail with a text that says why.
    if (!quorvel::fixtures::writeCollection(quorvel::fixtures::fileBytes(path), collectionPath))
        return {QStringLiteral("<no collection>")};
    Collection collection(collectionPath);
    QStringList extras;
    // A card's due number gives the deck's order, and the join yields one row a card. The fields
    // of a note are joined by the character 0x1f, so section 1 is the second field.
    for (const auto& row : collection.rows(QStringLiteral(
             "SELECT n.flds FROM notes n JOIN cards c ON c.nid = n.id ORDER BY c.due")))
        extras << row[0].toString().section(u'\x1f', 1);
    return extras;
}

void AnkiDialogTest::offersOnlyTheBankToARecordWithoutMistakes()
{
    openWindow();
    QStringList entries;
    for (const auto* action : menu(Menu::Extras)->actions())
        entries << action->text();
    // The ampersand marks the accelerator and is part of the action's text, so it has to be in the
    // expected string.
    QVERIFY2(entries.contains(QStringLiteral("Export flashcards for &Anki...")),
             qPrintable(entries.join(u'|')));

    // Zero mistakes and 359 sentences are passed in directly. The dialog is not executed, so no
    // modal handler is needed.
    AnkiExportDialog dialog(folder->path(), 0, 359, window.get());
    QVERIFY(!exportParts(&dialog).mistakesChoice()->isEnabled());
    QVERIFY(exportParts(&dialog).bankChoice()->isChecked());
    QVERIFY(!dialog.mistakesChosen());
    QCOMPARE(exportParts(&dialog).mistakesLabel()->text(),
             QStringLiteral("The record holds no mistakes yet."));
    QCOMPARE(exportParts(&dialog).file()->text(),
             QDir::toNativeSeparators(
                 QDir(folder->path()).filePath(QStringLiteral("Quorvel flashcards.apkg"))));
    auto* ok = exportParts(&dialog).ok();
    QVERIFY(ok->isEnabled());
    // A name of blanks alone counts as no name.
    exportParts(&dialog).file()->setText(QStringLiteral(" "));
    QVERIFY(!ok->isEnabled());

    // With 3 mistakes the default moves from the bank to the mistakes, without any click.
    AnkiExportDialog withMistakes(folder->path(), 3, 359, window.get());
    QVERIFY(withMistakes.mistakesChosen());
    QVERIFY(exportParts(&withMistakes).mistakesLabel()->text().contains(u'3'));
}

void AnkiDialogTest::chooseOpensASaveDialogForDecks()
{
    openWindow();
    const auto chosen = folder->filePath(QStringLiteral("Class 4b"));
    // Three handlers for three turns: the export dialog, the save dialog it opens, and the export
    // dialog once more when the save dialog has closed.
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<AnkiExportDialog*>(modal));
        // Queued, so the save dialog runs after this handler returns.
        QMetaObject::invokeMethod(exportParts(modal).choose(), "click", Qt::QueuedConnection);
    });
    QString filter;
    modals->expect([&filter, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgAnkiExport"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        filter = dialog->selectedNameFilter();
        quorvel::fixtures::fileNameEdit(dialog)->setText(chosen);
        // QFileDialog declares accept() protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString shown;
    modals->expect([&shown](QWidget* modal) {
        shown = exportParts(modal).file()->text();
        // Ends the exec() below without exporting anything.
        qobject_cast<QDialog*>(modal)->reject();
    });
    AnkiExportDialog dialog(folder->path(), 0, 359, window.get());
    // Blocks until the last handler rejects the dialog, so `filter` and `shown`, captured by
    // reference, are filled in when it returns.
    dialog.exec();
    QCOMPARE(filter, QStringLiteral("Anki deck (*.apkg)"));
    // A name typed without the extension gets it.
    QCOMPARE(shown, QDir::toNativeSeparators(chosen + QStringLiteral(".apkg")));
}

void AnkiDialogTest::writesTheBanksSentencesAsADeck()
{
    openWindow();
    const auto path = folder->filePath(QStringLiteral("Bank.apkg"));
    QStringList seen;
    QString written;
    modals->expect(fillDialog(false, path, &seen));
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasAnki)->trigger();
    // value() gives an empty string when the handler stored nothing, so a dialog that did not come
    // fails the comparison instead of reading past the list.
    QCOMPARE(seen.value(1), QStringLiteral("Every sentence of the bank once: 359 cards."));
    QCOMPARE(written, QStringLiteral("Written: Bank.apkg (359 cards)."));
    const auto extras = extrasOf(path);
    QCOMPARE(extras.size(), 359);
    // As many different texts as cards means that no sentence came twice.
    QCOMPARE(QSet<QString>(extras.begin(), extras.end()).size(), 359);
    // The folder of the written deck has become the window's exercise folder.
    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
}

void AnkiDialogTest::anUntitledBankGivesItsFileNameToTheDeck()
{
    openWindow();
    const auto bank = folder->filePath(QStringLiteral("school-trip.qvbank"));
    // The bank has no title line, so the deck's name has to come from the file name. Its two
    // sentences give the two cards expected below.
    QVERIFY(quorvel::fixtures::writeFile(bank,
                                         "Quorvel sentence bank 1\nWe met [at] the station.\n"
                                         "She lives [in] Rome.\n"));
    QVERIFY(window->openBank(bank));
    const auto path = folder->filePath(QStringLiteral("Trip.apkg"));
    QString written;
    modals->expect(fillDialog(false, path, nullptr));
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasAnki)->trigger();
    QCOMPARE(written, QStringLiteral("Written: Trip.apkg (2 cards)."));
    const auto collectionPath = folder->filePath(QStringLiteral("trip.anki2"));
    QVERIFY(quorvel::fixtures::writeCollection(quorvel::fixtures::fileBytes(path), collectionPath));
    const auto rows = Collection(collectionPath).rows(QStringLiteral("SELECT decks FROM col"));
    // Guards the front() calls below, which need at least one row.
    QCOMPARE(rows.size(), std::size_t(1));
    const auto decks = rows.front().front();
    // As `quorvel export --format anki --bank school-trip.qvbank` names it.
    QVERIFY2(decks.toString().contains(QStringLiteral("\"Quorvel::school-trip\"")),
             qPrintable(decks.toString()));
}

void AnkiDialogTest::writesTheLearnersMistakes()
{
    {
        // The inner block destroys the store before the window opens the same record.
        quorvel::history::HistoryStore store(recordPath);
        QCOMPARE(store.open(), std::nullopt);
        store.testStarted({1'800'000'000, quorvel::drill::TestKind::Test, 20, 1,
                           quorvel::drill::kBuiltInBankName});
        // Templates 7 and 8 are different sentences of the bank, hence two cards although the
        // texts from missed() are equal.
        store.questionCounted(missed(1, 7));
        store.questionCounted(missed(2, 8));
    }
    openWindow();
    const auto path = folder->filePath(QStringLiteral("Mistakes.apkg"));
    QStringList seen;
    QString written;
    modals->expect(fillDialog(true, path, &seen));
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasAnki)->trigger();
    QCOMPARE(written, QStringLiteral("Written: Mistakes.apkg (2 cards)."));
    QVERIFY2(seen.value(0).startsWith(QStringLiteral("Sentences not learned yet: 2.")),
             qPrintable(seen.value(0)));
    // Right answer, line break, then what was typed. Both notes read the same, so this comparison
    // says nothing about their order.
    const QString note = QStringLiteral("It lies in the box.<br>You wrote: It lies on the box.");
    QCOMPARE(extrasOf(path), QStringList({note, note}));
}

void AnkiDialogTest::asksBeforeReplacingAndReportsAFileThatCannotBeWritten()
{
    openWindow();
    const auto path = folder->filePath(QStringLiteral("Old.apkg"));
    // The content need not be a real deck: it is there to be compared byte for byte after the
    // answer No.
    QVERIFY(quorvel::fixtures::writeFile(path, "an older deck"));
    QString asked;
    modals->expect(fillDialog(false, path));
    modals->expect(pressOnMessage(&asked, QMessageBox::No));
    action(Command::ExtrasAnki)->trigger();
    QVERIFY(asked.contains(QStringLiteral("Old.apkg")));
    QCOMPARE(quorvel::fixtures::fileBytes(path), QByteArray("an older deck"));

    // A folder under the deck's name cannot be written as a file. The next message is then the
    // error, with no question about replacing before it.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Taken.apkg")));
    const auto taken = folder->filePath(QStringLiteral("Taken.apkg"));
    QString error;
    modals->expect(fillDialog(false, taken));
    modals->expect(pressOnMessage(&error, QMessageBox::Ok));
    action(Command::ExtrasAnki)->trigger();
    QVERIFY2(error.contains(QDir::toNativeSeparators(taken)), qPrintable(error));
    QVERIFY(QFileInfo(taken).isDir());
}

void AnkiDialogTest::givesTheRequestOfTheDeckChosen()
{
    // With 4 mistakes the dialog starts on the mistakes, so the first request is read without
    // making a choice.
    AnkiExportDialog dialog(folder->path(), 4, 26);
    const auto file = folder->filePath(QStringLiteral("Trip.apkg"));
    exportParts(&dialog).file()->setText(file);
    using quorvel::session::BankDeckRequest;
    using quorvel::session::MistakesDeckRequest;
    const auto mistakes = dialog.request();
    // Checked first because std::get throws when the variant holds the other kind of request.
    QVERIFY(std::holds_alternative<MistakesDeckRequest>(mistakes));
    QCOMPARE(QString::fromStdString(std::get<MistakesDeckRequest>(mistakes).path),
             QDir::toNativeSeparators(file));
    // The same dialog is asked again: request() follows the widgets as they stand at the call.
    exportParts(&dialog).bankChoice()->setChecked(true);
    const auto bank = dialog.request();
    QVERIFY(std::holds_alternative<BankDeckRequest>(bank));
    // Every sentence of the bank once.
    QCOMPARE(std::get<BankDeckRequest>(bank).sentences, 26);
}

void AnkiDialogTest::remembersSoundAndPassesItInTheRequest()
{
    using quorvel::session::BankDeckRequest;
    using quorvel::session::MistakesDeckRequest;
    const auto file = folder->filePath(QStringLiteral("Trip.apkg"));
    {
        // Three dialogs in turn: the first accepts with sound on, the second switches it off and
        // is cancelled, the third must still show it on.
        AnkiExportDialog first(folder->path(), 4, 26);
        QVERIFY(!exportParts(&first).sound()->isChecked());
        QVERIFY(!std::get<MistakesDeckRequest>(first.request()).sound);
        exportParts(&first).sound()->setChecked(true);
        exportParts(&first).file()->setText(file);
        QVERIFY(std::get<MistakesDeckRequest>(first.request()).sound);
        exportParts(&first).bankChoice()->setChecked(true);
        QVERIFY(std::get<BankDeckRequest>(first.request()).sound);
        // Accepting stores the sound for later dialogs. The bank is chosen at this moment, which
        // matters for the next dialog.
        exportParts(&first).ok()->click();
    }
    AnkiExportDialog again(folder->path(), 4, 26);
    QVERIFY(exportParts(&again).sound()->isChecked());
    exportParts(&again).sound()->setChecked(false);
    // No choice is made in this dialog, and its 4 mistakes would make the mistakes the default.
    // That std::get finds a bank request shows that the accepted choice of deck is remembered too.
    QVERIFY(!std::get<BankDeckRequest>(again.request()).sound);
    // Cancelled: the sound stays as last accepted.
    again.reject();
    AnkiExportDialog third(folder->path(), 4, 26);
    QVERIFY(exportParts(&third).sound()->isChecked());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(AnkiDialogTest)
#include "anki_dialog_test.moc"
