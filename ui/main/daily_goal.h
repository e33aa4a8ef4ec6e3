#pragma once

#include <QObject>

class LearnerRecord;
class QLabel;
class QWidget;

// The learner's daily goal: Options > Daily goal asks it, remembered for the
// next start, and the window's status line shows how far today has come.
class DailyGoal : public QObject {
    Q_OBJECT

public:
    // The line is first filled once the window is up: the start reads no record.
    DailyGoal(LearnerRecord& record, QLabel* line, QWidget* window);

    void ask();
    // "Today: 12 of 20", or nothing while the record cannot be read.
    void show();

private:
    LearnerRecord& record_;
    QLabel* line_;
    QWidget* window_;
};
