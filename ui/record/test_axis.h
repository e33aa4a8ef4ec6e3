#pragma once

#include <QList>

#include <cstdint>
#include <vector>

class QCategoryAxis;
class QChart;
class QLineSeries;

// Where the chart of success puts its tests along, and the axis naming them.
struct TestAxis {
    QList<double> x;  // one per test, in the order given
    QCategoryAxis* axis = nullptr;
};

// Tests of many days stand at their times on an axis of days. Tests of a day
// or a few (minutes apart, or in the same second) stand one beside the other
// in the order they started, on an axis that names their times: no two share
// an x. `startedUtc` is in the order the tests started.
TestAxis testAxis(const std::vector<std::int64_t>& startedUtc);

// Shows the values above the points while no two of them, of any series,
// would cover each other at the chart's present size, and keeps it so.
void keepPointLabelsApart(QChart* chart, const QList<QLineSeries*>& series, int mostLabels);
