#pragma once

#include <QObject>

class DrillScreen;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::drill {
class Drill;
}

// Test > Hint: the rule's hint of the blank the cursor stands in, shown in
// the feedback box so that nothing typed is lost. Greyed while no question
// is asked, and for a question whose blanks have no rules.
class HintCommand final : public QObject {
public:
    HintCommand(quorvel::drill::Drill& drill, Ui::TfPrepositions& form, DrillScreen& screen,
                QObject* parent);

    // Greys or enables the entry as the drill stands, with its tooltip.
    void update();

private:
    void show();

    quorvel::drill::Drill& drill_;
    Ui::TfPrepositions& form_;
    DrillScreen& screen_;
};
