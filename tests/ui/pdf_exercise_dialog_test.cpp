/*
 * Checks the dialog that asks for an exercise sheet, and the PDF files and print jobs that come of
 * it. Some tests build PdfExerciseDialog themselves and read its fields and requests; others
 * trigger the Extras entries and go through the whole chain of dialogs. For these, one handler per
 * dialog is queued on modals in the order the dialogs will appear, before trigger(), which returns
 * after the last of them has closed. What was written is then read back with Poppler's tools and
 * compared with the choices made.
 */
#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/main/tf_prepositions.h"

#include "tests/support/files.h"
#include "tests/support/pdf_text.h"
#include "tests/support/topic_bank.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/find_child.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/extras_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <utility>

using quorvel::fixtures::childOf;
using quorvel::fixtures::Command;
using quorvel::fixtures::Menu;
using quorvel::fixtures::ModalWatch;

using quorvel::fixtures::exportParts;

namespace {

// The text of the whole document in one string, for counting what recurs from page to page;
// pdfPageTexts() serves where the page matters.
QString pdfText(const QString& path)
{
    return quorvel::fixtures::popplerOutput(QStringLiteral("pdftotext"), {}, path);
}

// Fills the PDF dialog and presses OK.
ModalWatch::Handler fillPdfDialog(int versions, int paper, const QString& path)
{
    // Captured by value, because the handler runs later, when the dialog is up and this function
    // has long returned.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        // A failed QVERIFY leaves just this handler and marks the test as failed. The dialog then
        // stays open until ModalWatch closes it, after about three seconds.
        QVERIFY(dialog);
        exportParts(dialog).versions()->setValue(versions);
        // Set by position in the list: 1 is Letter, as the tests below rely on.
        exportParts(dialog).paper()->setCurrentIndex(paper);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    };
}

// Reads the message that tells a PDF was written, and closes it with OK.
// Reads the message that tells a PDF was written, and the line under it.
ModalWatch::Handler readWritten(QString* seen, QString* under = nullptr)
{
    // The strings are written when the message appears, so they have to outlive the trigger() that
    // brings it up. seen is required, under may be null.
    return [seen, under](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *seen = box->text();
        // The informative text is where the seed of the sheets is shown.
        if (under) *under = box->informativeText();
        QStringList buttons;
        // The mnemonic sign is taken out and the names are sorted, because the order of buttons in
        // a message box depends on the platform's style.
        for (auto* button : box->buttons())
            buttons << button->text().remove(u'&');
        buttons.sort();
        QCOMPARE(buttons, QStringList({"OK", "Open", "Show in folder"}));
        box->button(QMessageBox::Ok)->click();
    };
}

// Stricter than the fixtures' helper of the same name, which returns quietly when the dialog is no
// message box: here that fails the test. The using declarations above leave the other one out, so
// the plain name means this one.
ModalWatch::Handler pressOnMessage(QString* seen, QMessageBox::StandardButton button)
{
    return [seen, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *seen = box->text();
        box->button(button)->click();
    };
}

}  // namespace

// Each test gets a window of its own from init() and writes into the fixture's folder. Methods
// ending in _data fill the rows for the test of the same name, which Qt Test then runs once per
// row, with init() and cleanup() around each run.
class PdfExerciseDialogTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithOneVersionInTheExerciseFolder_data();
    void startsWithOneVersionInTheExerciseFolder();
    void chooseOpensASaveDialogInTheFolder();
    void writesTheClassSetAndLeavesTheTestAlone();
    void theChoicesReachThePdf();
    void asksBeforeReplacing();
    void reportsAFileThatCannotBeCreated();
    void printsThroughThePrintDialog();
    void withoutAPrinterOffersThePdf();
    void givesTheRequestOfItsFields();
    void sheetFieldsReachTheRequest_data();
    void sheetFieldsReachTheRequest();
    void theTeachersShapeReachesThePdf();
    void topicsNarrowTheSheetsAndTheirCount();
    void theTopicsAndTheRulesReachThePdf();

private:
};

void PdfExerciseDialogTest::initTestCase()
{
    prepareProcess();
}

void PdfExerciseDialogTest::init()
{
    openWindow(99u);
}

void PdfExerciseDialogTest::cleanup()
{
    closeWindow();
    // The default locale belongs to the whole process. Without this, the locale set by the paper
    // test would choose the paper for the tests after it.
    QLocale::setDefault(QLocale::c());
}

void PdfExerciseDialogTest::startsWithOneVersionInTheExerciseFolder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    // The paper follows the country, not the language: en_US and en_GB share their language but
    // expect Letter and A4.
    QTest::newRow("US letter") << "en_US"
                               << "Letter";
    QTest::newRow("German A4") << "de_DE"
                               << "A4";
    QTest::newRow("British A4") << "en_GB"
                                << "A4";
}

void PdfExerciseDialogTest::startsWithOneVersionInTheExerciseFolder()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    // Has to be set before the dialog is built, since the paper is already chosen when the
    // constructor returns.
    QLocale::setDefault(QLocale(locale));
    // The last two numbers are the length to propose and the number of sentences in the bank,
    // which becomes the upper limit.
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 37, 359);
    auto* versions = exportParts(&dialog).versions();
    QCOMPARE(versions->value(), 1);
    QCOMPARE(versions->minimum(), 1);
    QCOMPARE(versions->maximum(), 100);
    // The test's length, within the bank's.
    auto* sentences = exportParts(&dialog).sentences();
    QCOMPARE(sentences->value(), 37);
    QCOMPARE(sentences->minimum(), 1);
    QCOMPARE(sentences->maximum(), 359);
    QCOMPARE(exportParts(&dialog).paper()->currentText(), paper);
    auto* file = exportParts(&dialog).file();
    // Written as the system writes paths: backslashes on Windows.
    QCOMPARE(file->text(), QDir::toNativeSeparators(
                               QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf"))));
    QCOMPARE(exportParts(&dialog).contents()->currentText(), QStringLiteral("Questions and keys"));
    auto* key = exportParts(&dialog).key();
    QCOMPARE(key->currentText(), QStringLiteral("Complete sentences"));
    QVERIFY(!exportParts(&dialog).duplex()->isChecked());
    QVERIFY(!exportParts(&dialog).wordBox()->isChecked());
    // The sheets' own type and the bank's heading until the teacher changes them.
    auto* typeSize = exportParts(&dialog).typeSize();
    QCOMPARE(typeSize->value(), 11);
    QCOMPARE(typeSize->minimum(), quorvel::exercise::kMinFontPt);
    QCOMPARE(typeSize->maximum(), quorvel::exercise::kMaxFontPt);
    QCOMPARE(exportParts(&dialog).room()->currentText(), QStringLiteral("Normal"));
    QCOMPARE(exportParts(&dialog).font()->currentFont().family(),
             quorvel::exercise::SheetType().family);
    for (auto* edit : {exportParts(&dialog).heading(), exportParts(&dialog).instructions(),
                       exportParts(&dialog).school()})
        QCOMPARE(edit->text(), QString());
    // The same defaults once more as the program will use them, not as the combo boxes word them.
    const auto layout = dialog.layout();
    QVERIFY(layout.parts == quorvel::exercise::SheetParts::Both);
    QVERIFY(layout.key == quorvel::exercise::KeyStyle::Sentences);
    // Questions alone have no key to lay out.
    exportParts(&dialog).contents()->setCurrentIndex(1);
    QVERIFY(!key->isEnabled());

    auto* ok = exportParts(&dialog).ok();
    QVERIFY(ok->isEnabled());
    // Blanks alone do not count as a file name, so OK has to go grey as it would for an empty
    // field.
    file->setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());

    // Object names with the names a screen reader gets. The fields have to be found by the first
    // and announced by the second.
    const std::pair<const char*, const char*> names[] = {{"sbVersions", "Versions"},
                                                         {"sbSentences", "Sentences"},
                                                         {"cbPaper", "Paper"},
                                                         {"cbParts", "Contents"},
                                                         {"cbKey", "Keys"},
                                                         {"edFile", "File"},
                                                         {"btChoose", "Choose file"},
                                                         {"edHeading", "Heading"},
                                                         {"edInstructions", "Instructions"},
                                                         {"edSchool", "School or class"},
                                                         {"sbTypeSize", "Type size"},
                                                         {"cbRoom", "Room for writing"},
                                                         {"cbFont", "Font"}};
    for (const auto& [name, text] : names) {
        auto* widget = childOf<QWidget>(&dialog, name);
        QCOMPARE(widget->accessibleName(), text);
        // Tests the Tab bit alone, as the policies of these widgets may differ in the others, such
        // as the one for clicks.
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
    }
    // A small bank bounds the length.
    PdfExerciseDialog small(PdfExerciseDialog::Output::Pdf, folder->path(), 7, 7);
    // The proposed length equals the bank's here, so value and limit meet at 7.
    QCOMPARE(exportParts(&small).sentences()->maximum(), 7);
    QCOMPARE(exportParts(&small).sentences()->value(), 7);
}

void PdfExerciseDialogTest::chooseOpensASaveDialogInTheFolder()
{
    const auto chosen = folder->filePath(QStringLiteral("Class 4b.pdf"));
    QString opened;
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<PdfExerciseDialog*>(modal));
        // Queued, so the save dialog runs after this handler returns.
        QMetaObject::invokeMethod(exportParts(modal).choose(), "click", Qt::QueuedConnection);
    });
    // Runs while the exercise dialog is still open underneath: the save dialog is now the active
    // modal window, so it takes the second handler.
    modals->expect([&opened, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgPdfExercise"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("PDF file (*.pdf)"));
        opened = dialog->directory().absolutePath();
        quorvel::fixtures::fileNameEdit(dialog)->setText(chosen);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString shown;
    // ModalWatch remembers just the dialog it handled last. Once the save dialog is gone, the
    // exercise dialog counts as new again and gets this third handler, which sees the path that
    // was taken over.
    modals->expect([&shown](QWidget* modal) {
        shown = exportParts(modal).file()->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 20, 359, window.get());
    // Returns after all three handlers have run; the last one rejects the dialog.
    dialog.exec();
    QCOMPARE(opened, QDir(folder->path()).absolutePath());
    QCOMPARE(shown, QDir::toNativeSeparators(chosen));
}

void PdfExerciseDialogTest::writesTheClassSetAndLeavesTheTestAlone()
{
#ifdef Q_OS_WIN
    QSKIP(quorvel::fixtures::kPopplerUnderWine);
#endif
    QStringList extras;
    // The & signs mark mnemonics and are removed, so the comparison does not depend on which
    // letter is underlined.
    for (const auto* action : menu(Menu::Extras)->actions())
        extras << action->text().remove(u'&');
    QCOMPARE(extras.mid(0, 3), QStringList({"Create exercise file...", "Create PDF exercise...",
                                            "Print exercise..."}));
    // A question is left open on purpose, so that there is a running test which the export could
    // disturb.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // The state to compare with after the export: the current answer and the sentences already
    // used must come out the same.
    const auto before = window->drill().fields();
    const auto path = folder->filePath(QStringLiteral("Class.pdf"));
    QString written;
    QString seed;
    // Three versions on Letter paper. The message about the written file follows as the second
    // dialog.
    modals->expect(fillPdfDialog(3, 1, path));
    modals->expect(readWritten(&written, &seed));
    action(Command::ExtrasPdf)->trigger();

    // Counted in the file itself, so the number in the message is checked against what was really
    // written.
    const auto pages = quorvel::fixtures::pdfPageTexts(path).size();
    QCOMPARE(written, QStringLiteral("Written: Class.pdf (%1 pages).").arg(pages));
    // The message names the seed the key pages print, to make a lost key anew.
    QVERIFY2(QRegularExpression(QStringLiteral("^Seed \\d+$")).match(seed).hasMatch(),
             qPrintable(seed));
    const auto text = pdfText(path);
    // The line from the message is looked for whole, so the word Seed and its number have to stand
    // in the PDF just as shown.
    QVERIFY2(text.contains(seed), qPrintable(seed));
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(text.count(QStringLiteral("Version %1 of 3").arg(k)), 2);
    // One key for each of the three versions. Together with the two mentions per version above,
    // this gives a question sheet and a key for each.
    QCOMPARE(text.count(QStringLiteral("Answer key")), 3);
    // Every page is headed with the title.
    QCOMPARE(text.count(QStringLiteral("English Grammar: Prepositions.")),
             quorvel::fixtures::pdfPageTexts(path).size());
    // Sizes are in points of 1/72 inch, so Letter's 8.5 inches are 8.5 * 72 = 612; rounding allows
    // for fractions in the file.
    const auto boxes = quorvel::fixtures::pdfBoxes(path);
    QVERIFY(!boxes.pageSizes.empty());
    QCOMPARE(qRound(boxes.pageSizes[0].first), 612);  // Letter, as chosen
    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
    QCOMPARE(window->drill().fields().CurrentAnswer, before.CurrentAnswer);
    QCOMPARE(window->drill().fields().SentenceUsed, before.SentenceUsed);

    // A second export, cancelled at once, just to see which file it proposes: the folder is kept,
    // while the name goes back to Exercise.pdf.
    QString proposed;
    modals->expect([&proposed](QWidget* modal) {
        proposed = exportParts(modal).file()->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::ExtrasPdf)->trigger();
    // The next dialog proposes the folder the last sheet went to.
    QCOMPARE(proposed, QDir::toNativeSeparators(
                           QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf"))));
}

void PdfExerciseDialogTest::theChoicesReachThePdf()
{
#ifdef Q_OS_WIN
    QSKIP(quorvel::fixtures::kPopplerUnderWine);
#endif
    const auto path = folder->filePath(QStringLiteral("Choice.pdf"));
    modals->expect([path](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        exportParts(dialog).versions()->setValue(2);
        exportParts(dialog).sentences()->setValue(5);
        // Entry 1 is the questions without their keys, so no page with an answer key may turn up.
        exportParts(dialog).contents()->setCurrentIndex(1);
        exportParts(dialog).duplex()->setChecked(true);
        exportParts(dialog).wordBox()->setChecked(true);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    });
    QString written;
    modals->expect(readWritten(&written));
    // Taken before the export, because the dialog starts from this length and is then set to 5;
    // the drill's own length must not follow.
    const int testLength = window->drill().fields().TestQuestions;
    action(Command::ExtrasPdf)->trigger();

    // Two sheets of five, each from a front page; no key.
    QCOMPARE(written, QStringLiteral("Written: Choice.pdf (3 pages)."));
    const auto pages = quorvel::fixtures::pdfPageTexts(path);
    QCOMPARE(pages.size(), 3);
    // The blank back of the first sheet. With duplex on, the second version moves from page 2 to
    // page 3, which makes three pages of two sheets.
    QCOMPARE(pages[1].trimmed(), QString());
    for (const auto& page : {pages[0], pages[2]}) {
        // Runs of blanks and line ends become single spaces, so the numbers can be searched with a
        // space on both sides.
        const auto text = page.simplified();
        QVERIFY2(text.contains(QStringLiteral(" 5. ")), qPrintable(text));
        // Number 5 present and number 6 absent shows that the sheet stops at the five sentences
        // asked for.
        QVERIFY(!text.contains(QStringLiteral(" 6. ")));
        QVERIFY(!text.contains(QStringLiteral("Answer key")));
    }
    QCOMPARE(window->drill().fields().TestQuestions, testLength);
}

void PdfExerciseDialogTest::asksBeforeReplacing()
{
    const auto path = folder->filePath(QStringLiteral("Old.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Known contents, so that the file can be compared byte for byte after the answer No.
    old.write("an older sheet");
    old.close();

    QString asked;
    modals->expect(fillPdfDialog(1, 0, path));
    // The question comes after the dialog's OK. With No the export ends there, so no message about
    // a written file is expected.
    modals->expect(pressOnMessage(&asked, QMessageBox::No));
    action(Command::ExtrasPdf)->trigger();
    QVERIFY(asked.contains(QStringLiteral("Old.pdf")));
    QCOMPARE(quorvel::fixtures::fileBytes(path), QByteArray("an older sheet"));

    QString written;
    modals->expect(fillPdfDialog(1, 0, path));
    // The same path again, now with Yes: the question is followed by the message that the file was
    // written.
    modals->expect(pressOnMessage(&asked, QMessageBox::Yes));
    modals->expect(readWritten(&written));
    action(Command::ExtrasPdf)->trigger();
    // One version makes a page of questions and a page with its key.
    QCOMPARE(written, QStringLiteral("Written: Old.pdf (2 pages)."));
    QVERIFY(quorvel::fixtures::fileBytes(path).startsWith("%PDF"));
}

void PdfExerciseDialogTest::reportsAFileThatCannotBeCreated()
{
    // A folder takes the file's name, so creating the file fails whatever rights the user running
    // the test has.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Taken.pdf")));
    const auto path = folder->filePath(QStringLiteral("Taken.pdf"));
    QString error;
    modals->expect(fillPdfDialog(2, 0, path));
    // The first message after the dialog is already the error; a folder in the way brings no
    // question about replacing.
    modals->expect(pressOnMessage(&error, QMessageBox::Ok));
    action(Command::ExtrasPdf)->trigger();
    // Compared up to the colon. The reason that follows it is left open, as its wording may differ
    // between systems.
    QVERIFY2(
        error.startsWith(
            QStringLiteral("Unable to create file \"%1\": ").arg(QDir::toNativeSeparators(path))),
        qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
}

void PdfExerciseDialogTest::printsThroughThePrintDialog()
{
#ifdef Q_OS_WIN
    QSKIP(quorvel::fixtures::kPopplerUnderWine);
#endif
    QCOMPARE(action(Command::ExtrasPrint)->shortcut(), QKeySequence(QKeySequence::Print));
    // A printer is there, whatever this machine has.
    auto& check = ExtrasCommands::printerCheck();
    // The system's check is put aside and given back by the guard below, also when a failed
    // QVERIFY leaves the test early. The check is shared, so a later test would otherwise see this
    // one's answer.
    const auto systems = std::exchange(check, [](const auto&) { return true; });
    const auto restore = qScopeGuard([&check, systems] { check = systems; });
    // The sheet's choices first, then the printer's.
    const auto chooseSheet = [](int versions, bool duplex) {
        return [versions, duplex](QWidget* modal) {
            auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
            QVERIFY(dialog);
            // The same dialog class as for the PDF, built for the printer: it has another title
            // and hides file and paper, which the print dialog asks for.
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Print exercise"));
            QVERIFY(!exportParts(dialog).file()->isVisible());
            QVERIFY(!exportParts(dialog).paper()->isVisible());
            exportParts(dialog).versions()->setValue(versions);
            exportParts(dialog).duplex()->setChecked(duplex);
            exportParts(dialog).ok()->click();
        };
    };
    modals->expect(chooseSheet(1, false));
    // Cancelled in the print dialog, after the sheet was already chosen. The folder must still be
    // empty afterwards.
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<QPrintDialog*>(modal));
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::ExtrasPrint)->trigger();
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());

    // Without a printer the dialog prints to a PDF file.
    for (const bool duplex : {false, true}) {
        const auto path = folder->filePath(QStringLiteral("Printed-%1.pdf").arg(duplex));
        // The first pass prints one version, the second prints two with duplex. Two sheets and two
        // keys then start on pages 1, 3, 5 and 7, with blank backs between them, hence the seven
        // pages below.
        modals->expect(chooseSheet(duplex ? 2 : 1, duplex));
        modals->expect([path](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            // The file field belongs to Qt's own print dialog and is found by the object name it
            // has there; the check after it tells if that name is gone.
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(file);
            file->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        action(Command::ExtrasPrint)->trigger();
        const auto pages = quorvel::fixtures::pdfPageTexts(path);
        const auto text = pages.join(QString()).simplified();
        QVERIFY2(text.contains(QStringLiteral("English Grammar: Prepositions.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Answer key")));
        // Two versions are printed just in the duplex pass, so the flag also tells whether this
        // label is expected.
        QCOMPARE(text.contains(QStringLiteral("Version 2 of 2")), duplex);
        // Two sheets and two keys of a page each, each from a front page.
        if (duplex) QCOMPARE(pages.size(), 7);
    }
}

void PdfExerciseDialogTest::withoutAPrinterOffersThePdf()
{
    auto& check = ExtrasCommands::printerCheck();
    // The opposite answer to the other print tests: no printer, again whatever this machine has,
    // and again put back by the guard.
    const auto systems = std::exchange(check, [](const auto&) { return false; });
    const auto restore = qScopeGuard([&check, systems] { check = systems; });
    // Told at once, before any of the sheet's choices; cancelled, nothing follows.
    const auto told = [](bool makePdf) {
        return [makePdf](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QVERIFY(box->text().startsWith(QStringLiteral("No printer is installed")));
            if (!makePdf) return box->button(QMessageBox::Cancel)->click();
            // This button is no standard one, so it is found by its text, mnemonic sign included.
            for (auto* button : box->buttons()) {
                if (button->text() == QStringLiteral("Make a &PDF...")) button->click();
            }
        };
    };
    modals->expect(told(false));
    action(Command::ExtrasPrint)->trigger();
    // Nothing left in the queue means that the message did appear; an entry that did nothing would
    // leave its handler waiting.
    QCOMPARE(modals->pending(), 0);
    // The PDF instead: the PDF's own dialog, with its file field.
    modals->expect(told(true));
    // Built for a PDF although Print was triggered, which the visible file field shows.
    modals->expect([](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        QVERIFY(exportParts(dialog).file()->isVisible());
        dialog->reject();
    });
    action(Command::ExtrasPrint)->trigger();
    QCOMPARE(modals->pending(), 0);
}

void PdfExerciseDialogTest::givesTheRequestOfItsFields()
{
    using namespace quorvel::exercise;
    // Proposes 20 of a bank of 40. The values set below differ from the defaults, so a field that
    // did not reach the request would show.
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 20, 40);
    exportParts(&dialog).versions()->setValue(30);
    exportParts(&dialog).sentences()->setValue(12);
    exportParts(&dialog).paper()->setCurrentIndex(1);
    // Entry 2 is the keys alone; the key's style therefore stays open to choice, and its entry 1
    // is the compact one.
    exportParts(&dialog).contents()->setCurrentIndex(2);
    exportParts(&dialog).key()->setCurrentIndex(1);
    exportParts(&dialog).duplex()->setChecked(true);
    exportParts(&dialog).wordBox()->setChecked(true);
    const auto file = folder->filePath(QStringLiteral("Class.pdf"));
    exportParts(&dialog).file()->setText(file);
    const auto pdf = dialog.pdfRequest();
    QCOMPARE(pdf.versions, 30);
    QCOMPARE(pdf.sentences, 12);
    QVERIFY(pdf.paper == Paper::Letter);
    QVERIFY(pdf.layout.parts == SheetParts::Keys);
    QVERIFY(pdf.layout.key == KeyStyle::Compact);
    QVERIFY(pdf.layout.duplex);
    QVERIFY(pdf.layout.wordBox);
    // The path comes back in the system's own form, with backslashes on Windows.
    QCOMPARE(QString::fromStdString(pdf.path), QDir::toNativeSeparators(file));
    // The printer's request has the same sheets; paper and file are the printer's.
    const auto print = dialog.printRequest();
    QCOMPARE(print.versions, 30);
    QCOMPARE(print.sentences, 12);
    QVERIFY(print.layout.parts == SheetParts::Keys && print.layout.wordBox);
}

void PdfExerciseDialogTest::sheetFieldsReachTheRequest_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("school");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("family");
    // The title expected in the request; the columns before it are what is typed or chosen.
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << QString() << QString() << QString() << 11 << 0
                           << QStringLiteral("DejaVu Sans") << QString();
    // Nothing but blanks has to count as empty, so that the bank's title can still take the
    // heading's place.
    QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral(" ") << QStringLiteral("  ")
                           << 10 << 0 << QStringLiteral("DejaVu Sans") << QString();
    // Blanks around the heading are cut off, from " Friday test " to "Friday test", while those
    // between words stay.
    QTest::newRow("filled") << QStringLiteral(" Friday test ")
                            << QStringLiteral("Fill in the prepositions.")
                            << QStringLiteral("Hill School, class 4b") << 20 << 1
                            << QStringLiteral("DejaVu Serif") << QStringLiteral("Friday test");
}

void PdfExerciseDialogTest::sheetFieldsReachTheRequest()
{
    QFETCH(QString, heading);
    QFETCH(QString, instructions);
    QFETCH(QString, school);
    QFETCH(int, size);
    QFETCH(int, room);
    QFETCH(QString, family);
    QFETCH(QString, title);
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 20, 40);
    const auto parts = exportParts(&dialog);
    parts.heading()->setText(heading);
    parts.instructions()->setText(instructions);
    parts.school()->setText(school);
    parts.typeSize()->setValue(size);
    parts.room()->setCurrentIndex(room);
    parts.font()->setCurrentFont(QFont(family));
    // Checked before the requests: if the family is not installed, the test stops here and not at
    // a puzzling difference further down.
    QCOMPARE(parts.font()->currentFont().family(), family);
    const auto pdf = dialog.pdfRequest();
    const auto print = dialog.printRequest();
    // The request for the PDF and the one for the printer are built separately, so both are held
    // against the same expectations.
    for (const auto& [texts, layout] :
         {std::pair{pdf.texts, pdf.layout}, std::pair{print.texts, print.layout}}) {
        // An empty title is the caller's to fill with the bank's.
        QCOMPARE(texts.title, title);
        QCOMPARE(texts.instructions, instructions.trimmed());
        QCOMPARE(texts.school, school.trimmed());
        // A whole number of points is exact as a double, so comparing without a tolerance holds.
        QCOMPARE(layout.type.bodyPt, double(size));
        QCOMPARE(layout.type.family, family);
        QCOMPARE(layout.moreRoom, room == 1);
    }
}

void PdfExerciseDialogTest::theTeachersShapeReachesThePdf()
{
#ifdef Q_OS_WIN
    QSKIP(quorvel::fixtures::kPopplerUnderWine);
#endif
    const auto path = folder->filePath(QStringLiteral("Shaped.pdf"));
    QString placeholder;
    modals->expect([path, &placeholder](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        const auto parts = exportParts(dialog);
        // Read before the heading is typed in; it is compared after the dialog has closed.
        placeholder = parts.heading()->placeholderText();
        parts.sentences()->setValue(20);
        parts.contents()->setCurrentIndex(1);
        parts.heading()->setText(QStringLiteral("Friday test"));
        parts.instructions()->setText(QStringLiteral("Fill in the prepositions."));
        parts.school()->setText(QStringLiteral("Hill School, class 4b"));
        parts.typeSize()->setValue(14);
        parts.room()->setCurrentIndex(1);
        parts.font()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        parts.file()->setText(path);
        parts.ok()->click();
    });
    QString written;
    modals->expect(readWritten(&written));
    action(Command::ExtrasPdf)->trigger();

    // The empty field shows what heads the sheets without it.
    QCOMPARE(placeholder, QStringLiteral("English Grammar: Prepositions."));
    const auto pages = quorvel::fixtures::pdfPageTexts(path);
    // Guards the page lookups below and already expects the large type to need a second page.
    QVERIFY(pages.size() >= 2);
    QCOMPARE(written, QStringLiteral("Written: Shaped.pdf (%1 pages).").arg(pages.size()));
    // Empty lines are dropped, so the positions below count printed lines: the school, the heading
    // with more after it, a line that is not checked here, then the instructions.
    const auto lines = pages.constFirst().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines[0].trimmed(), QStringLiteral("Hill School, class 4b"));
    // The blank at the end of the search text requires something more on the same line after the
    // heading.
    QVERIFY2(lines[1].trimmed().startsWith(QStringLiteral("Friday test ")), qPrintable(lines[1]));
    QCOMPARE(lines[3].trimmed(), QStringLiteral("Fill in the prepositions."));
    // Twenty sentences in 14 points with room to write take more than a page.
    QVERIFY(!pages[0].contains(QStringLiteral(" 20. ")));
    for (const auto& page : pages) {
        QVERIFY2(page.contains(QStringLiteral("Friday test ")), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("English Grammar")));
    }
    // pdffonts lists the fonts a PDF uses. The chosen family must be there and the default one
    // nowhere, so no part of the sheet is left in the old type.
    const auto fonts = quorvel::fixtures::popplerOutput(QStringLiteral("pdffonts"), {}, path);
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSerif ")), qPrintable(fonts));
    QVERIFY2(!fonts.contains(QStringLiteral("DejaVuSans")), qPrintable(fonts));
}

void PdfExerciseDialogTest::topicsNarrowTheSheetsAndTheirCount()
{
    using quorvel::bank::Topic;
    using quorvel::bank::TopicSet;
    using quorvel::exercise::KeyStyle;
    // 3 of time, 2 of place, 1 of both, 4 of movement.
    const auto annotated = quorvel::fixtures::topicBank(3, 2, 1, 4);
    // A bank with a sentence but no topic or rule notes, for the cases where the dialog has to do
    // without them.
    const auto plain = quorvel::bank::parseBank("Quorvel sentence bank 1\nOne [in] May\n");
    QVERIFY(plain.bank);
    for (const auto output : {PdfExerciseDialog::Output::Pdf, PdfExerciseDialog::Output::Printer}) {
        // Until a bank is offered, and for one without notes, the topics are greyed, all
        // ticked, and no key with rules is offered.
        PdfExerciseDialog bare(output, folder->path(), 20, 10);
        QVERIFY(!exportParts(&bare).topics()->isEnabled());
        QCOMPARE(exportParts(&bare).key()->count(), 2);
        bare.offerTopics(plain.bank->view());
        QVERIFY(!exportParts(&bare).topics()->isEnabled());
        QCOMPARE(exportParts(&bare).key()->count(), 2);
        QVERIFY(bare.pdfRequest().topics.isAll());

        // Length 20 is proposed for a bank of 10, so the count starts at the limit of 10. All
        // topics must be ticked here in the second pass as well, though the first pass has by then
        // saved its choice for the other output.
        PdfExerciseDialog dialog(output, folder->path(), 20, 10);
        dialog.offerTopics(annotated.view());
        const auto parts = exportParts(&dialog);
        QVERIFY(parts.topics()->isEnabled());
        QCOMPARE(parts.sentences()->maximum(), 10);
        QVERIFY(dialog.pdfRequest().topics.isAll());
        // Topics without a sentence in the bank cannot be ticked.
        for (const int none : {3, 4, 5})
            QVERIFY(!parts.topic(none)->flags().testFlag(Qt::ItemIsEnabled));
        // Each unticked topic takes its sentences out of the count's range.
        parts.topic(2)->setCheckState(Qt::Unchecked);
        // The four sentences of movement go: 10 - 4 = 6.
        QCOMPARE(parts.sentences()->maximum(), 6);
        QVERIFY2(parts.sentences()->toolTip().contains(QStringLiteral("6")),
                 qPrintable(parts.sentences()->toolTip()));
        parts.topic(1)->setCheckState(Qt::Unchecked);
        // Place takes out its two sentences, but the one of both time and place stays because time
        // is still ticked: 3 + 1 = 4.
        QCOMPARE(parts.sentences()->maximum(), 4);
        // The value is pulled down along with the limit, so more sentences than the topics hold
        // cannot be asked for.
        QCOMPARE(parts.sentences()->value(), 4);
        // The last topic ticked stays ticked.
        parts.topic(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(parts.topic(0)->checkState(), Qt::Checked);
        QVERIFY(dialog.pdfRequest().topics == TopicSet::of({Topic::Time}));
        QVERIFY(dialog.printRequest().topics == TopicSet::of({Topic::Time}));
        // The third entry, the key with rules, is there because this bank has notes; the plain
        // bank above offered two.
        QCOMPARE(parts.key()->count(), 3);
        parts.key()->setCurrentIndex(2);
        QVERIFY(dialog.pdfRequest().layout.key == KeyStyle::Rules);
        // Accepting is what saves the choice; the dialogs built below start from it.
        dialog.accept();

        // Remembered for the next class set of this output, not for the other.
        PdfExerciseDialog again(output, folder->path(), 20, 10);
        again.offerTopics(annotated.view());
        QVERIFY(again.pdfRequest().topics == TopicSet::of({Topic::Time}));
        QVERIFY(again.pdfRequest().layout.key == KeyStyle::Rules);
        // The remembered topics also narrow the count as soon as the bank is offered, without a
        // click.
        QCOMPARE(exportParts(&again).sentences()->maximum(), 4);
        // The same remembered key falls back for a bank without rules.
        PdfExerciseDialog plainAgain(output, folder->path(), 20, 10);
        plainAgain.offerTopics(plain.bank->view());
        // The topics fall back too: with none noted in the bank, the saved choice of time would
        // leave no sentence, so all count as ticked.
        QVERIFY(plainAgain.pdfRequest().layout.key == KeyStyle::Compact);
        QVERIFY(plainAgain.pdfRequest().topics.isAll());
    }
}

void PdfExerciseDialogTest::theTopicsAndTheRulesReachThePdf()
{
#ifdef Q_OS_WIN
    QSKIP(quorvel::fixtures::kPopplerUnderWine);
#endif
    const auto path = folder->filePath(QStringLiteral("Topics.pdf"));
    modals->expect([path](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        const auto parts = exportParts(dialog);
        // The built-in bank names its topics: only time is left ticked.
        QVERIFY(parts.topics()->isEnabled());
        // Entry 0 is time. It is never the one unticked, so the rule that the last topic stays
        // ticked does not come into play.
        for (const int other : {1, 2, 3, 4, 5})
            parts.topic(other)->setCheckState(Qt::Unchecked);
        parts.sentences()->setValue(5);
        // Keys alone, laid out with rules, so the file holds one answer key and no question sheet.
        parts.contents()->setCurrentIndex(2);
        parts.key()->setCurrentIndex(2);
        parts.file()->setText(path);
        parts.ok()->click();
    });
    QString written;
    modals->expect(readWritten(&written));
    action(Command::ExtrasPdf)->trigger();
    // A single page is worded in the singular, unlike the counts in the other tests.
    QCOMPARE(written, QStringLiteral("Written: Topics.pdf (1 page)."));
    const auto pages = quorvel::fixtures::pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    // The key page names its topics in the header. The parts stand apart on the page, so the text
    // is simplified before it is compared.
    QVERIFY2(pages[0].simplified().contains(QStringLiteral("Answer key Topics: Time Page 1 of 1")),
             qPrintable(pages[0]));
    // Five sentences, each followed by its answers' rules.
    QStringList lines;
    // Trimmed and without empty lines, so that the rule of a sentence stands directly after it in
    // the list.
    for (const auto& line : pages[0].split(u'\n', Qt::SkipEmptyParts))
        lines << line.trimmed();
    int ruled = 0;
    // Stops one line before the end, because each step also looks at the line that follows; an
    // empty list gives no step at all.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // One digit is enough for the numbers 1 to 5. Being static, the pattern is built once and
        // not on each step.
        static const QRegularExpression entry(QStringLiteral("^\\d\\. "));
        if (entry.match(lines[i]).hasMatch() && lines[i + 1].contains(QStringLiteral(": ")))
            ++ruled;
    }
    QCOMPARE(ruled, 5);
}

QTEST_MAIN(PdfExerciseDialogTest)
#include "pdf_exercise_dialog_test.moc"
