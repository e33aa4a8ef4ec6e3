// A spin box of the export dialogs names its range, and says it the moment a
// typed digit leads past its most (99 where 26 is the most stays 9).
#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/dialogs/quiz_export_dialog.h"

#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/window_fixture.h"

#include <QTest>
#include <QToolTip>

#include <memory>

using quorvel::fixtures::exportParts;

// Takes the dialog and the spin box from the flags of each data row, then drives that box with
// real key events. The box's tooltip must hold its range text from the start, but the popup may
// appear only when a digit is refused. An accepted digit therefore comes first, to prove that
// ordinary typing stays quiet.
class RangeHintTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { prepareTest(); }

    void saysTheRangeWhenADigitIsRefused_data();
    void saysTheRangeWhenADigitIsRefused();
};

void RangeHintTest::saysTheRangeWhenADigitIsRefused_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("versions");
    QTest::addColumn<QString>("tip");
    QTest::newRow("pdf sentences")
        << true << false << QStringLiteral("Sentences on each sheet (from 1 to 26)");
    QTest::newRow("pdf versions") << true << true
                                  << QStringLiteral(
                                         "A different sheet for every pupil, each with "
                                         "its own key (from 1 to 100)");
    QTest::newRow("quiz sentences")
        << false << false
        << QStringLiteral("Questions in each version, one per sentence (from 1 to 26)");
}

void RangeHintTest::saysTheRangeWhenADigitIsRefused()
{
    QFETCH(bool, pdf);
    QFETCH(bool, versions);
    QFETCH(QString, tip);
    std::unique_ptr<QDialog> dialog;
    if (pdf) {
        dialog = std::make_unique<PdfExerciseDialog>(PdfExerciseDialog::Output::Pdf, folder->path(),
                                                     20, 26);
    } else {
        dialog = std::make_unique<QuizExportDialog>(folder->path(), 20, 26);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* box =
        versions ? exportParts(dialog.get()).versions() : exportParts(dialog.get()).sentences();
    QCOMPARE(box->toolTip(), tip);

    box->setFocus();
    box->selectAll();
    QToolTip::hideText();
    // 2 lies within both ranges, so the box takes it and no popup may show.
    QTest::keyClicks(box, QStringLiteral("2"));
    QVERIFY(!QToolTip::isVisible());
    // The next digits must replace the 2. Typed after it, 29 would be refused where 26 is the most
    // and leave 2 in the box.
    box->selectAll();
    // With a maximum of 100 the box accepts 9 and 99 and refuses 999, so a refusal takes three
    // digits there and two where the most is 26.
    const auto typed = versions ? QStringLiteral("999") : QStringLiteral("99");
    QTest::keyClicks(box, typed);
    QCOMPARE(box->value(), versions ? 99 : 9);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

QTEST_MAIN(RangeHintTest)
#include "range_hint_test.moc"
