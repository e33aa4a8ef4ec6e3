#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::drill {
class Drill;
}

// The Options menu's settings of the drill: the number of questions, the
// topics, the scoring formula, forgiving and the second try, each remembered
// for the next start.
class DrillOptions {
    Q_DECLARE_TR_FUNCTIONS(TfPrepositions)

public:
    DrillOptions(quorvel::drill::Drill& drill, Ui::TfPrepositions& form, QWidget* window,
                 std::function<void(const QString&)> reportError);

    // What the last run kept.
    void restore();
    void askQuestionCount();
    void chooseFormula(const QAction* formula);
    void takeForgiving();
    void takeSecondTry();
    // Options > Topics; the choice is remembered and applies from the next new test.
    void askTopics();
    // The entry greyed, with a tooltip why, while the bank in use names no topics.
    void showTopicsEntry();
    // The formula in effect checked, each read left to right.
    void showFormulas();

private:
    quorvel::drill::Drill& drill_;
    Ui::TfPrepositions& form_;
    QWidget* window_;
    std::function<void(const QString&)> reportError_;
};
