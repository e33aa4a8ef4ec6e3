#pragma once

#include <QObject>
#include <QTimer>

class LearnerRecord;
class QLabel;
class QWidget;

// The learner's daily goal: Options > Daily goal asks it, remembered for the
// next start, and the window's status line shows how far today has come.
class DailyGoal : public QObject {
    Q_OBJECT

public:
    // The line is first filled after it is first painted: the start, up to
    // the first paint, loads no SQL.
    DailyGoal(LearnerRecord& record, QLabel* line, QWidget* window);

    void ask();
    // "Today: 12 of 20", or nothing while the record cannot be read.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LearnerRecord& record_;
    QLabel* line_;
    QWidget* window_;
    QTimer nextDay_;
};
