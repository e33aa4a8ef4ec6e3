/*
 * Drives the Progress window through its widgets and checks that its charts, tables, totals and
 * messages agree with the learner's record on disk. A typical test writes a record at path, opens
 * a LearnerRecord on it, builds a ProgressWindow over that and finds the widgets through
 * progressParts(). The record must be filled before it is opened, and the period, clock or
 * language set before the figures that depend on it are read. Modal dialogs are answered by
 * handlers given to modals before the click or constructor that brings them up, because that call
 * does not return until the dialog is closed.
 */
#include "ui/record/progress_window.h"

#include "bench/filled_record.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "tests/ui/progress_parts.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/tf_prepositions.h"
#include "ui/record/learner_record.h"
#include "ui/texts/figure_texts.h"
#include "ui/texts/languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimeZone>

#include <algorithm>
#include <memory>

using quorvel::fixtures::ModalWatch;
using quorvel::fixtures::progressParts;
namespace history = quorvel::history;

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row. WindowFixture
// supplies folder, modals and the prepare and close calls used here.
class ProgressWindowTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase();
    // Runs before each test and again before each data row, so rows of one test start from the
    // same preparation.
    void init();
    // Runs after each test or row, also when a check in it has failed and returned early.
    void cleanup();

    void emptyRecordSaysNoTestsYet();
    void unopenedRecordSaysSo();
    void recordWithoutPracticeDrawsTestsAlone();
    void tablesCarryTheChartsFigures_data();
    void tablesCarryTheChartsFigures();
    void testsOfAFewDaysStandApart_data();
    void testsOfAFewDaysStandApart();
    void valueAxesShowTheirLabels_data();
    void valueAxesShowTheirLabels();
    void exportWritesTheHistoryCsv();
    void exportThatFailsSaysWhy();
    void forgetAsksFirst_data();
    void forgetAsksFirst();
    void extrasMenuOpensTheWindow();
    void daysAheadFollowTheLearnersClock();

private:
    // Writes a practice history that ends now. Other tests here count on ten questions to a test:
    // 30 questions come out as 3 tests.
    void fill(int questions, int days)
    {
        QVERIFY(quorvel::benchdata::fillRecord(path, questions, days,
                                               QDateTime::currentSecsSinceEpoch()));
    }
    // Shown text of a cell of a table view.
    static QString cell(QTableView* table, int row, int column, int role = Qt::DisplayRole)
    {
        return table->model()->index(row, column).data(role).toString();
    }

    // The record file, set anew by init(). The fill, the LearnerRecord and the checks on messages
    // must all use this one path.
    QString path;
};

void ProgressWindowTest::initTestCase()
{
    prepareProcess();
}

void ProgressWindowTest::init()
{
    prepareTest();
    // The file lies one folder down, in Quorvel, which lets unopenedRecordSaysSo() block it by
    // putting a plain file of that name there.
    path = folder->filePath(QStringLiteral("Quorvel/history.sqlite"));
}

void ProgressWindowTest::cleanup()
{
    closeWindow();
}

// Nothing is filled in, so the record opens but holds no tests. The window then shows its message
// page, yet the export button stays enabled, unlike for a record that could not be opened.
void ProgressWindowTest::emptyRecordSaysNoTestsYet()
{
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Progress"));
    auto* pages = progressParts(&window).pages();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pgMessage"));
    QCOMPARE(progressParts(&window).message()->text(), QStringLiteral("No tests yet"));
    QVERIFY(progressParts(&window).exportButton()->isEnabled());
}

void ProgressWindowTest::unopenedRecordSaysSo()
{
    // The record's folder would have to be where a file already is.
    const auto blocker = folder->filePath(QStringLiteral("Quorvel"));
    // Opening for writing creates an empty file called Quorvel, so no history.sqlite can be made
    // beneath that name.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString warning;
    // Must be set before the record and the window are built, since the warning has been shown and
    // closed by the time both constructors are done.
    modals->expect([&warning](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        warning = box->text();
        box->accept();
    });
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    QVERIFY(warning.contains(QStringLiteral("not being kept")));
    QCOMPARE(progressParts(&window).pages()->currentWidget()->objectName(),
             QStringLiteral("pgMessage"));
    const auto message = progressParts(&window).message()->text();
    QVERIFY2(message.contains(QStringLiteral("could not be opened")), qPrintable(message));
    // The message names the file as the platform writes paths, so the expected text needs native
    // separators too.
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!progressParts(&window).exportButton()->isEnabled());
    QVERIFY(!window.figures());
}

// Writes the record by hand instead of with fill(), to be sure that it holds tests and no
// practices.
void ProgressWindowTest::recordWithoutPracticeDrawsTestsAlone()
{
    {
        // The block ends the store's life before LearnerRecord opens the same file.
        history::HistoryStore store(path);
        // open() returns an empty optional on success and otherwise what went wrong.
        QCOMPARE(store.open(), std::nullopt);
        const auto now = QDateTime::currentSecsSinceEpoch();
        for (int test = 0; test < 2; ++test) {
            // The starts lie 3600 and 7200 seconds back, so the later test is stored first. Each
            // question is counted 5 seconds after its test's start.
            store.testStarted({now - 3600 * (test + 1), quorvel::drill::TestKind::Test, 1, 1,
                               quorvel::drill::kBuiltInBankName});
            quorvel::drill::CountedQuestion question;
            question.position = 1;
            question.templateText = "It lies [in] the box";
            question.question = "It lies ___ the box.";
            question.answer = question.typed = "It lies in the box.";
            question.outcome = quorvel::drill::Outcome::Correct;
            question.countedUtc = now - 3600 * (test + 1) + 5;
            store.questionCounted(question);
        }
    }
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.figures());
    QCOMPARE(window.figures()->totals.practices, 0);
    const auto series = progressParts(&window).successChart()->chart()->series();
    // A kind without tests must leave no empty series behind, as that would still add an entry to
    // the legend.
    QCOMPARE(series.size(), 1);
    QCOMPARE(series.front()->name(), QStringLiteral("Test"));
}

void ProgressWindowTest::tablesCarryTheChartsFigures_data()
{
    // The index to choose in the period box; the row names tell what each index stands for.
    QTest::addColumn<int>("period");
    QTest::newRow("last 7 days") << 0;
    QTest::newRow("last 30 days") << 1;
    QTest::newRow("everything") << 2;
}

// What a screen reader reads in the tables is what the charts draw.
void ProgressWindowTest::tablesCarryTheChartsFigures()
{
    QFETCH(int, period);
    fill(600, 90);
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Chosen before figures() is read below, so that the figures compared are those of this
    // period.
    progressParts(&window).period()->setCurrentIndex(period);
    const auto& figures = window.figures();
    QVERIFY(figures);
    // Without this, a period with no tests would let the row by row checks pass without comparing
    // anything.
    QVERIFY(figures->totals.tests > 0);
    QCOMPARE(progressParts(&window).pages()->currentWidget()->objectName(),
             QStringLiteral("twFigures"));

    // Success: each test is one row and one point of its kind's series.
    auto* successTable = progressParts(&window).successTable();
    auto* successChart = progressParts(&window).successChart()->chart();
    QCOMPARE(successTable->model()->rowCount(), static_cast<int>(figures->tests.size()));
    // Points by series name. The names are the same words the table shows in its kind column,
    // which is how a row finds its series.
    QMap<QString, QList<QPointF>> points;
    for (auto* series : successChart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        QVERIFY(line);
        points[line->name()] = line->points();
    }
    // A kind without tests in the period has no series.
    QCOMPARE(points.contains(QStringLiteral("Practice")), figures->totals.practices > 0);
    // totals.tests counts practices as well. With 5 tests of which 5 are practices, no series
    // called Test is expected; with 5 and 3 there is one.
    QCOMPARE(points.contains(QStringLiteral("Test")),
             figures->totals.tests > figures->totals.practices);
    // How many rows of each kind have been met so far, which is the index of that kind's next
    // point. Rows Test, Practice, Test take Test point 0, Practice point 0 and Test point 1.
    QMap<QString, int> seen;
    for (int row = 0; row < successTable->model()->rowCount(); ++row) {
        const auto kind = cell(successTable, row, 1);
        const auto point = points[kind].value(seen[kind]++);
        QCOMPARE(cell(successTable, row, 5), QStringLiteral("%1%").arg(point.y()));
        const auto& test = figures->tests[static_cast<std::size_t>(row)];
        // The chart's x is in milliseconds since the epoch, the record's times are in seconds.
        QCOMPARE(qint64(point.x()), test.startedUtc * 1000);
        QVERIFY(cell(successTable, row, 0, Qt::AccessibleTextRole)
                    .contains(QStringLiteral("success %1%").arg(test.success)));
    }
    // The loop went from rows to points; equal counts show that no series holds a point without a
    // row.
    QCOMPARE(seen.value(QStringLiteral("Test")), points[QStringLiteral("Test")].size());
    QCOMPARE(seen.value(QStringLiteral("Practice")), points[QStringLiteral("Practice")].size());
    QVERIFY(!progressParts(&window).successChart()->accessibleDescription().isEmpty());

    // Prepositions: the bars, drawn bottom-up, are the table's rows read upwards.
    auto* rateTable = progressParts(&window).prepositionTable();
    auto* rateChart = progressParts(&window).prepositionChart()->chart();
    // value(0) on an empty list gives a null pointer, which the cast passes on, so a chart without
    // series fails the next check instead of crashing.
    auto* bars = qobject_cast<QHorizontalBarSeries*>(rateChart->series().value(0));
    QVERIFY(bars);
    QVERIFY(bars->isLabelsVisible());
    auto* set = bars->barSets().value(0);
    auto* categories = qobject_cast<QBarCategoryAxis*>(rateChart->axes(Qt::Vertical).value(0));
    QVERIFY(categories);
    const int rows = rateTable->model()->rowCount();
    QCOMPARE(rows, static_cast<int>(figures->prepositions.size()));
    QCOMPARE(set->count(), rows);
    // Below any percentage, so a first row of 0% passes.
    int previous = -1;
    for (int row = 0; row < rows; ++row) {
        // With 4 rows, row 0 belongs to bar 3 and row 3 to bar 0.
        const int bar = rows - 1 - row;
        QCOMPARE(cell(rateTable, row, 3), QStringLiteral("%1%").arg(set->at(bar)));
        const auto blanks = cell(rateTable, row, 1);
        // The category text has a singular: "(1 blank)" but "(2 blanks)".
        const auto unit =
            blanks == QLatin1String("1") ? QStringLiteral("blank") : QStringLiteral("blanks");
        QCOMPARE(categories->at(bar),
                 QStringLiteral("%1 (%2 %3)").arg(cell(rateTable, row, 0), blanks, unit));
        const int percent = figures->prepositions[static_cast<std::size_t>(row)].percent();
        // Equal percentages may follow each other; only a fall is wrong.
        QVERIFY2(percent >= previous, "weakest first");
        previous = percent;
    }

    auto* confusions = progressParts(&window).confusionTable();
    QVERIFY(confusions->model()->rowCount() <= 10);
    QCOMPARE(confusions->model()->rowCount(), static_cast<int>(figures->confusions.size()));
    for (int row = 0; row < confusions->model()->rowCount(); ++row) {
        const auto times = cell(confusions, row, 2);
        // The spoken text joins the row's three cells, with "once" for a count of 1 and, for
        // example, "3 times" for 3.
        QCOMPARE(cell(confusions, row, 0, Qt::AccessibleTextRole),
                 QStringLiteral("wrote %1 where %2 was right: %3")
                     .arg(cell(confusions, row, 0), cell(confusions, row, 1),
                          times == QLatin1String("1") ? QStringLiteral("once")
                                                      : times + QStringLiteral(" times")));
    }

    auto* totals = progressParts(&window).totalsTable();
    // The totals are found by row number, so a row added or moved in the table means changing the
    // numbers here and below.
    QCOMPARE(cell(totals, 0, 1).toInt(), figures->totals.tests);
    QCOMPARE(cell(totals, 2, 1).toInt(), figures->totals.chosen);
    QCOMPARE(cell(totals, 3, 1).toInt(), figures->totals.forgiven);
    QCOMPARE(cell(totals, 4, 1).toInt(), figures->totals.questions);
    QCOMPARE(cell(totals, 8, 0, Qt::AccessibleTextRole),
             QStringLiteral("Spelling slips: %1").arg(figures->totals.spellingSlips));
    int sentences = 0;
    for (int row = 9; row <= 14; ++row)
        sentences += cell(totals, row, 1).toInt();
    // The sum is the same in all three data rows, so these six rows must not depend on the chosen
    // period.
    QCOMPARE(sentences, 359);
}

void ProgressWindowTest::valueAxesShowTheirLabels_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("days");
    // Five languages with a short and a long history each give ten rows, since both the texts and
    // the range of the figures change what has to fit beside the plot.
    for (const char* code : {"en", "de", "fr", "ar", "ja"}) {
        QTest::addRow("%s, one test", code) << QString::fromLatin1(code) << 10 << 1;
        QTest::addRow("%s, two months", code) << QString::fromLatin1(code) << 600 << 60;
    }
}

// Each figure of a value axis is drawn, not only held by the axis.
void ProgressWindowTest::valueAxesShowTheirLabels()
{
    QFETCH(QString, code);
    QFETCH(int, questions);
    QFETCH(int, days);
    // Set before the window is built, so that its texts and axes are made in this language.
    quorvel::ui::applyLanguage(code);
    fill(questions, days);
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tabs = progressParts(&window).figureTabs();
    // A page of a tab widget gets its real size only when it is shown. Each tab is brought
    // forward, with a moment for events, so that its chart is laid out before its labels are
    // measured.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
    }
    const auto parts = progressParts(&window);
    for (auto* view : {parts.successChart(), parts.prepositionChart(), parts.confusionChart()}) {
        auto* chart = view->chart();
        QVERIFY(!chart->series().isEmpty());
        // Tests run along the chart, bars lie across it: the value axis stands across.
        const auto across =
            qobject_cast<QLineSeries*>(chart->series().front()) ? Qt::Vertical : Qt::Horizontal;
        // The single axis on this side is the one with the figures; the other direction holds the
        // times or the names.
        const auto values = chart->axes(across);
        QCOMPARE(values.size(), 1);
        auto* axis = values.front();
        QVERIFY2(axis->isVisible() && axis->labelsVisible(), qPrintable(view->objectName()));
        // The texts drawn beside the plot on the axis's side, its title left out.
        const auto plot = chart->mapToScene(chart->plotArea()).boundingRect();
        // A figure at either end of the axis stands half out of the plot.
        const auto along = plot.adjusted(-8, -8, 8, 8);
        QStringList drawn;
        for (auto* item : chart->scene()->items()) {
            // Graphics items are not all QObjects, so qobject_cast cannot be used here. The scene
            // also holds shapes and lines, for which the cast gives null.
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible()) continue;
            // The raw text: the plain one turns a no-break space into a blank.
            const auto shown = text->document()->toRawText();
            const auto at = text->sceneBoundingRect().center();
            // A text counts when its centre lies outside the plot on the axis's side and within
            // the plot's length along the axis. For a vertical axis that is to the left; for a
            // horizontal one it is above or below, as the axis is aligned.
            const bool beside =
                across == Qt::Vertical
                    ? at.x() < plot.left() && at.y() >= along.top() && at.y() <= along.bottom()
                    : (axis->alignment() == Qt::AlignTop ? at.y() < plot.top()
                                                         : at.y() > plot.bottom()) &&
                          at.x() >= along.left() && at.x() <= along.right();
            // The title stands on the same side as the figures and would otherwise be counted as
            // one of them.
            if (beside && shown != axis->titleText()) drawn << shown;
        }
        // A single figure gives no scale to read the chart by, so at least two are needed.
        QVERIFY2(
            drawn.size() >= 2,
            qPrintable(
                QStringLiteral("%1: %2 labels drawn").arg(view->objectName()).arg(drawn.size())));
        // An axis that writes its own figures draws each of them.
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis)) {
            for (const auto& label : categories->categoriesLabels())
                QVERIFY2(
                    drawn.contains(label),
                    qPrintable(QStringLiteral("%1: %2 not drawn").arg(view->objectName(), label)));
        }
    }
    // The tests that follow compare English texts.
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

void ProgressWindowTest::testsOfAFewDaysStandApart_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");  // of tests
    // 0 stands for tests a minute apart, which the test writes one by one instead of with fill().
    QTest::addColumn<int>("days");
    for (const char* code : {"en", "ar"}) {
        // Minutes apart: the clock would put them on one x.
        QTest::addRow("%s, eight tests a minute apart", code)
            << QString::fromLatin1(code) << 8 << 0;
        QTest::addRow("%s, six over a day", code) << QString::fromLatin1(code) << 6 << 1;
        QTest::addRow("%s, twelve over three days", code) << QString::fromLatin1(code) << 12 << 3;
    }
}

// However close in time, the tests stand apart in the order they started, and
// the values above them and the axis's labels never cover each other.
void ProgressWindowTest::testsOfAFewDaysStandApart()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(int, days);
    quorvel::ui::applyLanguage(code);
    if (days == 0) {
        const auto now = QDateTime::currentSecsSinceEpoch();
        // Each call adds one test of ten questions, oldest first. With a count of 8 the times
        // given run from 480 seconds ago to 60 seconds ago.
        for (int test = 0; test < count; ++test)
            QVERIFY(quorvel::benchdata::fillRecord(path, 10, 0, now - 60 * (count - test),
                                                   static_cast<unsigned>(test)));
    } else {
        // Ten questions make one test, so this gives count tests, which is checked once the window
        // is open.
        fill(count * 10, days);
    }
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets pending layout and drawing events run, since the checks below measure positions in the
    // chart.
    QApplication::processEvents();
    const auto& tests = window.figures()->tests;
    QCOMPARE(static_cast<int>(tests.size()), count);
    auto* chart = progressParts(&window).successChart()->chart();
    // QMap keeps its keys sorted, so walking it goes through the points from left to right,
    // whichever series they come from.
    QMap<qreal, std::int64_t> startedAt;  // by x
    QList<QRectF> labels;
    for (auto* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        QVERIFY(line);
        // Few enough for their values to be written, and room enough for them.
        QVERIFY(line->pointLabelsVisible());
        // The room for a value is measured with the text for 100 percent, so that shorter values
        // fit in it too.
        const QFontMetricsF metrics(line->pointLabelsFont());
        const QSizeF size(metrics.horizontalAdvance(quorvel::ui::percentText(100)),
                          metrics.height());
        for (const auto& point : line->points()) {
            QVERIFY2(!startedAt.contains(point.x()), "two tests on one x");
            // The 0 only holds the place; the start times are filled in once all points of all
            // series are known.
            startedAt.insert(point.x(), 0);
            const auto at = chart->mapToPosition(point, line);
            QVERIFY(chart->plotArea().contains(at));
            // The rectangle is centred over the point and rests on it. For a point at (100, 50)
            // and a size of 30 by 12 it spans 85 to 115 across and 38 to 50 down.
            const QRectF label(at.x() - size.width() / 2, at.y() - size.height(), size.width(),
                               size.height());
            // The list is shared by all series, so a practice's value may not cover a test's
            // either.
            for (const auto& other : labels)
                QVERIFY2(!other.intersects(label), "two values on top of each other");
            labels << label;
        }
    }
    QCOMPARE(startedAt.size(), static_cast<int>(tests.size()));
    // From left to right in the order they started.
    int row = 0;
    // The nth point from the left is given the start of the nth test in the figures. The check of
    // the axis labels below relies on this pairing.
    for (auto test = startedAt.begin(); test != startedAt.end(); ++test, ++row)
        *test = tests[static_cast<std::size_t>(row)].startedUtc;
    QVERIFY(std::is_sorted(startedAt.begin(), startedAt.end()));
    auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    QVERIFY(axis);
    const auto names = axis->categoriesLabels();
    QVERIFY(!names.isEmpty());
    // A set drops duplicates, so equal sizes mean that no label appears twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(!axis->labelsTruncated());
    // Each label stands on a test and names the time it started, or its day.
    const auto locale = quorvel::ui::interfaceLocale();
    for (const auto& name : names) {
        // The lookup is by exact value, so the axis must use the very same x as the point, not one
        // that is merely close.
        const auto x = axis->endValue(name);
        QVERIFY2(startedAt.contains(x), qPrintable(name));
        const auto started = QDateTime::fromSecsSinceEpoch(startedAt.value(x));
        QVERIFY2(name == locale.toString(started.time(), QLocale::ShortFormat) ||
                     name == quorvel::ui::dayText(started.date()),
                 qPrintable(name));
    }
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

void ProgressWindowTest::exportWritesTheHistoryCsv()
{
    fill(40, 5);
    const auto target = folder->filePath(QStringLiteral("export.csv"));
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    // The dialog runs inside click(), so the handler must be waiting before the button is pressed.
    modals->expect([&target](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        quorvel::fixtures::fileNameEdit(dialog)->setText(target);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    progressParts(&window).exportButton()->click();
    const auto expected = history::exportCsv(record.store());
    QVERIFY(expected);
    // 40 questions were filled in and the file has one line more, each ended by a carriage return
    // and a line feed.
    QVERIFY(expected->count("\r\n") == 41);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compared as bytes, so a change of line ends or encoding on the way to the file would show.
    QCOMPARE(written.readAll(), *expected);
}

// A file cannot be made inside another file: the learner is told, and the
// file standing in the way is left as it was.
void ProgressWindowTest::exportThatFailsSaysWhy()
{
    fill(10, 2);
    const auto blocker = folder->filePath(QStringLiteral("notes.txt"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    file.close();
    // Uses notes.txt as if it were a folder, which makes creating the file fail.
    const auto target = blocker + QStringLiteral("/export.csv");
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    modals->expect([&target](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        quorvel::fixtures::fileNameEdit(dialog)->setText(target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString warning;
    // The second dialog of the same click: the warning follows once the file dialog has been
    // accepted.
    modals->expect([&warning](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        warning = box->text();
        box->accept();
    });
    progressParts(&window).exportButton()->click();
    // Only the start is compared, as the rest of the message is free to give the reason.
    QVERIFY2(warning.startsWith(QStringLiteral("The record could not be exported to ") +
                                QDir::toNativeSeparators(target)),
             qPrintable(warning));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
}

void ProgressWindowTest::forgetAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Answers the question with Yes or No and checks file and window together: Yes removes the file
// and shows the message page, No leaves both the file and the figures.
void ProgressWindowTest::forgetAsksFirst()
{
    QFETCH(bool, confirm);
    fill(20, 3);
    LearnerRecord record(nullptr, path);
    ProgressWindow window(record);
    QString question;
    modals->expect([&question, confirm](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    progressParts(&window).forgetButton()->click();
    // The learner must be told which file is about to go.
    QVERIFY(question.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(QFile::exists(path), !confirm);
    const bool empty = progressParts(&window).pages()->currentWidget()->objectName() ==
                       QStringLiteral("pgMessage");
    QCOMPARE(empty, confirm);
    if (confirm) QCOMPARE(progressParts(&window).message()->text(), QStringLiteral("No tests yet"));
}

void ProgressWindowTest::extrasMenuOpensTheWindow()
{
    fill(30, 3);
    TfPrepositions main(1u, nullptr, path);
    // Stays -1 if the window never opens, and is set to -1 if it has no figures, so neither can
    // pass for a count.
    int tests = -1;
    modals->expect([&tests](QWidget* modal) {
        auto* window = qobject_cast<ProgressWindow*>(modal);
        QVERIFY(window);
        tests = window->figures() ? window->figures()->totals.tests : -1;
        // trigger() returns only after the window is closed, so the handler has to close it.
        window->reject();
    });
    auto* action = quorvel::fixtures::MainWindowParts(&main).action(
        quorvel::fixtures::Command::ExtrasProgress);
    QVERIFY(action);
    // The ampersand marks g as the menu item's access key.
    QCOMPARE(action->text(), QStringLiteral("Pro&gress..."));
    action->trigger();
    QCOMPARE(tests, 3);
}

QTEST_MAIN(ProgressWindowTest)
// The fortnight's bars, their table and the day's totals come from the
// record's clock: today's bar is what practice would ask now, and ten days
// after the last test nothing is counted today and no streak runs.
void ProgressWindowTest::daysAheadFollowTheLearnersClock()
{
    // A fixed moment at 18:00 in Berlin. Ten days later the clocks there have not yet changed to
    // summer time, so adding whole days of 86400 seconds still gives 18:00.
    const auto end = QDateTime::fromString(QStringLiteral("2027-03-10T18:00:00+01:00"), Qt::ISODate)
                         .toSecsSinceEpoch();
    // Called directly because fill() ends the history at the present time.
    QVERIFY(quorvel::benchdata::fillRecord(path, 600, 30, end));
    const quorvel::drill::LearnerDays berlin{QTimeZone("Europe/Berlin")};
    for (const int later : {0, 10}) {
        const auto now = end + later * 86400;
        LearnerRecord record(nullptr, path);
        // Set before the window is built, as the window works out its days from the record's
        // clock. The moment is captured by value, so the clock stands still during the checks.
        record.setClock({[now] { return now; }, berlin});
        ProgressWindow window(record);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto& daily = window.daily();
        QVERIFY(daily);
        // The number due today is compared with two other sources: the window's own box figures
        // and, below, the questions a practice would choose at this moment.
        QCOMPARE(daily->forecast[0], window.figures()->boxes.due);
        const auto due = quorvel::drill::practiceChoice(
            record.store().boxes(quorvel::drill::kBuiltInBankName), now, 1000, berlin);
        QCOMPARE(daily->forecast[0], static_cast<int>(due.size()));
        if (later > 0) {
            QCOMPARE(daily->today, 0);
            QCOMPARE(daily->streak, 0);
        } else {
            QVERIFY(daily->today > 0);
        }

        auto* table = progressParts(&window).forecastTable();
        auto* chart = progressParts(&window).forecastChart()->chart();
        auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
        QVERIFY(bars);
        QCOMPARE(table->model()->rowCount(), quorvel::history::kForecastDays);
        // Worked out from the calendar date, independently of the record's clock, so that a day
        // counted in another time zone would show.
        const auto today = QDate(2027, 3, 10).addDays(later);
        for (int row = 0; row < quorvel::history::kForecastDays; ++row) {
            QCOMPARE(cell(table, row, 0), quorvel::ui::dayText(today.addDays(row)));
            QCOMPARE(cell(table, row, 1).toInt(), daily->forecast[static_cast<std::size_t>(row)]);
            // These bars stand upright and follow the table's order, so no index is turned round
            // as for the prepositions.
            QCOMPARE(bars->barSets().front()->at(row), cell(table, row, 1).toDouble());
        }
        auto* totals = progressParts(&window).totalsTable();
        const int rows = totals->model()->rowCount();
        // The day's two totals are the last rows of the table and are counted from its end.
        QCOMPARE(cell(totals, rows - 2, 1).toInt(), daily->today);
        QCOMPARE(cell(totals, rows - 1, 1).toInt(), daily->streak);
        QVERIFY(chart->title().contains(
            QStringLiteral("Days in a row with the daily goal met: %1").arg(daily->streak)));
    }
}

#include "progress_window_test.moc"
