/*
 * Computes the learner's figures for a chosen period and shows them as a summary, two charts and
 * four tables, or shows a message in their place. showPeriod drives it all: it gets the store from
 * the learner record, computes figures_, and passes them to showFigures only when the period holds
 * a test, because the success chart reads the first and last one. The tables draw their cells from
 * functions that own copies of the figures, so they do not depend on figures_ staying set. Export
 * and deletion work on the record itself, not on the period shown.
 */
#include "ui/progress_window.h"

#include "bank/bank.h"
#include "history/history_csv.h"
#include "ui/drill_texts.h"
#include "ui/file_dialog.h"
#include "ui/learner_record.h"
#include "ui_progress_window.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace history = quorvel::history;
namespace drill = quorvel::drill;

namespace {

// The period combo box lists them in this order.
constexpr std::array<history::Period, 3> kPeriods{
    history::Period::LastWeek, history::Period::LastMonth, history::Period::Everything};
// The position of Everything in kPeriods and in the combo box; showPeriod also uses it as the
// highest valid index, so it has to follow any change to that list.
constexpr int kEverything = 2;

// Room for a label beside each bar, so no bar needs its colour to be read.
constexpr int kBarHeight = 22;
// Height added once per chart, on top of the height of its bars.
constexpr int kChartMargin = 90;

QString kindText(const history::TestPoint& test)
{
    const auto kind = test.kind == drill::TestKind::Practice ? ProgressWindow::tr("Practice")
                                                             : ProgressWindow::tr("Test");
    //: %1 is "Test" or "Practice": a test answered with the option buttons.
    return test.chosen ? ProgressWindow::tr("%1, by choosing").arg(kind) : kind;
}

QString startedText(std::int64_t startedUtc)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(startedUtc),
                              QStringLiteral("d MMM yyyy HH:mm"));
}

QString confusionText(const history::Confusion& confusion)
{
    const auto text = confusion.times == 1
                          ? ProgressWindow::tr("wrote %1 where %2 was right: once")
                          : ProgressWindow::tr("wrote %1 where %2 was right: %3 times");
    return text.arg(confusion.typed, confusion.expected).arg(confusion.times);
}

// Figures line up on the right, names on the left.
QVariant alignment(int column, int firstNumber)
{
    // Columns from firstNumber on hold figures: with 2, columns 0 and 1 go left and the rest
    // right.
    const Qt::Alignment side = column >= firstNumber ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
}

// The view takes over the new chart but releases the old one to the caller. Without the delete,
// each change of period would leak a chart with its series and axes. The old chart goes last, once
// the view no longer uses it.
void replaceChart(QChartView* view, QChart* chart)
{
    auto* old = view->chart();
    view->setChart(chart);
    delete old;
}

}  // namespace

ProgressWindow::ProgressWindow(LearnerRecord& record, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ProgressWindow>()), record_(record)
{
    ui->setupUi(this);
    for (auto* table : {ui->tvSuccess, ui->tvPrepositions, ui->tvConfusions, ui->tvTotals}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        // Row height follows the font with 8 pixels to spare, so larger text is not cut off.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    }
    ui->tvSuccess->setModel(&success_);
    ui->tvPrepositions->setModel(&prepositions_);
    ui->tvConfusions->setModel(&confusions_);
    ui->tvTotals->setModel(&totals_);
    // A long list of tests is measured by its first rows, not every one.
    ui->tvSuccess->horizontalHeader()->setResizeContentsPrecision(50);
    ui->cvSuccess->setRenderHint(QPainter::Antialiasing);
    ui->cvPrepositions->setRenderHint(QPainter::Antialiasing);
    // Chosen before the signal is connected, so the figures are computed once, by the showPeriod
    // call at the end, and not twice.
    ui->cbPeriod->setCurrentIndex(kEverything);
    connect(ui->cbPeriod, &QComboBox::currentIndexChanged, this, &ProgressWindow::showPeriod);
    connect(ui->btExport, &QPushButton::clicked, this, &ProgressWindow::exportRecord);
    connect(ui->btForget, &QPushButton::clicked, this, &ProgressWindow::forgetRecord);
    resize(1120, 720);
    showPeriod();
}

// The unique_ptr needs the complete Ui type to delete it, and only this source includes it.
ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showPeriod()
{
    // Dropped first, so the early returns below leave no figures of the former period behind.
    figures_.reset();
    // The first call may open the record, and a warning box can appear here if that fails.
    const auto& store = record_.store();
    const auto native = QDir::toNativeSeparators(store.path());
    ui->btExport->setEnabled(store.isOpen());
    if (!store.isOpen()) {
        showMessage(
            tr("The record %1 could not be opened, so there is no progress to show.").arg(native));
        return;
    }
    // currentIndex is -1 when nothing is selected; the clamp turns that into 0, the last week, and
    // keeps the array access in range.
    const auto index = std::clamp(ui->cbPeriod->currentIndex(), 0, kEverything);
    // The query names the built-in bank and passes that bank's size, together with the present
    // time.
    const history::ProgressQuery query{
        kPeriods[static_cast<std::size_t>(index)], QDateTime::currentSecsSinceEpoch(),
        drill::kBuiltInBankName, static_cast<int>(quorvel::bank::sentenceBank().templates.size())};
    QString error;
    figures_ = history::computeProgress(store, query, &error);
    if (!figures_) {
        showMessage(tr("The record %1 could not be read: %2.").arg(native, error));
        return;
    }
    // showSuccess takes front() and back() of the tests, so an empty period has to stop here.
    if (figures_->totals.tests == 0) {
        showMessage(index == kEverything ? tr("No tests yet") : tr("No tests in this period"));
        return;
    }
    showFigures(*figures_);
}

void ProgressWindow::showMessage(const QString& text)
{
    // The old summary is emptied as well as hidden, so its text does not linger beside the
    // message.
    ui->laSummary->clear();
    ui->laSummary->hide();
    ui->laMessage->setText(text);
    ui->laMessage->setAccessibleName(text);
    ui->stPages->setCurrentWidget(ui->pgMessage);
}

void ProgressWindow::showFigures(const history::Progress& figures)
{
    const auto& totals = figures.totals;
    // Rounds to the nearest whole percent in integers by adding half the divisor: 2 of 3 gives
    // (400 + 3) / 6 = 67, and 1 of 8 gives (200 + 8) / 16 = 13. With no counted questions the
    // result is 0, which avoids dividing by zero.
    const int percent = totals.questions == 0
                            ? 0
                            : (totals.correct * 200 + totals.questions) / (2 * totals.questions);
    const auto summary = tr("Tests: %1 (practice: %2). Counted questions: %3, %4% answered "
                            "correctly. Sentences due for practice now: %5.")
                             .arg(totals.tests)
                             .arg(totals.practices)
                             .arg(totals.questions)
                             .arg(percent)
                             .arg(figures.boxes.due);
    ui->laSummary->setText(summary);
    ui->laSummary->setAccessibleName(summary);
    ui->laSummary->show();
    showSuccess(figures);
    showPrepositions(figures);
    showConfusions(figures);
    showTotals(figures);
    ui->stPages->setCurrentWidget(ui->twFigures);
}

QChart* ProgressWindow::newChart() const
{
    // Created without a parent; it belongs to the caller until replaceChart hands it to a view.
    auto* chart = new QChart;
    // The chart follows the window: dark text on light, light on dark.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

void ProgressWindow::showSuccess(const history::Progress& figures)
{
    auto* chart = newChart();
    auto* tests = new QLineSeries;
    auto* practice = new QLineSeries;
    tests->setName(tr("Test"));
    practice->setName(tr("Practice"));
    QList<QPointF> testPoints;
    QList<QPointF> practicePoints;
    for (const auto& point : figures.tests) {
        auto& points = point.kind == drill::TestKind::Practice ? practicePoints : testPoints;
        // The time axis counts milliseconds since the epoch while the record holds seconds: 1,000
        // s is plotted at 1,000,000. Points go to one of two lists, so that each kind becomes a
        // line of its own.
        points.append(QPointF(static_cast<qreal>(point.startedUtc) * 1000, point.success));
    }
    tests->replace(testPoints);
    practice->replace(practicePoints);
    auto* xAxis = new QDateTimeAxis;
    xAxis->setFormat(QStringLiteral("d MMM"));
    xAxis->setTitleText(tr("Start of the test"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    yAxis->setLabelFormat(QStringLiteral("%d%"));
    yAxis->setTitleText(tr("Success"));
    // Both axes must belong to the chart before a series can be attached to them in the loop
    // below.
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (auto* series : {tests, practice}) {
        if (series->count() == 0) {
            // An empty series is left out, so the legend does not name a kind without tests. The
            // chart does not own it yet, hence the delete. The pointer dangles afterwards, which
            // is why the practice styling below first checks practicePoints.
            delete series;
            continue;
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        series->setPointsVisible(true);
    }
    // Practice differs by its dashes and larger points, not by colour alone.
    if (!practicePoints.isEmpty()) {
        // Starts from the pen the series has inside the chart and changes only its style and
        // width, so the line keeps its colour.
        auto pen = practice->pen();
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(2);
        practice->setPen(pen);
        practice->setMarkerSize(9);
    }
    const qint64 first = figures.tests.front().startedUtc;
    const qint64 last = figures.tests.back().startedUtc;
    const qint64 day = 24 * 60 * 60;
    // Half a day is added on each side. A single test would otherwise give a range of zero width;
    // a test at noon gets an axis from midnight to midnight.
    xAxis->setRange(QDateTime::fromSecsSinceEpoch(first - day / 2),
                    QDateTime::fromSecsSinceEpoch(std::max(last, first) + day / 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    replaceChart(ui->cvSuccess, chart);

    // Both start at the opposite end of the scale, so the first test replaces them: a lone test
    // with 70% gives 70 and 70.
    int lowest = 100;
    int highest = 0;
    for (const auto& point : figures.tests) {
        lowest = std::min(lowest, point.success);
        highest = std::max(highest, point.success);
    }
    ui->cvSuccess->setAccessibleDescription(
        tr("Tests: %1, from %2 to %3, success between %4% and %5%. The table beside the "
           "chart lists every test.")
            .arg(figures.tests.size())
            .arg(startedText(first), startedText(last))
            .arg(lowest)
            .arg(highest));

    // The cell function captures its own copy of the tests, because the table may ask for cells
    // long after this call and after figures_ has been reset.
    success_.setFigures(
        {tr("Started"), tr("Kind"), tr("Questions"), tr("Correct"), tr("False"), tr("Success")},
        static_cast<int>(figures.tests.size()),
        [tests = figures.tests](int row, int column, int role) -> QVariant {
            const auto& test = tests[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 2);
            // A screen reader gets the whole test as a sentence from whichever cell it is on, so a
            // figure is not read without its context.
            if (role == Qt::AccessibleTextRole) {
                return tr("%1 of %2: %3 questions, %4 correct, %5 false, success %6%")
                    .arg(kindText(test), startedText(test.startedUtc))
                    .arg(test.questions)
                    .arg(test.correct)
                    .arg(test.wrong)
                    .arg(test.success);
            }
            // Empty for the roles not handled above, which leaves the view to its defaults.
            if (role != Qt::DisplayRole) return {};
            switch (column) {
                case 0:
                    return startedText(test.startedUtc);
                case 1:
                    return kindText(test);
                case 2:
                    return test.questions;
                case 3:
                    return test.correct;
                case 4:
                    return test.wrong;
                default:
                    return tr("%1%").arg(test.success);
            }
        });
    // The newest test is the one a learner looks for first.
    ui->tvSuccess->scrollToBottom();
}

void ProgressWindow::showPrepositions(const history::Progress& figures)
{
    auto* chart = newChart();
    auto* rates = new QBarSet(tr("Hit rate"));
    QStringList categories;
    // Bars are drawn from the bottom up: the weakest goes last, to the top.
    for (auto rate = figures.prepositions.rbegin(); rate != figures.prepositions.rend(); ++rate) {
        *rates << rate->percent();
        // Each round adds one bar value and one category. The two are matched by position alone,
        // so they have to be added in step.
        categories << (rate->blanks == 1
                           ? tr("%1 (1 blank)").arg(rate->preposition)
                           : tr("%1 (%2 blanks)").arg(rate->preposition).arg(rate->blanks));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(rates);
    series->setBarWidth(0.7);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    // The labels stand outside the bars, on the chart's background, so they take the colour the
    // theme uses for the title there.
    rates->setLabelColor(chart->titleBrush().color());
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    // Names stay whole, since each one also carries its number of blanks.
    names->setTruncateLabels(false);
    auto* values = new QValueAxis;
    // Past 100 so that the label of a full bar still fits.
    values->setRange(0, 115);
    // Ticks are counted from 0 in steps of 20, which gives 0, 20, 40, 60, 80 and 100. A fixed
    // number of ticks would divide the range up to 115 into uneven figures.
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(20);
    values->setLabelFormat(QStringLiteral("%d%"));
    values->setTitleText(tr("Blanks filled right"));
    chart->addAxis(names, Qt::AlignLeft);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(names);
    series->attachAxis(values);
    chart->legend()->hide();
    replaceChart(ui->cvPrepositions, chart);
    // The chart grows with the list so that bars keep their thickness: 12 prepositions need 90 +
    // 22 * 12 = 354 pixels.
    ui->cvPrepositions->setMinimumHeight(
        kChartMargin + kBarHeight * static_cast<int>(figures.prepositions.size()));

    const auto& weakest = figures.prepositions.front();
    const auto& strongest = figures.prepositions.back();
    ui->cvPrepositions->setAccessibleDescription(
        tr("Prepositions: %1, weakest first. Weakest: %2, %3% of %4 blanks; strongest: %5, "
           "%6% of %7 blanks. The table beside the chart lists every one.")
            .arg(figures.prepositions.size())
            .arg(weakest.preposition)
            .arg(weakest.percent())
            .arg(weakest.blanks)
            .arg(strongest.preposition)
            .arg(strongest.percent())
            .arg(strongest.blanks));

    // The table keeps the order of the figures, weakest first, which matches the chart read from
    // the top.
    prepositions_.setFigures(
        {tr("Preposition"), tr("Blanks"), tr("Filled right"), tr("Hit rate")},
        static_cast<int>(figures.prepositions.size()),
        [rates = figures.prepositions](int row, int column, int role) -> QVariant {
            const auto& rate = rates[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 1);
            if (role == Qt::AccessibleTextRole) {
                return tr("%1: %2 of %3 blanks filled right, %4%")
                    .arg(rate.preposition)
                    .arg(rate.hits)
                    .arg(rate.blanks)
                    .arg(rate.percent());
            }
            if (role != Qt::DisplayRole) return {};
            switch (column) {
                case 0:
                    return rate.preposition;
                case 1:
                    return rate.blanks;
                case 2:
                    return rate.hits;
                default:
                    return tr("%1%").arg(rate.percent());
            }
        });
}

void ProgressWindow::showConfusions(const history::Progress& figures)
{
    confusions_.setFigures(
        {tr("You wrote"), tr("Where this was right"), tr("Times")},
        static_cast<int>(figures.confusions.size()),
        [confusions = figures.confusions](int row, int column, int role) -> QVariant {
            const auto& confusion = confusions[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 2);
            // The sentence serves as tooltip too, so pointing at any cell explains how its row is
            // to be read.
            if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
                return confusionText(confusion);
            if (role != Qt::DisplayRole) return {};
            switch (column) {
                case 0:
                    return confusion.typed;
                case 1:
                    return confusion.expected;
                default:
                    return confusion.times;
            }
        });
}

void ProgressWindow::showTotals(const history::Progress& figures)
{
    const auto& totals = figures.totals;
    const auto& boxes = figures.boxes;
    std::vector<std::pair<QString, int>> rows{
        {tr("Tests in the period"), totals.tests},
        {tr("of them practice"), totals.practices},
        {tr("of them answered by choosing"), totals.chosen},
        {tr("Counted questions"), totals.questions},
        {tr("answered correctly"), totals.correct},
        {tr("answered falsely"), totals.wrong},
        {tr("left without an answer"), totals.noAnswer},
        {tr("Sentences of the bank never asked"), boxes.neverAsked},
    };
    // Stops short of the highest box, which gets its own row below because its sentences count as
    // known. Boxes are numbered from 1 and the array from 0, so box 1 is read at index 0.
    for (int box = drill::kLowestBox; box < drill::kHighestBox; ++box) {
        rows.emplace_back(tr("Sentences in box %1 (missed, being relearned)").arg(box),
                          boxes.inBox[static_cast<std::size_t>(box - 1)]);
    }
    rows.emplace_back(tr("Sentences in box %1 (known)").arg(drill::kHighestBox),
                      boxes.inBox[drill::kHighestBox - 1]);
    rows.emplace_back(tr("Sentences due for practice now"), boxes.due);
    // Counted before the call: the rows are moved into the cell function there, and the order in
    // which arguments are evaluated is not fixed.
    const int count = static_cast<int>(rows.size());
    totals_.setFigures({tr("Figure"), tr("Value")}, count,
                       [rows = std::move(rows)](int row, int column, int role) -> QVariant {
                           const auto& [name, value] = rows[static_cast<std::size_t>(row)];
                           if (role == Qt::TextAlignmentRole) return alignment(column, 1);
                           if (role == Qt::AccessibleTextRole)
                               return tr("%1: %2").arg(name).arg(value);
                           if (role != Qt::DisplayRole) return {};
                           // Names are text and values are numbers, so both are wrapped to give
                           // the expression one type.
                           return column == 0 ? QVariant(name) : QVariant(value);
                       });
}

void ProgressWindow::exportRecord()
{
    // Nothing comes back when the dialog is cancelled, and the export ends without a message.
    const auto path = askExportPath();
    if (!path) return;
    const auto native = QDir::toNativeSeparators(*path);
    QByteArray csv;
    QString error;
    // The text is built in memory first, so a record that cannot be read never touches the target
    // file. Failures here and while writing both end at the warning below, with their reason in
    // error.
    if (history::exportCsv(record_.store(), csv, &error)) {
        // Written whole or not at all: an earlier file stays until the new one is complete.
        QSaveFile file(*path);
        // A short write, as on a full disk, counts as failure. Without a successful commit the
        // temporary file is discarded and the target stays as it was.
        if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit()) {
            return;
        }
        error = file.errorString();
    }
    QMessageBox::warning(this, quorvel::ui::dialogCaption(),
                         tr("The record could not be exported to %1: %2.").arg(native, error));
}

std::optional<QString> ProgressWindow::askExportPath()
{
    // confirmOverwrite keeps its default, so the file dialog itself asks before an existing file
    // is replaced.
    FileDialogSetup setup;
    setup.objectName = QStringLiteral("dlgExport");
    setup.title = tr("Export the record");
    setup.filters = {tr("CSV file (*.csv)"), tr("All files (*)")};
    setup.suffix = QStringLiteral("csv");
    setup.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setup.fileName = QStringLiteral("quorvel-history.csv");
    return askForFile(this, setup);
}

void ProgressWindow::forgetRecord()
{
    // A refusal or a failed deletion leaves the figures on screen; the record object has already
    // reported the failure.
    if (!record_.forget(this)) return;
    figures_.reset();
    // Shown directly instead of through showPeriod, which would call store() and so open the
    // record again straight after its deletion.
    showMessage(tr("No tests yet"));
}
