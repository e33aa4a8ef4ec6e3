#include "ui/record/test_axis.h"

#include "ui/texts/figure_texts.h"
#include "ui/texts/languages.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QSet>

#include <algorithm>

namespace {

// Tests of up to this many calendar days stand by their order, not their time.
constexpr qint64 kFewDays = 4;
constexpr int kMostLabels = 8;

// A day axis with one label at the noon of each labelled day, so that no two
// labels name the same day, whatever the clock does in between.
QCategoryAxis* dayAxis(QDate first, QDate last)
{
    const auto days = first.daysTo(last) + 1;
    const auto step = (days + kMostLabels - 1) / kMostLabels;
    const auto noon = [](QDate day) {
        return static_cast<qreal>(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
    };
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto end = first.addDays(((days + step - 1) / step) * step);
    axis->setRange(QDateTime(first.startOfDay()).toMSecsSinceEpoch(),
                   QDateTime(end.startOfDay()).toMSecsSinceEpoch());
    axis->setStartValue(axis->min());
    for (auto day = first; day < end; day = day.addDays(step))
        axis->append(quorvel::ui::dayText(day), noon(day));
    return axis;
}

// The tests side by side. Over one day every few of them is named by the
// time it started; over a few, the first of each day by its day.
QCategoryAxis* orderAxis(const std::vector<QDateTime>& started)
{
    const auto count = static_cast<int>(started.size());
    const bool oneDay = started.front().date() == started.back().date();
    const auto locale = quorvel::ui::interfaceLocale();
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, count - 0.5);
    axis->setStartValue(axis->min());
    const int step = oneDay ? (count + kMostLabels - 1) / kMostLabels : 1;
    QSet<QString> named;
    for (int test = 0; test < count; test += step) {
        const auto& time = started[static_cast<std::size_t>(test)];
        const auto label = oneDay ? locale.toString(time.time(), QLocale::ShortFormat)
                                  : quorvel::ui::dayText(time.date());
        // Tests of the same minute, or day, share one label: the first's.
        if (named.contains(label)) continue;
        named.insert(label);
        axis->append(label, test);
    }
    return axis;
}

}  // namespace

TestAxis testAxis(const std::vector<std::int64_t>& startedUtc)
{
    TestAxis placed;
    if (startedUtc.empty()) return placed;
    std::vector<QDateTime> started;
    for (const auto utc : startedUtc)
        started.push_back(QDateTime::fromSecsSinceEpoch(utc));
    const auto first = started.front().date();
    const auto last = std::max(started.front(), started.back()).date();
    if (first.daysTo(last) < kFewDays) {
        placed.axis = orderAxis(started);
        for (int test = 0; test < static_cast<int>(started.size()); ++test)
            placed.x << test;
    } else {
        placed.axis = dayAxis(first, last);
        for (const auto utc : startedUtc)
            placed.x << static_cast<double>(utc) * 1000;
    }
    placed.axis->setGridLineVisible(false);
    return placed;
}

void keepPointLabelsApart(QChart* chart, const QList<QLineSeries*>& series, int mostLabels)
{
    const auto place = [chart, series, mostLabels] {
        int count = 0;
        for (auto* line : series)
            count += line->count();
        bool apart = count <= mostLabels;
        QList<QRectF> labels;
        for (auto* line : series) {
            if (!apart) break;
            const QFontMetricsF metrics(line->pointLabelsFont());
            // The widest value a label writes, standing above its point.
            const QSizeF size(metrics.horizontalAdvance(quorvel::ui::percentText(100)),
                              metrics.height());
            for (const auto& point : line->points()) {
                const auto at = chart->mapToPosition(point, line);
                const QRectF label(at.x() - size.width() / 2,
                                   at.y() - size.height() - line->markerSize() / 2, size.width(),
                                   size.height());
                apart = std::none_of(labels.begin(), labels.end(), [&label](const QRectF& other) {
                    return other.intersects(label);
                });
                if (!apart) break;
                labels << label;
            }
        }
        for (auto* line : series)
            line->setPointLabelsVisible(apart);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place();
}
