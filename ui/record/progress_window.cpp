/*
 * Turns the learner's record into charts, tables and sentences for a chosen period. showPeriod
 * drives it: it drops the old figures, reads the store through the record, computes new figures,
 * fills the Topics tab and then shows either a message page or the tabs. Charts are rebuilt each
 * time, while the table models stay and are only reset, their callbacks holding copies of the
 * rows. The Topics tab follows the bank in practice_, and a start callback there lets a rule be
 * practised; the query for the other figures names the built-in bank.
 */
#include "ui/record/progress_window.h"

#include "bank/bank.h"
#include "drill/answer_options.h"
#include "history/history_csv.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/record/learner_record.h"
#include "ui/record/test_axis.h"
#include "ui/settings/settings.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/figure_texts.h"
#include "ui/texts/languages.h"
#include "ui/texts/rule_texts.h"
#include "ui_progress_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace history = quorvel::history;
namespace drill = quorvel::drill;

namespace {

// The period combo box lists them in this order.
constexpr std::array<history::Period, 3> kPeriods{
    history::Period::LastWeek, history::Period::LastMonth, history::Period::Everything};
// The index of Everything in kPeriods, and so in the combo box. It is also the upper bound of the
// clamp in showPeriod, so it must stay the last index of the array.
constexpr int kEverything = 2;

// Room for a label beside each bar, so no bar needs its colour to be read.
constexpr int kBarHeight = 22;
// Pixels of height kept for what is not a bar, such as the axis and its title. A chart of 10
// prepositions asks for 90 + 22 * 10 = 310 pixels.
constexpr int kChartMargin = 90;
constexpr int kMostPointLabels = 40;

// Wraps the text from the inside out, so the marks add up: a listening test answered by choosing,
// with forgiveness on, reads "Listening test, by choosing, spaces and capitals forgiven".
QString kindText(const history::TestPoint& test)
{
    auto kind = test.kind == drill::TestKind::Practice ? ProgressWindow::tr("Practice")
                                                       : ProgressWindow::tr("Test");
    //: Progress, the tests' table: a listening test (Test > New listening test).
    if (test.kind == drill::TestKind::Listening) kind = ProgressWindow::tr("Listening test");
    //: %1 is "Test" or "Practice": a test answered with the option buttons.
    const auto answered = test.chosen ? ProgressWindow::tr("%1, by choosing").arg(kind) : kind;
    //: %1 is "Test", "Practice" or "Test, by choosing": a test scored with
    //: Options > Forgive spaces and capitals on.
    return test.forgiven ? ProgressWindow::tr("%1, spaces and capitals forgiven").arg(answered)
                         : answered;
}

QString startedText(std::int64_t startedUtc)
{
    // The record holds seconds in UTC; QDateTime turns them into the computer's local time here.
    return quorvel::ui::dateTimeText(QDateTime::fromSecsSinceEpoch(startedUtc));
}

using quorvel::ui::percentText;

QString number(int value)
{
    return quorvel::ui::figureText(value);
}

QString confusionText(const history::Confusion& confusion)
{
    const auto text = confusion.times == 1
                          ? ProgressWindow::tr("wrote %1 where %2 was right: once")
                          : ProgressWindow::tr("wrote %1 where %2 was right: %3 times");
    return text.arg(confusion.typed, confusion.expected).arg(number(confusion.times));
}

// The columns as wide as their contents and the table as wide as its
// columns, so that each figure stands beside its label and none is cut.
void fitToContents(QTableView* table)
{
    table->resizeColumnsToContents();
    // Read after the columns have their new widths. The scroll bar's width is added whether or not
    // the bar shows, so that it does not cover the last column when it appears.
    const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                      table->verticalScrollBar()->sizeHint().width();
    // An equal minimum and maximum pin the width, so the layout can neither stretch nor squeeze
    // the table.
    table->setMinimumWidth(width);
    table->setMaximumWidth(width);
}

// A value axis from `low` to `high` labelled every `step` from 0 to `top`,
// each figure written as the interface language writes it: Qt's own value
// axis loses its labels once it writes figures that way.
QCategoryAxis* valueAxis(qreal low, qreal high, int step, int top, bool percent)
{
    auto* axis = new QCategoryAxis;
    // By default a category's label stands in the middle of its range. Here it must stand at the
    // range's end, which is the value it names.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(low, high);
    axis->setStartValue(low);
    // `step` must be above 0, or the loop never ends. For the success chart, with a range of -6 to
    // 112, a step of 20 and a top of 100, labels stand at 0, 20, 40, 60, 80 and 100, and none at
    // the ends of the range.
    for (int value = 0; value <= top; value += step)
        axis->append(percent ? percentText(value) : number(value), value);
    return axis;
}

// Figures line up on the right, names on the left.
QVariant alignment(int column, int firstNumber)
{
    // `firstNumber` is the first column that holds figures: with 2, as in the table of tests,
    // columns 0 and 1 go left and the others right.
    const Qt::Alignment side = column >= firstNumber ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
}

// How addBars draws the value axis. `highest` must be above 0 for the axis to have any length, and
// `tickInterval` above 0 for its labels to end. A highest of 100 gives an axis from 0 to 115 whose
// last label is at most 100.
struct BarScale {
    int highest;
    int tickInterval;
    bool percent;
    QString title;
};

// Horizontal bars, each with its value at its end, also a bar of 0.
void addBars(QChart* chart, QBarSet* values, const QStringList& categories, const BarScale& scale)
{
    // Ownership moves as the parts are added: the set to the series, the series and both axes to
    // the chart. Deleting the chart later frees them all.
    auto* series = new QHorizontalBarSeries;
    series->append(values);
    series->setBarWidth(0.7);
    series->setLabelsVisible(true);
    const auto value = QStringLiteral("@value");
    // Qt puts a bar's figure in the place of @value. The pattern itself goes through percentText,
    // so the percent sign stands where the interface language puts it.
    series->setLabelsFormat(scale.percent ? percentText(value) : value);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    // The labels stand outside the bars, on the chart's background, so they take the title's
    // colour, which the theme picks to be read there.
    values->setLabelColor(chart->titleBrush().color());
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    names->setTruncateLabels(false);
    // Past the highest value, so that the label of the longest bar still fits.
    auto* axis =
        valueAxis(0, scale.highest * 1.15, scale.tickInterval, scale.highest, scale.percent);
    axis->setTitleText(scale.title);
    chart->addAxis(names, Qt::AlignLeft);
    // Above the bars: a long list opens scrolled to its top, scale in view.
    chart->addAxis(axis, Qt::AlignTop);
    // An axis can be attached to a series only once both belong to the same chart, so this follows
    // addSeries and addAxis.
    series->attachAxis(names);
    series->attachAxis(axis);
    chart->legend()->hide();
    // Qt writes no value beside a bar of 0; the chart writes it there itself.
    for (int i = 0; i < values->count(); ++i) {
        if (values->at(i) != 0) continue;
        // The chart is the label's parent item, so the label moves with it and is deleted with it.
        auto* label =
            new QGraphicsSimpleTextItem(scale.percent ? percentText(0) : number(0), chart);
        label->setFont(values->labelFont());
        label->setBrush(values->labelColor());
        // In a horizontal bar series x is the value and y the index of the category, so (0, i) is
        // where the empty bar i ends. The label starts 4 pixels to the right of that point and is
        // centred on it by half its height.
        const auto place = [chart, series, label, i] {
            const auto end = chart->mapToPosition(QPointF(0, i), series);
            label->setPos(end.x() + 4, end.y() - label->boundingRect().height() / 2);
        };
        // The plot area gets its size when the chart is laid out and changes with the window, so
        // the label is placed again each time. With the chart as context, the connection ends when
        // the chart goes.
        QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
        place();
    }
}

void replaceChart(QChartView* view, QChart* chart)
{
    // QChartView gives up ownership of the chart it is relieved of, so the old one is fetched
    // first and deleted once the new one is in place.
    auto* old = view->chart();
    view->setChart(chart);
    delete old;
}

}  // namespace

ProgressWindow::ProgressWindow(LearnerRecord& record, QWidget* parent, RulePractice practice)
    : QDialog(parent),
      ui(std::make_unique<Ui::ProgressWindow>()),
      record_(record),
      practice_(std::move(practice))
{
    ui->setupUi(this);
    // Without a bank the built-in one is used. The name is replaced along with it, because the
    // bank supplies the rules and the name selects the answers in the record, and the two must
    // speak of the same bank. The pointer does not own a bank, so one passed in must outlive the
    // window.
    if (!practice_.bank) {
        practice_.bank = &quorvel::bank::sentenceBank();
        practice_.bankName = drill::kBuiltInBankName;
    }
    // Creates tvTopics_ and tvRules_, which the loop below already uses.
    addTopicsTab();
    for (auto* table : {ui->tvSuccess, ui->tvPrepositions, ui->tvConfusions, ui->tvTotals,
                        ui->tvForecast, tvTopics_, tvRules_}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Rows follow the font: a text height of 16 pixels gives rows of 24.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // Each model is set once and kept for the window's life; a change of period only resets it
    // through setFigures.
    ui->tvSuccess->setModel(&success_);
    ui->tvPrepositions->setModel(&prepositions_);
    ui->tvConfusions->setModel(&confusions_);
    ui->tvTotals->setModel(&totals_);
    ui->tvForecast->setModel(&forecast_);
    // A long list of tests is measured by its first rows, not every one.
    ui->tvSuccess->horizontalHeader()->setResizeContentsPrecision(50);
    ui->cvSuccess->setRenderHint(QPainter::Antialiasing);
    ui->cvPrepositions->setRenderHint(QPainter::Antialiasing);
    ui->cvConfusions->setRenderHint(QPainter::Antialiasing);
    ui->cvForecast->setRenderHint(QPainter::Antialiasing);
    // Set before the signal is connected, so the figures are computed once, by the call at the
    // end, and not here as well.
    ui->cbPeriod->setCurrentIndex(kEverything);
    connect(ui->cbPeriod, &QComboBox::currentIndexChanged, this, &ProgressWindow::showPeriod);
    connect(ui->btExport, &QPushButton::clicked, this, &ProgressWindow::exportRecord);
    connect(ui->btForget, &QPushButton::clicked, this, &ProgressWindow::forgetRecord);
    resize(1120, 720);
    showPeriod();
}

// std::unique_ptr can delete only a complete type, and Ui::ProgressWindow is complete here.
ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showPeriod()
{
    // Cleared first, so that the early returns below leave no figures of another period behind.
    figures_.reset();
    daily_.reset();
    topicFigures_.reset();
    // The first call opens the record and may put up a warning; after a failure the store comes
    // back closed, which is tested below.
    const auto& store = record_.store();
    const auto native = QDir::toNativeSeparators(store.path());
    ui->btExport->setEnabled(store.isOpen());
    if (!store.isOpen()) {
        showMessage(
            tr("The record %1 could not be opened, so there is no progress to show.").arg(native));
        return;
    }
    // A combo box with nothing selected has index -1, which becomes 0, the last week, rather than
    // reading before the array.
    const auto index = std::clamp(ui->cbPeriod->currentIndex(), 0, kEverything);
    const auto& builtIn = quorvel::bank::sentenceBank();
    const auto& clock = record_.clock();
    // Read once, so that the progress, the daily figures and the start of the topics' period all
    // count from the same moment.
    const auto now = clock.nowUtc();
    const history::ProgressQuery query{kPeriods[static_cast<std::size_t>(index)],
                                       now,
                                       drill::kBuiltInBankName,
                                       static_cast<int>(builtIn.templates.size()),
                                       drill::bankPrepositions(builtIn),
                                       clock.days};
    auto figures = history::computeProgress(store, query);
    auto daily = history::computeDailyFigures(
        store, {now, clock.days, quorvel::ui::savedDailyGoal(), drill::kBuiltInBankName});
    // Both results are needed, since the totals mix them. When both fail, the message gives the
    // error of the progress figures.
    if (!figures || !daily) {
        const auto& failure = figures ? daily.error() : figures.error();
        showMessage(tr("The record %1 could not be read: %2.")
                        .arg(native, QString::fromStdString(failure.message)));
        return;
    }
    figures_ = std::move(*figures);
    daily_ = *daily;
    // Runs before the test for an empty period, so the topic tables are renewed in that case too.
    // It must also come before showFigures, which measures those tables by their contents.
    showTopics(history::periodStartUtc(query.period, now));
    // showSuccess takes the first and the last test of the list, so a period without tests must
    // not reach it.
    if (figures_->totals.tests == 0) {
        showMessage(index == kEverything ? tr("No tests yet") : tr("No tests in this period"));
        return;
    }
    showFigures(*figures_);
}

void ProgressWindow::showMessage(const QString& text)
{
    // The summary speaks of figures that are no longer on show, so its text goes as well as the
    // label.
    ui->laSummary->clear();
    ui->laSummary->hide();
    ui->laMessage->setText(text);
    ui->laMessage->setAccessibleName(text);
    ui->stPages->setCurrentWidget(ui->pgMessage);
}

void ProgressWindow::showFigures(const history::Progress& figures)
{
    const auto& totals = figures.totals;
    // Rounds to the nearest whole percent without floating point, halves upwards: 2 of 3 gives
    // (400 + 3) / 6 = 67, and 1 of 8 gives (200 + 8) / 16 = 13. No questions give 0 instead of a
    // division by zero.
    const int percent = totals.questions == 0
                            ? 0
                            : (totals.correct * 200 + totals.questions) / (2 * totals.questions);
    const auto summary =
        tr("Tests: %1 (practice: %2). Counted questions: %3, %4 answered "
           "correctly. Sentences due for practice now: %5.")
            .arg(number(totals.tests), number(totals.practices), number(totals.questions),
                 percentText(percent), number(figures.boxes.due));
    ui->laSummary->setText(summary);
    ui->laSummary->setAccessibleName(summary);
    ui->laSummary->show();
    showSuccess(figures);
    showPrepositions(figures);
    showConfusions(figures);
    // This call and showDays read daily_, which showPeriod fills before it comes here; without a
    // value there, reading it would be undefined.
    showTotals(figures);
    showDays(*daily_);
    // Comes after the models have their rows, because the widths are measured from the cells.
    for (auto* table : {ui->tvSuccess, ui->tvPrepositions, ui->tvConfusions, ui->tvTotals,
                        ui->tvForecast, tvTopics_, tvRules_})
        fitToContents(table);
    ui->stPages->setCurrentWidget(ui->twFigures);
}

QChart* ProgressWindow::newChart() const
{
    auto* chart = new QChart;
    // The chart follows the window: dark text on light, light on dark.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // Lightness runs from 0 to 255, so 128 splits it in the middle. The choice is made as the
    // chart is built, so a palette changed later shows at the next refresh.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocale(quorvel::ui::interfaceLocale());
    // The figures that Qt writes itself beside points and bars follow the locale only with this
    // on.
    chart->setLocalizeNumbers(true);
    return chart;
}

void ProgressWindow::showSuccess(const history::Progress& figures)
{
    auto* chart = newChart();
    auto* tests = new QLineSeries;
    auto* practice = new QLineSeries;
    tests->setName(tr("Test"));
    practice->setName(tr("Practice"));
    std::vector<std::int64_t> started;
    for (const auto& point : figures.tests)
        started.push_back(point.startedUtc);
    // Gives the axis together with an x for each test, in the order passed in, so placed.x and
    // figures.tests share their indexes below.
    const auto placed = testAxis(started);
    QList<QPointF> testPoints;
    QList<QPointF> practicePoints;
    for (std::size_t test = 0; test < figures.tests.size(); ++test) {
        const auto& point = figures.tests[test];
        // Only practices get a line of their own; listening tests join the others in the series
        // named Test.
        auto& points = point.kind == drill::TestKind::Practice ? practicePoints : testPoints;
        points.append(QPointF(placed.x[static_cast<qsizetype>(test)], point.success));
    }
    // Sets all points in one change, where appending them singly would signal each one.
    tests->replace(testPoints);
    practice->replace(practicePoints);
    const qint64 first = figures.tests.front().startedUtc;
    const qint64 last = figures.tests.back().startedUtc;
    auto* xAxis = placed.axis;
    xAxis->setTitleText(tr("Start of the test"));
    // Room below 0 and above 100, so that a point there and its label are whole.
    auto* yAxis = valueAxis(-6, 112, 20, 100, true);
    yAxis->setTitleText(tr("Success"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    QList<QLineSeries*> shown;
    for (auto* series : {tests, practice}) {
        if (series->count() == 0) {
            // An empty series would still take a place in the legend. The chart does not own it
            // yet, so it is deleted here. After that its pointer is dead, which is why the code
            // below asks practicePoints, and not the series, whether there is a practice to draw.
            delete series;
            continue;
        }
        shown << series;
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        series->setPointsVisible(true);
        series->setPointLabelsFormat(percentText(QStringLiteral("@yPoint")));
        // Without this a label that reaches past the plot area, such as one beside the first or
        // last point, would be cut at its edge.
        series->setPointLabelsClipping(false);
        series->setPointLabelsColor(chart->titleBrush().color());
    }
    // Practice differs by its dashes and larger points, not by colour alone.
    if (!practicePoints.isEmpty()) {
        // A copy of the pen the series got when it joined the chart: changing only its style and
        // width keeps the colour the theme chose.
        auto pen = practice->pen();
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(2);
        practice->setPen(pen);
        // Larger, yet small enough for the value Qt writes at a fixed height above it.
        practice->setMarkerSize(6);
    }
    // A value beside each point while they are few and far enough apart to be read.
    keepPointLabelsApart(chart, shown, kMostPointLabels);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    replaceChart(ui->cvSuccess, chart);

    // Both start at the opposite end of the scale, so the first test sets both and a single test
    // gives the same lowest and highest.
    int lowest = 100;
    int highest = 0;
    for (const auto& point : figures.tests) {
        lowest = std::min(lowest, point.success);
        highest = std::max(highest, point.success);
    }
    ui->cvSuccess->setAccessibleDescription(
        tr("Tests: %1, from %2 to %3, success between %4 and %5. The table beside the "
           "chart lists every test.")
            .arg(number(static_cast<int>(figures.tests.size())))
            .arg(startedText(first), startedText(last))
            .arg(percentText(lowest))
            .arg(percentText(highest)));

    // The callback holds its own copy of the tests, because the view may ask for a cell at any
    // later repaint, also after figures_ has been cleared.
    success_.setFigures(
        {tr("Started"), tr("Kind"), tr("Questions"), tr("Correct"), tr("False"), tr("Success")},
        static_cast<int>(figures.tests.size()),
        [tests = figures.tests](int row, int column, int role) -> QVariant {
            const auto& test = tests[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 2);
            // A cell of any column speaks its whole row, so a figure is never read out without the
            // test it belongs to.
            if (role == Qt::AccessibleTextRole) {
                return tr("%1 of %2: %3 questions, %4 correct, %5 false, success %6")
                    .arg(kindText(test), startedText(test.startedUtc))
                    .arg(number(test.questions))
                    .arg(number(test.correct))
                    .arg(number(test.wrong))
                    .arg(percentText(test.success));
            }
            if (role != Qt::DisplayRole) return {};
            switch (column) {
                case 0:
                    return startedText(test.startedUtc);
                case 1:
                    return kindText(test);
                case 2:
                    // Numbers go out as numbers, and the view's delegate writes them by its own
                    // locale; the percentage below is ready-made text.
                    return test.questions;
                case 3:
                    return test.correct;
                case 4:
                    return test.wrong;
                default:
                    return percentText(test.success);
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
        categories << (rate->blanks == 1
                           ? tr("%1 (1 blank)").arg(rate->preposition)
                           : tr("%1 (%2 blanks)").arg(rate->preposition, number(rate->blanks)));
    }
    // The scale is fixed at 100 with a label every 20, whatever the best rate is, so the bars of
    // two periods can be compared by length.
    addBars(chart, rates, categories, {100, 20, true, tr("Blanks filled right")});
    replaceChart(ui->cvPrepositions, chart);
    // The height grows with the list, so bars keep their thickness and their names: 20
    // prepositions ask for 90 + 22 * 20 = 530 pixels.
    ui->cvPrepositions->setMinimumHeight(
        kChartMargin + kBarHeight * static_cast<int>(figures.prepositions.size()));

    // Relies on the list being sorted weakest first, as the loop above does, and on its having at
    // least one entry.
    const auto& weakest = figures.prepositions.front();
    const auto& strongest = figures.prepositions.back();
    ui->cvPrepositions->setAccessibleDescription(
        tr("Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, "
           "%6 of %7 blanks. The table beside the chart lists every one.")
            .arg(number(static_cast<int>(figures.prepositions.size())), weakest.preposition,
                 percentText(weakest.percent()), number(weakest.blanks), strongest.preposition,
                 percentText(strongest.percent()), number(strongest.blanks)));

    prepositions_.setFigures(
        {tr("Preposition"), tr("Blanks"), tr("Filled right"), tr("Hit rate")},
        static_cast<int>(figures.prepositions.size()),
        [rates = figures.prepositions](int row, int column, int role) -> QVariant {
            const auto& rate = rates[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 1);
            if (role == Qt::AccessibleTextRole) {
                return tr("%1: %2 of %3 blanks filled right, %4")
                    .arg(rate.preposition, number(rate.hits), number(rate.blanks),
                         percentText(rate.percent()));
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
                    return percentText(rate.percent());
            }
        });
}

void ProgressWindow::showConfusions(const history::Progress& figures)
{
    auto* chart = newChart();
    auto* times = new QBarSet(tr("Times"));
    QStringList categories;
    // Starts at 1, so that an empty list still gives the axis a length.
    int most = 1;
    // The most frequent at the top.
    for (auto confusion = figures.confusions.rbegin(); confusion != figures.confusions.rend();
         ++confusion) {
        *times << confusion->times;
        //: Label of a bar in the chart of confusions: %1 is what the learner
        //: wrote, %2 the preposition that was right.
        categories << tr("wrote %1 where %2 was right").arg(confusion->typed, confusion->expected);
        most = std::max(most, confusion->times);
    }
    // Aims at about five steps: 23 gives an interval of 4, with labels from 0 to 20. Fewer than 5
    // would give 0, with which valueAxis would never finish, so it is raised to 1.
    const int interval = std::max(1, most / 5);
    addBars(chart, times, categories, {most, interval, false, tr("Times")});
    replaceChart(ui->cvConfusions, chart);
    ui->cvConfusions->setAccessibleDescription(
        tr("The ten most frequent confusions, the most frequent first. The table beside the "
           "chart lists them."));

    confusions_.setFigures(
        {tr("You wrote"), tr("Where this was right"), tr("Times")},
        static_cast<int>(figures.confusions.size()),
        [confusions = figures.confusions](int row, int column, int role) -> QVariant {
            const auto& confusion = confusions[static_cast<std::size_t>(row)];
            if (role == Qt::TextAlignmentRole) return alignment(column, 2);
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
        //: Tests scored with Options > Forgive spaces and capitals on.
        {tr("of them with spaces and capitals forgiven"), totals.forgiven},
        {tr("Counted questions"), totals.questions},
        {tr("answered correctly"), totals.correct},
        {tr("answered falsely"), totals.wrong},
        {tr("left without an answer"), totals.noAnswer},
        //: Blanks of false answers that held a word which is no preposition
        //: of the bank (a typo such as "befor"); they are not confusions.
        {tr("Spelling slips"), totals.spellingSlips},
        {tr("Sentences of the bank never asked"), boxes.neverAsked},
    };
    // Boxes are numbered from kLowestBox but stored from index 0, hence the `box - 1`. The highest
    // box is left out of the loop, since its row below calls the sentences known and not missed.
    for (int box = drill::kLowestBox; box < drill::kHighestBox; ++box) {
        rows.emplace_back(tr("Sentences in box %1 (missed, being relearned)").arg(box),
                          boxes.inBox[static_cast<std::size_t>(box - 1)]);
    }
    rows.emplace_back(tr("Sentences in box %1 (known)").arg(drill::kHighestBox),
                      boxes.inBox[drill::kHighestBox - 1]);
    rows.emplace_back(tr("Sentences due for practice now"), boxes.due);
    //: A day starts at 4 in the morning, so a late-night test counts for the day before.
    rows.emplace_back(tr("Questions counted today"), daily_->today);
    //: The daily goal is set with Options > Daily goal in the main window.
    rows.emplace_back(tr("Days in a row with the daily goal met"), daily_->streak);
    // Taken before the rows move into the callback: arguments are evaluated in no fixed order, so
    // asking for the size inside the call could find the vector already emptied.
    const int count = static_cast<int>(rows.size());
    totals_.setFigures({tr("Figure"), tr("Value")}, count,
                       [rows = std::move(rows)](int row, int column, int role) -> QVariant {
                           const auto& [name, value] = rows[static_cast<std::size_t>(row)];
                           if (role == Qt::TextAlignmentRole) return alignment(column, 1);
                           if (role == Qt::AccessibleTextRole)
                               return tr("%1: %2").arg(name, number(value));
                           if (role != Qt::DisplayRole) return {};
                           return column == 0 ? QVariant(name) : QVariant(value);
                       });
}

void ProgressWindow::showDays(const history::DailyFigures& daily)
{
    auto* chart = newChart();
    auto* due = new QBarSet(tr("Sentences due"));
    // The day comes from the record's own day rules, which also went into the forecast, and not
    // from the calendar. A label therefore names the day its bar was counted for.
    const auto today = record_.clock().days.dayOf(record_.clock().nowUtc());
    QStringList days;
    // At least 1, so that a forecast with nothing due still gets an axis with a length.
    int most = 1;
    for (int ahead = 0; ahead < history::kForecastDays; ++ahead) {
        const int count = daily.forecast[static_cast<std::size_t>(ahead)];
        *due << count;
        days << quorvel::ui::dayText(today.addDays(ahead));
        most = std::max(most, count);
    }
    auto* series = new QBarSeries;
    series->append(due);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    due->setLabelColor(chart->titleBrush().color());
    chart->addSeries(series);
    auto* dayNames = new QBarCategoryAxis;
    dayNames->append(days);
    //: Axis of the chart of sentences due: the next 14 days, today first; today's bar
    //: also holds the sentences due earlier.
    dayNames->setTitleText(tr("Day, today first"));
    // A round step: 1, 2 or 5 times a power of ten, some five of them up the axis.
    int step = 1;
    // The step climbs 1, 2, 5, 10, 20, 50 and so on: one that begins with 2 is multiplied by two
    // and a half, the others by two. It stops once five steps reach the highest bar: 37 passes 5,
    // 10 and 25 and stops at a step of 10, as 50 is enough.
    while (step * 5 < most)
        step = QString::number(step).startsWith(u'2') ? step * 5 / 2 : step * 2;
    // Rounds the highest count up to a whole step: 37 with a step of 10 gives (37 + 9) / 10 * 10 =
    // 40. The axis then runs to 44.8, which leaves room for the label above the tallest bar.
    const int top = (most + step - 1) / step * step;
    auto* counts = valueAxis(0, top * 1.12, step, top, false);
    counts->setTitleText(tr("Sentences due"));
    chart->addAxis(dayNames, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(dayNames);
    series->attachAxis(counts);
    chart->legend()->hide();
    // Uses the same source texts as two rows of the totals table, so both places read alike in
    // each language.
    chart->setTitle(
        tr("%1: %2").arg(tr("Questions counted today"), number(daily.today)) +
        QStringLiteral(" \u00b7 ") +
        tr("%1: %2").arg(tr("Days in a row with the daily goal met"), number(daily.streak)));
    replaceChart(ui->cvForecast, chart);
    ui->cvForecast->setAccessibleDescription(
        tr("Sentences due on each of the next %1 days, today first: %2 today. Days in a row "
           "with the daily goal met: %3. The table beside the chart lists every day.")
            .arg(number(history::kForecastDays), number(daily.forecast[0]), number(daily.streak)));

    forecast_.setFigures(
        {tr("Day"), tr("Sentences due")}, history::kForecastDays,
        [days, forecast = daily.forecast](int row, int column, int role) -> QVariant {
            const auto count = forecast[static_cast<std::size_t>(row)];
            const auto& day = days[row];
            if (role == Qt::TextAlignmentRole) return alignment(column, 1);
            if (role == Qt::AccessibleTextRole) return tr("%1: %2").arg(day, number(count));
            if (role != Qt::DisplayRole) return {};
            return column == 0 ? QVariant(day) : QVariant(count);
        });
}

void ProgressWindow::addTopicsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tbTopics"));
    auto* layout = new QVBoxLayout(tab);
    topicsNote_ = new QLabel(tab);
    topicsNote_->setObjectName(QStringLiteral("laTopics"));
    topicsNote_->setWordWrap(true);
    layout->addWidget(topicsNote_);
    tvTopics_ = new QTableView(tab);
    tvTopics_->setObjectName(QStringLiteral("tvTopics"));
    //: Accessible name of the table of success per topic in Progress > Topics.
    tvTopics_->setAccessibleName(tr("Success by topic"));
    // Set here and not in the constructor's list of models, because the handlers below need the
    // selection model that comes with a model; the same holds for the rules' table.
    tvTopics_->setModel(&topics_);
    layout->addWidget(tvTopics_, 1);
    tvRules_ = new QTableView(tab);
    tvRules_->setObjectName(QStringLiteral("tvRules"));
    //: Accessible name of the table of success per rule in Progress > Topics.
    tvRules_->setAccessibleName(tr("Success by rule"));
    tvRules_->setModel(&rules_);
    tvRules_->setWordWrap(true);
    layout->addWidget(tvRules_, 3);
    ruleText_ = new QLabel(tab);
    ruleText_->setObjectName(QStringLiteral("laRuleText"));
    ruleText_->setWordWrap(true);
    // Rules and examples are shown letter for letter; left to guess, the label could take angle
    // brackets in them for markup.
    ruleText_->setTextFormat(Qt::PlainText);
    layout->addWidget(ruleText_);
    for (auto* table : {tvTopics_, tvRules_}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
    }
    const auto practise = [this](const QModelIndex& index) {
        // A window without a start callback has nothing to run, so its rows only show their text.
        // rulesShown_ must have the same order as the rows of rules_, which showTopics sees to by
        // filling both from one list.
        if (!practice_.start || index.row() >= static_cast<int>(rulesShown_.size())) return;
        practiseRule(*rulesShown_[static_cast<std::size_t>(index.row())].rule);
    };
    // The model is reset, never replaced, so its selection model lasts.
    connect(tvRules_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showRuleText(current.row()); });
    // Activating a row, as Enter does, starts a practice from any column. A click does so only in
    // column 0, since clicking elsewhere selects a rule to read its text.
    connect(tvRules_, &QTableView::activated, this, practise);
    connect(tvRules_, &QTableView::clicked, this, [practise](const QModelIndex& index) {
        if (index.column() == 0) practise(index);
    });
    //: Tab of Progress: success by topic (time, place, ...) and by rule. The
    //: letter after & is its Alt shortcut.
    ui->twFigures->addTab(tab, tr("T&opics"));
}

void ProgressWindow::showTopics(std::optional<std::int64_t> sinceUtc)
{
    const auto& bank = *practice_.bank;
    auto tallies = history::sentenceTallies(record_.store(), practice_.bankName, sinceUtc);
    // A failed read gives empty figures, so the tables have no rows and the rest of the method
    // needs no case of its own.
    topicFigures_ = tallies ? history::topicFigures(bank, *tallies) : history::TopicFigures{};
    const auto& figures = *topicFigures_;
    QStringList notes;
    if (!bank.title.empty()) {
        //: Progress > Topics, above its tables; %1 is the title of the sentence bank in use.
        notes << tr("Sentence bank: %1").arg(QString::fromStdString(std::string(bank.title)));
    }
    // Tested before the empty figures: the answers of a bank without annotations belong to no
    // topic, and the learner should read that reason and not that there are no answers.
    if (bank.notes.empty()) {
        //: Progress > Topics, for a sentence bank without annotations.
        notes << tr("The sentence bank in use names no topics.");
    } else if (figures.topics.empty()) {
        //: Progress > Topics, when no answer of the period is of the bank in use.
        notes << tr("No answers of this sentence bank in this period.");
    } else {
        //: Progress > Topics, above its tables.
        notes << tr("Blanks filled right, weakest first.");
    }
    topicsNote_->setText(notes.join(u'\n'));

    topics_.setFigures({tr("Topic"), tr("Blanks"), tr("Filled right"), tr("Success")},
                       static_cast<int>(figures.topics.size()),
                       [rows = figures.topics](int row, int column, int role) -> QVariant {
                           const auto& [topic, rate] = rows[static_cast<std::size_t>(row)];
                           if (role == Qt::TextAlignmentRole) return alignment(column, 1);
                           if (role == Qt::AccessibleTextRole) {
                               return tr("%1: %2 of %3 blanks filled right, %4")
                                   .arg(quorvel::ui::topicName(topic), number(rate.hits),
                                        number(rate.blanks), percentText(rate.percent()));
                           }
                           if (role != Qt::DisplayRole) return {};
                           switch (column) {
                               case 0:
                                   return quorvel::ui::topicName(topic);
                               case 1:
                                   return rate.blanks;
                               case 2:
                                   return rate.hits;
                               default:
                                   return percentText(rate.percent());
                           }
                       });
    // Every topic in sight at once, the rules below taking the rest.
    tvTopics_->setFixedHeight(tvTopics_->horizontalHeader()->sizeHint().height() +
                              static_cast<int>(std::size(quorvel::bank::kTopics)) *
                                  tvTopics_->verticalHeader()->defaultSectionSize() +
                              2 * tvTopics_->frameWidth());
    const bool practise = static_cast<bool>(practice_.start);
    QStringList headers{tr("Rule"), tr("Topic"), tr("Blanks"), tr("Filled right"), tr("Success")};
    //: Progress > Topics, the header of the column whose cells start a practice of their row's
    //: rule.
    if (practise) headers.insert(0, tr("Practice"));
    // How far the rule's own columns are shifted. With the practice column, column 3 is 3 - 1 = 2,
    // the blanks; without it, column 2 is. The callback subtracts this before it picks a value.
    const int first = practise ? 1 : 0;
    rules_.setFigures(headers, static_cast<int>(figures.rules.size()),
                      [rows = figures.rules, first, link = palette().color(QPalette::Link)](
                          int row, int column, int role) -> QVariant {
                          const auto& [rule, rate] = rows[static_cast<std::size_t>(row)];
                          // A link's look: a click on it, or Enter on its row, starts the practice.
                          if (column < first) {
                              if (role == Qt::ForegroundRole) return link;
                              if (role == Qt::FontRole) {
                                  QFont font;
                                  font.setUnderline(true);
                                  return font;
                              }
                              if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
                                  return tr("Practise: %1").arg(quorvel::ui::ruleName(*rule));
                              //: Progress > Topics, on each rule's row: click to practise the
                              //: sentences of that rule, the ones due first.
                              if (role == Qt::DisplayRole) return tr("Practise");
                              return {};
                          }
                          if (role == Qt::TextAlignmentRole) {
                              const int at = column - first;
                              // After the shift, 2 to 4 are the blanks, the hits and the success.
                              // The constant arguments stand for right and left, because the
                              // figures begin at a column that depends on the shift.
                              return at >= 2 && at <= 4 ? alignment(1, 1) : alignment(0, 1);
                          }
                          if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
                              return tr("%1: %2 of %3 blanks filled right, %4")
                                  .arg(quorvel::ui::ruleName(*rule), number(rate.hits),
                                       number(rate.blanks), percentText(rate.percent()));
                          }
                          if (role != Qt::DisplayRole) return {};
                          switch (column - first) {
                              case 0:
                                  return quorvel::ui::ruleName(*rule);
                              case 1:
                                  return quorvel::ui::topicName(rule->topic);
                              case 2:
                                  return rate.blanks;
                              case 3:
                                  return rate.hits;
                              case 4:
                                  return percentText(rate.percent());
                              case 5:
                                  return quorvel::ui::ruleExplanation(*rule);
                              default:
                                  return {};
                          }
                      });
    // Must be in place before a row is made current below: that signal runs showRuleText, which
    // looks the row up in this list.
    rulesShown_ = figures.rules;
    ruleText_->clear();
    if (!rulesShown_.empty()) tvRules_->setCurrentIndex(rules_.index(0, 0));
    // Needed for an empty list, where no row becomes current and no signal comes: the row is then
    // -1, and showRuleText clears the label.
    showRuleText(tvRules_->currentIndex().row());
}

void ProgressWindow::showRuleText(int row)
{
    if (row < 0 || row >= static_cast<int>(rulesShown_.size())) return ruleText_->clear();
    const auto& rule = *rulesShown_[static_cast<std::size_t>(row)].rule;
    //: Progress > Topics, below the rules: %1 the rule chosen in the table, %2 what it
    //: says, %3 its examples (English).
    ruleText_->setText(tr("%1: %2 (%3)")
                           .arg(quorvel::ui::ruleName(rule), quorvel::ui::ruleExplanation(rule),
                                quorvel::ui::ruleExamples(rule)));
}

void ProgressWindow::practiseRule(const quorvel::bank::Rule& rule)
{
    // A limit of 0 or less is raised to 1, so a rule that has sentences can still give a practice.
    const auto plan = record_.rulePractice(*practice_.bank, practice_.bankName, rule.key,
                                           std::max(1, practice_.limit));
    // With nothing to ask, the window stays open and no practice starts.
    if (plan.empty()) return;
    // The window closes before the practice begins, so the practice does not run behind a modal
    // dialog. If exec opened it, exec returns only after this method ends, so practice_ can still
    // be used on the next line.
    accept();
    practice_.start(plan);
}

void ProgressWindow::exportRecord()
{
    const auto path = askExportPath();
    if (!path) return;
    const auto native = QDir::toNativeSeparators(*path);
    // The whole text is made before the file is touched, so a record that cannot be read leaves
    // the chosen file as it was.
    const auto csv = history::exportCsv(record_.store());
    QString error;
    if (csv) {
        // Written whole or not at all: an earlier file stays until the new one is complete.
        QSaveFile file(*path);
        // write returns -1 on failure and otherwise the bytes taken, so comparing with the full
        // size catches both an error and a short write. Only commit puts the new file in the old
        // one's place; leaving without it discards what was written.
        if (file.open(QIODevice::WriteOnly) && file.write(*csv) == csv->size() && file.commit()) {
            return;
        }
        error = file.errorString();
    } else {
        error = QString::fromStdString(csv.error().message);
    }
    // Path and error go in with a single call of arg. With one call for each, a path that contains
    // %2 would have the error text put inside it.
    QMessageBox::warning(this, quorvel::ui::dialogCaption(),
                         tr("The record could not be exported to %1: %2.").arg(native, error));
}

std::optional<QString> ProgressWindow::askExportPath()
{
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
    // Passes itself as the asker, so the question stands over this window. False means a refusal
    // or a failed deletion, and the figures stay on show in both cases.
    if (!record_.forget(this)) return;
    figures_.reset();
    daily_.reset();
    // Shown directly and not through showPeriod, whose call of store() would open the record again
    // right after it was deleted.
    showMessage(tr("No tests yet"));
}
