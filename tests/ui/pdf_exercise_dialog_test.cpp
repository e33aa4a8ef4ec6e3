#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/main/tf_prepositions.h"

#include "tests/support/files.h"
#include "tests/support/pdf_text.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/find_child.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QCheckBox>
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
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <memory>

using quorvel::fixtures::childOf;
using quorvel::fixtures::Command;
using quorvel::fixtures::Menu;
using quorvel::fixtures::ModalWatch;

using quorvel::fixtures::exportParts;

namespace {

QString pdfText(const QString& path)
{
    return quorvel::fixtures::popplerOutput(QStringLiteral("pdftotext"), {}, path);
}

// Fills the PDF dialog and presses OK.
ModalWatch::Handler fillPdfDialog(int versions, int paper, const QString& path)
{
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        exportParts(dialog).versions()->setValue(versions);
        exportParts(dialog).paper()->setCurrentIndex(paper);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    };
}

// Reads the message that tells a PDF was written, and closes it with OK.
// Reads the message that tells a PDF was written, and the line under it.
ModalWatch::Handler readWritten(QString* seen, QString* under = nullptr)
{
    return [seen, under](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *seen = box->text();
        if (under) *under = box->informativeText();
        QStringList buttons;
        for (auto* button : box->buttons())
            buttons << button->text().remove(u'&');
        buttons.sort();
        QCOMPARE(buttons, QStringList({"OK", "Open", "Show in folder"}));
        box->button(QMessageBox::Ok)->click();
    };
}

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
    void givesTheRequestOfItsFields();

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
    QLocale::setDefault(QLocale(locale));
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
    QCOMPARE(file->text(), QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf")));
    QCOMPARE(exportParts(&dialog).contents()->currentText(), QStringLiteral("Questions and keys"));
    auto* key = exportParts(&dialog).key();
    QCOMPARE(key->currentText(), QStringLiteral("Complete sentences"));
    QVERIFY(!exportParts(&dialog).duplex()->isChecked());
    QVERIFY(!exportParts(&dialog).wordBox()->isChecked());
    const auto layout = dialog.layout();
    QVERIFY(layout.parts == quorvel::exercise::SheetParts::Both);
    QVERIFY(layout.key == quorvel::exercise::KeyStyle::Sentences);
    // Questions alone have no key to lay out.
    exportParts(&dialog).contents()->setCurrentIndex(1);
    QVERIFY(!key->isEnabled());

    auto* ok = exportParts(&dialog).ok();
    QVERIFY(ok->isEnabled());
    file->setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());

    const std::pair<const char*, const char*> names[] = {
        {"sbVersions", "Versions"}, {"sbSentences", "Sentences"},
        {"cbPaper", "Paper"},       {"cbParts", "Contents"},
        {"cbKey", "Keys"},          {"edFile", "File"},
        {"btChoose", "Choose file"}};
    for (const auto& [name, text] : names) {
        auto* widget = childOf<QWidget>(&dialog, name);
        QCOMPARE(widget->accessibleName(), text);
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
    }
    // A small bank bounds the length.
    PdfExerciseDialog small(PdfExerciseDialog::Output::Pdf, folder->path(), 7, 7);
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
    modals->expect([&opened, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgPdfExercise"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("PDF file (*.pdf)"));
        opened = dialog->directory().absolutePath();
        quorvel::fixtures::fileNameEdit(dialog)->setText(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString shown;
    modals->expect([&shown](QWidget* modal) {
        shown = exportParts(modal).file()->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 20, 359, window.get());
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
    for (const auto* action : menu(Menu::Extras)->actions())
        extras << action->text().remove(u'&');
    QCOMPARE(extras.mid(0, 3), QStringList({"Create exercise file...", "Create PDF exercise...",
                                            "Print exercise..."}));
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    const auto before = window->drill().fields();
    const auto path = folder->filePath(QStringLiteral("Class.pdf"));
    QString written;
    QString seed;
    modals->expect(fillPdfDialog(3, 1, path));
    modals->expect(readWritten(&written, &seed));
    action(Command::ExtrasPdf)->trigger();

    const auto pages = quorvel::fixtures::pdfPageTexts(path).size();
    QCOMPARE(written, QStringLiteral("Written: Class.pdf (%1 pages).").arg(pages));
    // The message names the seed the key pages print, to make a lost key anew.
    QVERIFY2(QRegularExpression(QStringLiteral("^Seed \\d+$")).match(seed).hasMatch(),
             qPrintable(seed));
    const auto text = pdfText(path);
    QVERIFY2(text.contains(seed), qPrintable(seed));
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(text.count(QStringLiteral("Version %1 of 3").arg(k)), 2);
    QCOMPARE(text.count(QStringLiteral("Answer key")), 3);
    // Every page is headed with the title.
    QCOMPARE(text.count(QStringLiteral("English Grammar: Prepositions.")),
             quorvel::fixtures::pdfPageTexts(path).size());
    const auto boxes = quorvel::fixtures::pdfBoxes(path);
    QVERIFY(!boxes.pageSizes.empty());
    QCOMPARE(qRound(boxes.pageSizes[0].first), 612);  // Letter, as chosen
    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
    QCOMPARE(window->drill().fields().CurrentAnswer, before.CurrentAnswer);
    QCOMPARE(window->drill().fields().SentenceUsed, before.SentenceUsed);

    QString proposed;
    modals->expect([&proposed](QWidget* modal) {
        proposed = exportParts(modal).file()->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::ExtrasPdf)->trigger();
    // The next dialog proposes the folder the last sheet went to.
    QCOMPARE(proposed, QDir(folder->path()).filePath(QStringLiteral("Exercise.pdf")));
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
        exportParts(dialog).contents()->setCurrentIndex(1);
        exportParts(dialog).duplex()->setChecked(true);
        exportParts(dialog).wordBox()->setChecked(true);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    });
    QString written;
    modals->expect(readWritten(&written));
    const int testLength = window->drill().fields().TestQuestions;
    action(Command::ExtrasPdf)->trigger();

    // Two sheets of five, each from a front page; no key.
    QCOMPARE(written, QStringLiteral("Written: Choice.pdf (3 pages)."));
    const auto pages = quorvel::fixtures::pdfPageTexts(path);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[1].trimmed(), QString());
    for (const auto& page : {pages[0], pages[2]}) {
        const auto text = page.simplified();
        QVERIFY2(text.contains(QStringLiteral(" 5. ")), qPrintable(text));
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
    old.write("an older sheet");
    old.close();

    QString asked;
    modals->expect(fillPdfDialog(1, 0, path));
    modals->expect(pressOnMessage(&asked, QMessageBox::No));
    action(Command::ExtrasPdf)->trigger();
    QVERIFY(asked.contains(QStringLiteral("Old.pdf")));
    QCOMPARE(quorvel::fixtures::fileBytes(path), QByteArray("an older sheet"));

    QString written;
    modals->expect(fillPdfDialog(1, 0, path));
    modals->expect(pressOnMessage(&asked, QMessageBox::Yes));
    modals->expect(readWritten(&written));
    action(Command::ExtrasPdf)->trigger();
    QCOMPARE(written, QStringLiteral("Written: Old.pdf (2 pages)."));
    QVERIFY(quorvel::fixtures::fileBytes(path).startsWith("%PDF"));
}

void PdfExerciseDialogTest::reportsAFileThatCannotBeCreated()
{
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Taken.pdf")));
    const auto path = folder->filePath(QStringLiteral("Taken.pdf"));
    QString error;
    modals->expect(fillPdfDialog(2, 0, path));
    modals->expect(pressOnMessage(&error, QMessageBox::Ok));
    action(Command::ExtrasPdf)->trigger();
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
    // The sheet's choices first, then the printer's.
    const auto chooseSheet = [](int versions, bool duplex) {
        return [versions, duplex](QWidget* modal) {
            auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Print exercise"));
            QVERIFY(!exportParts(dialog).file()->isVisible());
            QVERIFY(!exportParts(dialog).paper()->isVisible());
            exportParts(dialog).versions()->setValue(versions);
            exportParts(dialog).duplex()->setChecked(duplex);
            exportParts(dialog).ok()->click();
        };
    };
    modals->expect(chooseSheet(1, false));
    modals->expect([](QWidget* modal) {
        QVERIFY(qobject_cast<QPrintDialog*>(modal));
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::ExtrasPrint)->trigger();
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());

    // Without a printer the dialog prints to a PDF file.
    for (const bool duplex : {false, true}) {
        const auto path = folder->filePath(QStringLiteral("Printed-%1.pdf").arg(duplex));
        modals->expect(chooseSheet(duplex ? 2 : 1, duplex));
        modals->expect([path](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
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
        QCOMPARE(text.contains(QStringLiteral("Version 2 of 2")), duplex);
        // Two sheets and two keys of a page each, each from a front page.
        if (duplex) QCOMPARE(pages.size(), 7);
    }
}

void PdfExerciseDialogTest::givesTheRequestOfItsFields()
{
    using namespace quorvel::exercise;
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, folder->path(), 20, 40);
    exportParts(&dialog).versions()->setValue(30);
    exportParts(&dialog).sentences()->setValue(12);
    exportParts(&dialog).paper()->setCurrentIndex(1);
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
    QCOMPARE(QString::fromStdString(pdf.path), QDir::toNativeSeparators(file));
    // The printer's request has the same sheets; paper and file are the printer's.
    const auto print = dialog.printRequest();
    QCOMPARE(print.versions, 30);
    QCOMPARE(print.sentences, 12);
    QVERIFY(print.layout.parts == SheetParts::Keys && print.layout.wordBox);
}

QTEST_MAIN(PdfExerciseDialogTest)
#include "pdf_exercise_dialog_test.moc"
