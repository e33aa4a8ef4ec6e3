#pragma once

#include "tests/ui/find_child.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace quorvel::fixtures {

// The Progress window's parts, named here once for the window tests.
class ProgressParts {
public:
    explicit ProgressParts(const QWidget* progress) : progress_(progress) {}

    QStackedWidget* pages() const { return part<QStackedWidget>("stPages"); }
    QLabel* message() const { return part<QLabel>("laMessage"); }
    // The line of totals above the figures.
    QLabel* summary() const { return part<QLabel>("laSummary"); }
    QComboBox* period() const { return part<QComboBox>("cbPeriod"); }
    QTabWidget* figureTabs() const { return part<QTabWidget>("twFigures"); }
    QPushButton* exportButton() const { return part<QPushButton>("btExport"); }
    QPushButton* forgetButton() const { return part<QPushButton>("btForget"); }
    QChartView* successChart() const { return part<QChartView>("cvSuccess"); }
    QChartView* prepositionChart() const { return part<QChartView>("cvPrepositions"); }
    QChartView* confusionChart() const { return part<QChartView>("cvConfusions"); }
    QTableView* successTable() const { return part<QTableView>("tvSuccess"); }
    QTableView* prepositionTable() const { return part<QTableView>("tvPrepositions"); }
    QTableView* confusionTable() const { return part<QTableView>("tvConfusions"); }
    QTableView* totalsTable() const { return part<QTableView>("tvTotals"); }
    QChartView* forecastChart() const { return part<QChartView>("cvForecast"); }
    QTableView* forecastTable() const { return part<QTableView>("tvForecast"); }
    QWidget* topicsTab() const { return part<QWidget>("tbTopics"); }
    // The lines above the Topics tab's tables.
    QLabel* topicsNote() const { return part<QLabel>("laTopics"); }
    QTableView* topicTable() const { return part<QTableView>("tvTopics"); }
    // Its rows start with the "Practise" cells when a practice can start.
    QTableView* ruleTable() const { return part<QTableView>("tvRules"); }
    // The chosen rule's text below the tables.
    QLabel* ruleText() const { return part<QLabel>("laRuleText"); }

private:
    template <typename T>
    T* part(const char* name) const
    {
        return childOf<T>(progress_, name);
    }

    const QWidget* progress_;
};

inline ProgressParts progressParts(const QWidget* progress)
{
    return ProgressParts(progress);
}

}  // namespace quorvel::fixtures
