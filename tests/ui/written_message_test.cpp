// What the window says once an export is written: the file and its count,
// a button that shows the file's folder, and the full path where the desktop
// has nothing to show it with.
#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/dialogs/quiz_export_dialog.h"
#include "ui/main/tf_prepositions.h"

#include "tests/ui/dialog_parts.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

using quorvel::fixtures::Command;
using quorvel::fixtures::DesktopStub;
using quorvel::fixtures::exportParts;
using quorvel::fixtures::ModalWatch;

namespace {

// The handler runs while the quiz dialog is modal. It asks for 6 sentences, which is where the "6
// questions" expected by the first test comes from, and its click on OK lets the export go on to
// the message.
ModalWatch::Handler fillQuiz(const QString& path)
{
    // path is copied in, because the handler runs after this function has returned.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QuizExportDialog*>(modal);
        QVERIFY(dialog);
        exportParts(dialog).sentences()->setValue(6);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    };
}

// Takes the same steps as fillQuiz, but the cast accepts the PDF dialog only, so a handler queued
// for the wrong dialog fails at its QVERIFY.
ModalWatch::Handler fillPdf(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<PdfExerciseDialog*>(modal);
        QVERIFY(dialog);
        exportParts(dialog).sentences()->setValue(4);
        exportParts(dialog).file()->setText(path);
        exportParts(dialog).ok()->click();
    };
}

// Reads the message and presses the offer `which` gives of it.
ModalWatch::Handler pressOffer(QString* seen, QPushButton* (*which)(const QWidget*))
{
    // seen must outlive the handler, which stores title and text, joined by a bar, before it
    // clicks: the click can close the box.
    return [seen, which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *seen = box->windowTitle() + u'|' + box->text();
        auto* offer = which(box);
        QVERIFY(offer);
        offer->click();
    };
}

}  // namespace

class WrittenMessageTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    // Runs once, while init and cleanup run around every test and every data row, so each starts
    // with a new window.
    void initTestCase() { prepareProcess(); }
    void init() { openWindow(5u); }
    void cleanup() { closeWindow(); }

    void showsTheFolderOfTheFileWritten();
    void saysWhereTheFileIsWhenNothingCanShowIt_data();
    void saysWhereTheFileIsWhenNothingCanShowIt();
};

void WrittenMessageTest::showsTheFolderOfTheFileWritten()
{
    const DesktopStub desktop(true);
    const auto path = folder->filePath(QStringLiteral("Class.xml"));
    QString written;
    // Handlers are queued in the order the dialogs appear and before trigger(), as the dialogs
    // open and close inside that call.
    modals->expect(fillQuiz(path));
    modals->expect(pressOffer(&written, quorvel::fixtures::showFolderOffer));
    action(Command::ExtrasQuiz)->trigger();
    QCOMPARE(written, QStringLiteral("English Grammar|Written: Class.xml (6 questions)."));
    // Exactly one request is expected, for the folder and not for the file in it.
    QCOMPARE(desktop.opened,
             QList<QUrl>({QUrl::fromLocalFile(QDir(folder->path()).absolutePath())}));
}

void WrittenMessageTest::saysWhereTheFileIsWhenNothingCanShowIt_data()
{
    // pdf picks the command and its dialog, openTheFile the button pressed in the message.
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("openTheFile");
    QTest::newRow("quiz, its folder") << false << false;
    QTest::newRow("pdf, its folder") << true << false;
    QTest::newRow("pdf, the file") << true << true;
}

void WrittenMessageTest::saysWhereTheFileIsWhenNothingCanShowIt()
{
    QFETCH(bool, pdf);
    QFETCH(bool, openTheFile);
    const DesktopStub desktop(false);
    const auto path =
        folder->filePath(pdf ? QStringLiteral("Sheets.pdf") : QStringLiteral("Q.xml"));
    QString written;
    QString where;
    modals->expect(pdf ? fillPdf(path) : fillQuiz(path));
    modals->expect(pressOffer(&written, openTheFile ? quorvel::fixtures::openFileOffer
                                                    : quorvel::fixtures::showFolderOffer));
    // The stub made with false shows nothing, so a third dialog follows; its text lands in where,
    // and OK closes it.
    modals->expect(quorvel::fixtures::pressOnMessage(&where, QMessageBox::Ok));
    action(pdf ? Command::ExtrasPdf : Command::ExtrasQuiz)->trigger();
    // Only the part up to the bracket is compared, since a quiz counts questions there and a PDF
    // counts pages.
    QVERIFY2(written.startsWith(QStringLiteral("English Grammar|Written: ") +
                                QFileInfo(path).fileName() + QStringLiteral(" (")),
             qPrintable(written));
    const auto asked = openTheFile ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                                   : QUrl::fromLocalFile(QDir(folder->path()).absolutePath());
    // The stub lists the request even though it was refused, and a refused file is not followed by
    // a try at its folder.
    QCOMPARE(desktop.opened, QList<QUrl>({asked}));
    QVERIFY2(where.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
             qPrintable(where));
}

QTEST_MAIN(WrittenMessageTest)
#include "written_message_test.moc"
