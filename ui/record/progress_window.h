#pragma once

#include "history/daily_figures.h"
#include "history/progress.h"
#include "history/topic_figures.h"
#include "ui/record/figure_table_model.h"
#include "ui/record/rule_practice.h"

#include <QDialog>

#include <memory>
#include <optional>

class LearnerRecord;
class QChart;
class QLabel;
class QTableView;

namespace Ui {
class ProgressWindow;
}

// The learner's record in charts, each with a table of the same figures
// beside it: success per test, hit rate per preposition, the most frequent
// confusions, where the bank's sentences stand, and the days ahead; and
// success by topic and by rule of the bank in use, each rule with a practice.
class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(LearnerRecord& record, QWidget* parent = nullptr,
                            RulePractice practice = {});
    ~ProgressWindow() override;

    // The figures on show; nothing when the record could not be read.
    const std::optional<quorvel::history::Progress>& figures() const { return figures_; }
    // The day's figures on show with them.
    const std::optional<quorvel::history::DailyFigures>& daily() const { return daily_; }
    // The figures of the Topics tab on show.
    const std::optional<quorvel::history::TopicFigures>& topicFigures() const
    {
        return topicFigures_;
    }

private:
    void showPeriod();
    void showMessage(const QString& text);
    void showFigures(const quorvel::history::Progress& figures);
    void showSuccess(const quorvel::history::Progress& figures);
    void showPrepositions(const quorvel::history::Progress& figures);
    void showConfusions(const quorvel::history::Progress& figures);
    void showTotals(const quorvel::history::Progress& figures);
    void showDays(const quorvel::history::DailyFigures& daily);
    void addTopicsTab();
    void showTopics(std::optional<std::int64_t> sinceUtc);
    void practiseRule(const quorvel::bank::Rule& rule);
    // The rule's text below the table, for the row chosen.
    void showRuleText(int row);
    QChart* newChart() const;
    void exportRecord();
    std::optional<QString> askExportPath();
    void forgetRecord();

    std::unique_ptr<Ui::ProgressWindow> ui;
    LearnerRecord& record_;
    std::optional<quorvel::history::Progress> figures_;
    std::optional<quorvel::history::DailyFigures> daily_;
    FigureTableModel success_;
    FigureTableModel prepositions_;
    FigureTableModel confusions_;
    FigureTableModel totals_;
    FigureTableModel forecast_;
    RulePractice practice_;
    std::optional<quorvel::history::TopicFigures> topicFigures_;
    FigureTableModel topics_;
    FigureTableModel rules_;
    QLabel* topicsNote_ = nullptr;
    QTableView* tvTopics_ = nullptr;
    QTableView* tvRules_ = nullptr;
    std::vector<quorvel::history::RuleRate> rulesShown_;
    QLabel* ruleText_ = nullptr;
};
