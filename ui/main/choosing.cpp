/*
 * Carries the menu's choosing setting into the drill and the option row, and gives the row its
 * question and options while the drill's phase takes an answer. The bank's prepositions are kept
 * from takeBank and used for each question, so takeBank must run after a change of bank and before
 * showOptions builds options for it.
 */
#include "ui/main/choosing.h"

#include "drill/accepted_answer.h"
#include "drill/answer_options.h"
#include "drill/drill.h"
#include "session/session.h"
#include "ui/main/answer_choices.h"
#include "ui/record/learner_record.h"
#include "ui_tf_prepositions.h"

Choosing::Choosing(quorvel::drill::Drill& drill, quorvel::session::Session& session,
                   Ui::TfPrepositions& form, LearnerRecord& record)
    : drill_(drill), session_(session), form_(form), record_(record)
{
}

void Choosing::apply()
{
    const bool on = form_.mOptionsChoosing->isChecked();
    drill_.setChoosing(on);
    form_.choicesRow->setVisible(on);
    showOptions();
}

void Choosing::showOptions()
{
    auto* row = form_.choicesRow;
    if (!drill_.choosing() || !quorvel::drill::buttonsFor(drill_.phase()).answer) {
        row->clearQuestion();
        return;
    }
    // A row that already has a question keeps its options; clearing it above is what lets a later
    // question get its own.
    if (row->hasQuestion()) return;
    const auto& fields = drill_.fields();
    const auto bankName = drill_.bankName();
    const auto confusions = [this, &bankName](const std::string& preposition) {
        return record_.confusions(bankName, preposition);
    };
    row->setQuestion(fields.CurrentQuestion,
                     quorvel::drill::optionsForQuestion(
                         fields.CurrentQuestion, fields.CurrentAnswer, confusions,
                         bankPrepositions_, session_.optionEngine(),
                         quorvel::drill::alternativesOf(drill_.bank(), drill_.currentTemplate())));
}

void Choosing::takeBank()
{
    bankPrepositions_ = quorvel::drill::bankPrepositions(session_.bank());
}
