// The export dialogs open as OK last left them, each output on its own, with
// the sentences still taken from the test in progress and every remembered
// value brought within today's bank and choices.
#include "ui/dialogs/anki_export_dialog.h"
#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/dialogs/quiz_export_dialog.h"
#include "ui/settings/settings.h"

#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/window_fixture.h"

#include <QFont>
#include <QTest>

using quorvel::exchange::QuizFormat;
using quorvel::fixtures::exportParts;
using Output = PdfExerciseDialog::Output;

// Fills in an export dialog, closes it with OK or Cancel, then builds a new one and compares what
// it shows. The only way from the first dialog to the second is the stored settings, so each
// comparison tests both saving and loading. The constructors also take the current test's length
// or number of mistakes and the bank's size, which the tests vary to separate what is remembered
// from what is taken afresh. The last test writes settings directly, to reach values no dialog
// would save.
class RememberedDialogsTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    // Runs before each data row as well. The printer row expects the PDF dialog at its first-start
    // choices, so what the PDF row saved must be gone by then.
    void init() { prepareTest(); }

    void classSetsOpenAsOkLeftThemForEachOutput_data();
    void classSetsOpenAsOkLeftThemForEachOutput();
    void cancelRemembersNothing();
    void quizOpensAsOkLeftIt();
    void deckChosenIsKeptWhileTheRecordOffersIt();
    void valuesBeyondTodaysChoicesAreClamped();
};

void RememberedDialogsTest::classSetsOpenAsOkLeftThemForEachOutput_data()
{
    QTest::addColumn<int>("output");
    // The enum goes through an int column, which needs no metatype of its own, and is cast back in
    // the test.
    QTest::newRow("pdf") << int(Output::Pdf);
    QTest::newRow("printer") << int(Output::Printer);
}

void RememberedDialogsTest::classSetsOpenAsOkLeftThemForEachOutput()
{
    QFETCH(int, output);
    const auto chosen = static_cast<Output>(output);
    // The output not used here is opened at the end, to show that the two don't share their
    // settings.
    const auto other = chosen == Output::Pdf ? Output::Printer : Output::Pdf;
    // The first paper offered is read, not assumed, as it may differ between machines.
    int firstPaper = 0;
    {
        PdfExerciseDialog dialog(chosen, folder->path(), 12, 30);
        const auto parts = exportParts(&dialog);
        firstPaper = parts.paper()->currentIndex();
        parts.versions()->setValue(3);
        // Deliberately unlike both 12 and 7, so a remembered count of sentences would show up in
        // the second dialog.
        parts.sentences()->setValue(25);
        // Turns index 0 into 1 and 1 into 0, so the choice always differs from the first one; it
        // relies on that first one being 0 or 1.
        parts.paper()->setCurrentIndex(1 - firstPaper);
        parts.contents()->setCurrentIndex(2);
        parts.key()->setCurrentIndex(1);
        parts.wordBox()->setChecked(true);
        parts.duplex()->setChecked(true);
        parts.typeSize()->setValue(16);
        parts.room()->setCurrentIndex(1);
        parts.font()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        parts.heading()->setText(QStringLiteral("Friday test"));
        parts.instructions()->setText(QStringLiteral("Fill in the prepositions."));
        parts.school()->setText(QStringLiteral("Hill School"));
        // OK is what saves the choices; the check of the result shows that the dialog did accept
        // them.
        parts.ok()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // The test in progress now has 7 sentences, and that must win over the 12 it had and the 25
    // typed.
    PdfExerciseDialog again(chosen, folder->path(), 7, 30);
    const auto parts = exportParts(&again);
    QCOMPARE(parts.versions()->value(), 3);
    QCOMPARE(parts.sentences()->value(), 7);
    QCOMPARE(parts.paper()->currentIndex(), 1 - firstPaper);
    QCOMPARE(parts.contents()->currentIndex(), 2);
    QCOMPARE(parts.key()->currentIndex(), 1);
    // The chosen contents include the key, so its style must be open to change right after
    // loading, not only after the next click.
    QVERIFY(parts.key()->isEnabled());
    QVERIFY(parts.wordBox()->isChecked());
    QVERIFY(parts.duplex()->isChecked());
    // The controls could show the remembered values without passing them on, so the resulting
    // layout is checked too.
    const auto layout = again.layout();
    QVERIFY(layout.parts == quorvel::exercise::SheetParts::Keys);
    QVERIFY(layout.key == quorvel::exercise::KeyStyle::Compact);
    QCOMPARE(layout.type.bodyPt, 16.0);
    QVERIFY(layout.moreRoom);
    QCOMPARE(layout.type.family, QStringLiteral("DejaVu Serif"));
    // The free texts belong to one class set.
    const auto texts = again.texts();
    QCOMPARE(texts.title, QString());
    QCOMPARE(texts.instructions, QString());
    QCOMPARE(texts.school, QString());

    // The other output keeps a first start's choices.
    PdfExerciseDialog untouched(other, folder->path(), 7, 30);
    const auto first = exportParts(&untouched);
    QCOMPARE(first.versions()->value(), 1);
    QCOMPARE(first.paper()->currentIndex(), firstPaper);
    QCOMPARE(first.contents()->currentIndex(), 0);
    QCOMPARE(first.key()->currentIndex(), 0);
    QVERIFY(!first.wordBox()->isChecked());
    QVERIFY(!first.duplex()->isChecked());
    QCOMPARE(first.typeSize()->value(), 11);
    QCOMPARE(first.room()->currentIndex(), 0);
    // Compared with a default-made SheetType, so the test follows a change of the default font.
    QCOMPARE(first.font()->currentFont().family(), quorvel::exercise::SheetType().family);
}

void RememberedDialogsTest::cancelRemembersNothing()
{
    {
        PdfExerciseDialog dialog(Output::Pdf, folder->path(), 12, 30);
        exportParts(&dialog).versions()->setValue(5);
        exportParts(&dialog).buttons()->button(QDialogButtonBox::Cancel)->click();
        // Both dialogs are cancelled with 5 versions, and both must open with 1 again, the
        // first-start value.
        QuizExportDialog quiz(folder->path(), 12, 30);
        exportParts(&quiz).versions()->setValue(5);
        exportParts(&quiz).buttons()->button(QDialogButtonBox::Cancel)->click();
    }
    PdfExerciseDialog dialog(Output::Pdf, folder->path(), 12, 30);
    QCOMPARE(exportParts(&dialog).versions()->value(), 1);
    QuizExportDialog quiz(folder->path(), 12, 30);
    QCOMPARE(exportParts(&quiz).versions()->value(), 1);
}

void RememberedDialogsTest::quizOpensAsOkLeftIt()
{
    {
        QuizExportDialog dialog(folder->path(), 12, 30);
        exportParts(&dialog).format()->setCurrentIndex(1);
        exportParts(&dialog).versions()->setValue(4);
        exportParts(&dialog).sentences()->setValue(20);
        exportParts(&dialog).choices()->setChecked(true);
        exportParts(&dialog).ok()->click();
    }
    // The sentences follow the test of 9, not the 20 accepted before, while format, versions and
    // choices come back.
    QuizExportDialog again(folder->path(), 9, 30);
    QVERIFY(again.format() == QuizFormat::Qti);
    QCOMPARE(again.versions(), 4);
    QCOMPARE(again.sentences(), 9);
    QVERIFY(again.offersChoices());
    // The proposed file takes the remembered format's ending.
    QVERIFY2(again.path().endsWith(QStringLiteral("Quiz.zip")), qPrintable(again.path()));
}

void RememberedDialogsTest::deckChosenIsKeptWhileTheRecordOffersIt()
{
    {
        // The third argument is the number of mistakes on record. With some there and nothing
        // remembered yet, mistakes are the first choice.
        AnkiExportDialog dialog(folder->path(), 4, 26);
        QVERIFY(dialog.mistakesChosen());
        exportParts(&dialog).bankChoice()->setChecked(true);
        exportParts(&dialog).ok()->click();
    }
    {
        AnkiExportDialog dialog(folder->path(), 4, 26);
        QVERIFY(!dialog.mistakesChosen());
        // Stores mistakes again, so that the next dialog meets a remembered choice it can't offer.
        exportParts(&dialog).mistakesChoice()->setChecked(true);
        exportParts(&dialog).ok()->click();
    }
    // Mistakes remembered, but the record holds none now.
    AnkiExportDialog none(folder->path(), 0, 26);
    QVERIFY(!none.mistakesChosen());
    QVERIFY(exportParts(&none).bankChoice()->isChecked());
    // The dialog without mistakes was never accepted, so its fallback to the bank did not replace
    // the remembered choice, which returns with 3 mistakes.
    AnkiExportDialog some(folder->path(), 3, 26);
    QVERIFY(some.mistakesChosen());
}

void RememberedDialogsTest::valuesBeyondTodaysChoicesAreClamped()
{
    using quorvel::ui::save;
    namespace settings = quorvel::ui::settings;
    // Written past the dialogs, as if left by other choices or a changed file. Values lie both
    // above and below their ranges, so each end is tested.
    save(settings::pdfSheets.versions, 500);
    save(settings::pdfSheets.paper, 7);
    save(settings::pdfSheets.parts, -3);
    save(settings::pdfSheets.key, 9);
    save(settings::pdfSheets.typeSize, 50);
    save(settings::pdfSheets.room, 4);
    save(settings::quizFormat, 5);
    save(settings::quizVersions, 0);

    // A test longer than today's bank offers what the bank holds.
    PdfExerciseDialog dialog(Output::Pdf, folder->path(), 40, 6);
    const auto parts = exportParts(&dialog);
    QCOMPARE(parts.sentences()->value(), 6);
    // Compared with the control's own limit, not a number, so the test still holds when the limit
    // changes.
    QCOMPARE(parts.versions()->value(), parts.versions()->maximum());
    QCOMPARE(parts.paper()->currentIndex(), parts.paper()->count() - 1);
    // The stored -3 is raised to the first entry; an index below 0 would leave the list with
    // nothing selected.
    QCOMPARE(parts.contents()->currentIndex(), 0);
    QCOMPARE(parts.key()->currentIndex(), parts.key()->count() - 1);
    QCOMPARE(parts.typeSize()->value(), quorvel::exercise::kMaxFontPt);
    // The stored 4 comes down to the last entry the list has.
    QCOMPARE(parts.room()->currentIndex(), parts.room()->count() - 1);

    QuizExportDialog quiz(folder->path(), 40, 6);
    QCOMPARE(quiz.sentences(), 6);
    // The stored 0 is raised to 1, since an export needs at least one version.
    QCOMPARE(quiz.versions(), 1);
    QCOMPARE(exportParts(&quiz).format()->currentIndex(), exportParts(&quiz).format()->count() - 1);
}

QTEST_MAIN(RememberedDialogsTest)
#include "remembered_dialogs_test.moc"
