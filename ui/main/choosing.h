#pragma once

#include <string>
#include <vector>

class LearnerRecord;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::drill {
class Drill;
}

namespace quorvel::session {
class Session;
}

// Answering by choosing in the main window: the row of options under the
// question, shown as the Options menu's check says, with the options of the
// question being asked.
class Choosing {
public:
    Choosing(quorvel::drill::Drill& drill, quorvel::session::Session& session,
             Ui::TfPrepositions& form, LearnerRecord& record);

    // Takes the check's state: the drill records it, the row shows or hides.
    void apply();
    // Gives the row the options of the question being asked, or clears it.
    void showOptions();
    // The groups the bank in use asks, which the options are drawn from.
    void takeBank();

private:
    quorvel::drill::Drill& drill_;
    quorvel::session::Session& session_;
    Ui::TfPrepositions& form_;
    LearnerRecord& record_;
    std::vector<std::string> bankPrepositions_;
};
