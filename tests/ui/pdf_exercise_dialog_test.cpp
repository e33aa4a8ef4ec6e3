/*
 * Drives the PDF exercise dialog and the main window's commands that write or print a sheet, then
 * checks what reached the disk. A test that expects dialogs queues one ModalWatch handler for
 * each, in the order they will appear, and only then triggers the action, because the action does
 * not return until its dialogs are answered. Handlers leave what they saw in local variables,
 * which the test compares afterwards. init() gives each test and each data row a new folder, watch
 * and window, and cleanup() fails a test whose queue and dialogs did not match.
 */
#include "ui/pdf_exercise_dialog.h"
#include "ui/tf_prepositions.h"

#include "tests/support/files.h"
#include "tests/support/pdf_text.h"
#include "tests/ui/find_child.h"
#include "tests/ui/modal_watch.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using quorvel::fixtures::childOf;
using quorvel::fixtures::ModalWatch;

namespace {

QString pdfText(const QString& path)
{
    return quorvel::fixtures::popplerOutput(QStringLiteral("pdftotext"), {}, path);
}

// Fills the PDF dialog and presses OK.
ModalWatch::Handler fillPdfDialog(int versions, int paper, const QString& path)
{
    // Captures by value, since the handler runs later from the watch's timer, when the caller's
    // path reference may be gone.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        // A dialog of another type fails here and the handler returns with it still open.
        // ModalWatch then closes it after 3 seconds and records it, so the test ends instead of
        // hanging.
        QVERIFY(dialog);
        childOf<QSpinBox>(dialog, "sbVersions")->setValue(versions);
        childOf<QComboBox>(dialog, "cbPaper")->setCurrentIndex(paper);
        childOf<QLineEdit>(dialog, "edFile")->setText(path);
        // Pressed last, because OK is enabled only with a file name and acts on the values set
        // above; click() on a disabled button does nothing.
        childOf<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
}

// Stores the message's text in seen, then presses the given button. The string must outlive the
// action that opens the box, and the box must offer that button, because button() returns null for
// one it lacks.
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

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// data row; a _data() function supplies the rows for the test it is named after.
class PdfExerciseDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithOneVersionInTheExerciseFolder_data();
    void startsWithOneVersionInTheExerciseFolder();
    void chooseOpensASaveDialogInTheFolder();
    void writesTheClassSetAndLeavesTheTestAlone();
    void asksBeforeReplacing();
    void reportsAFileThatCannotBeCreated();
    void printsThroughThePrintDialog();

private:
    std::unique_ptr<TfPrepositions> window;
    std::unique_ptr<ModalWatch> modals;
    // Deletes its directory when destroyed, which happens when the next init() replaces it or the
    // test object goes.
    std::unique_ptr<QTemporaryDir> folder;
};

void PdfExerciseDialogTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Handlers look up the dialogs' child widgets by name, and native dialogs do not expose any.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qunsetenv("HOMEDRIVE");
    qunsetenv("HOMEPATH");
}

void PdfExerciseDialogTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    modals = std::make_unique<ModalWatch>();
    window = std::make_unique<TfPrepositions>(99u);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void PdfExerciseDialogTest::cleanup()
{
    // Both checks are needed: the first catches dialogs nobody expected or a handler left open,
    // the second a queued handler whose dialog never came.
    QVERIFY2(modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(u',')));
    QCOMPARE(modals->pending(), 0);
    window.reset();
    modals.reset();
    QLocale::setDefault(QLocale::c());
}

void PdfExerciseDialogTest::startsWithOneVersionInTheExerciseFolder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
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
    // Set before the dialog is built, since the paper it first proposes follows the default
    // locale. Two rows share English but differ in paper, so the language alone cannot decide.
    QLocale::setDefault(QLocale(locale));
    PdfExerciseDialog dialog(folder->path(), 37);
    auto* versions = childOf<QSpinBox>(&dialog, "sbVersions");
    QCOMPARE(versions->value(), 1);
    QCOMPARE(versions->minimum(), 1);
    QCOMPARE(versions->maximum(), 100);
    QCOMPARE(childOf<QComboBox>(&dialog, "cbPaper")->currentText(), paper);
    auto* file = childOf<QLineEdit>(&dialog, "edFile");
    QCOMPARE(file->text(), QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf")));
    QVERIFY(childOf<QLabel>(&dialog, "laLength")->text().contains(QStringLiteral("37 sentences")));

    auto* ok = childOf<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    // Two spaces must switch OK off too, so a blank name counts as no name.
    file->setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());

    const std::pair<const char*, const char*> names[] = {{"sbVersions", "Versions"},
                                                         {"cbPaper", "Paper"},
                                                         {"edFile", "File"},
                                                         {"btChoose", "Choose file"}};
    for (const auto& [name, text] : names) {
        auto* widget = childOf<QWidget>(&dialog, name);
        QCOMPARE(widget->accessibleName(), text);
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
    }
}

void PdfExerciseDialogTest::chooseOpensASaveDialogInTheFolder()
{
    const auto chosen = folder->filePath(QStringLiteral("Class 4b.pdf"));
    QString opened;
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<PdfExerciseDialog*>(modal));
        // Queued, so the save dialog runs after this handler returns.
        QMetaObject::invokeMethod(childOf<QPushButton>(modal, "btChoose"), "click",
                                  Qt::QueuedConnection);
    });
    modals->expect([&opened, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgPdfExercise"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("PDF file (*.pdf)"));
        opened = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString shown;
    // This is the PDF dialog again. Once the save dialog closes, it is the active modal widget
    // once more, and as the watch last handled the save dialog, it takes the next handler.
    modals->expect([&shown](QWidget* modal) {
        shown = childOf<QLineEdit>(modal, "edFile")->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    PdfExerciseDialog dialog(folder->path(), 20, window.get());
    dialog.exec();
    QCOMPARE(opened, QDir(folder->path()).absolutePath());
    QCOMPARE(shown, chosen);
}

void PdfExerciseDialogTest::writesTheClassSetAndLeavesTheTestAlone()
{
    QStringList extras;
    for (const auto* action : childOf<QMenu>(window.get(), "mExtras")->actions())
        extras << action->text().remove(u'&');
    QCOMPARE(extras.mid(0, 3),
             QStringList({"Create exercise file", "Create PDF exercise...", "Print exercise..."}));
    QTest::mouseClick(childOf<QPushButton>(window.get(), "btQuestion"), Qt::LeftButton);
    // A copy, not a reference, or the checks below would compare the fields with themselves.
    const auto before = window->drill().fields();
    const auto path = folder->filePath(QStringLiteral("Class.pdf"));
    modals->expect(fillPdfDialog(3, 1, path));
    childOf<QAction>(window.get(), "mExtrasPdf")->trigger();

    const auto text = pdfText(path);
    // Three versions give 3 x 2 = 6 labels, two for each number, while the title and the answer
    // key heading come to three, in step with one of each per version.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(text.count(QStringLiteral("Version %1 of 3").arg(k)), 2);
    QCOMPARE(text.count(QStringLiteral("Answer key")), 3);
    QCOMPARE(text.count(QStringLiteral("English Grammar: Prepositions.")), 3);
    const auto boxes = quorvel::fixtures::pdfBoxes(path);
    QVERIFY(!boxes.pageSizes.empty());
    // Letter is 8.5 inches wide, and 8.5 x 72 points is 612; A4 would round to 595, so the two
    // papers cannot be confused.
    QCOMPARE(qRound(boxes.pageSizes[0].first), 612);  // Letter, as chosen
    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
    QCOMPARE(window->drill().fields().CurrentAnswer, before.CurrentAnswer);
    QCOMPARE(window->drill().fields().SentenceUsed, before.SentenceUsed);

    QString proposed;
    modals->expect([&proposed](QWidget* modal) {
        proposed = childOf<QLineEdit>(modal, "edFile")->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    childOf<QAction>(window.get(), "mExtrasPdf")->trigger();
    // The next dialog proposes the folder the last sheet went to.
    QCOMPARE(proposed, QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf")));
}

void PdfExerciseDialogTest::asksBeforeReplacing()
{
    const auto path = folder->filePath(QStringLiteral("Old.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older sheet");
    old.close();

    QString asked;
    modals->expect(fillPdfDialog(1, 0, path));
    // After No the command must simply end: a PDF dialog opened again would find no handler and be
    // recorded as unexpected.
    modals->expect(pressOnMessage(&asked, QMessageBox::No));
    childOf<QAction>(window.get(), "mExtrasPdf")->trigger();
    QVERIFY(asked.contains(QStringLiteral("Old.pdf")));
    QCOMPARE(quorvel::fixtures::fileBytes(path), QByteArray("an older sheet"));

    modals->expect(fillPdfDialog(1, 0, path));
    modals->expect(pressOnMessage(&asked, QMessageBox::Yes));
    childOf<QAction>(window.get(), "mExtrasPdf")->trigger();
    QVERIFY(quorvel::fixtures::fileBytes(path).startsWith("%PDF"));
}

void PdfExerciseDialogTest::reportsAFileThatCannotBeCreated()
{
    // A folder already holding the name makes the file impossible to create, whatever rights the
    // test runs with.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Taken.pdf")));
    const auto path = folder->filePath(QStringLiteral("Taken.pdf"));
    QString error;
    modals->expect(fillPdfDialog(2, 0, path));
    modals->expect(pressOnMessage(&error, QMessageBox::Ok));
    childOf<QAction>(window.get(), "mExtrasPdf")->trigger();
    QVERIFY2(error.startsWith(QStringLiteral("Unable to create file \"%1\": ").arg(path)),
             qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
}

void PdfExerciseDialogTest::printsThroughThePrintDialog()
{
    QCOMPARE(childOf<QAction>(window.get(), "mExtrasPrint")->shortcut(),
             QKeySequence(QKeySequence::Print));
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<QPrintDialog*>(modal));
        qobject_cast<QDialog*>(modal)->reject();
    });
    childOf<QAction>(window.get(), "mExtrasPrint")->trigger();
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());

    // Without a printer the dialog prints to a PDF file.
    const auto path = folder->filePath(QStringLiteral("Printed.pdf"));
    modals->expect([path](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        QVERIFY(dialog);
        // The object name comes from Qt's own print dialog, not from this program, so the pointer
        // is checked before use.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    childOf<QAction>(window.get(), "mExtrasPrint")->trigger();
    const auto text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("English Grammar: Prepositions.")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Answer key")));
    QVERIFY(!text.contains(QStringLiteral("Version")));
}

QTEST_MAIN(PdfExerciseDialogTest)
#include "pdf_exercise_dialog_test.moc"
