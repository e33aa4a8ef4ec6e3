#include "drill/drill.h"

#include "drill/correction.h"
#include "drill/question_count.h"
#include "drill/scoring.h"
#include "drill/typed_text.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel::drill {

ButtonStates buttonsFor(Phase phase)
{
    switch (phase) {
        case Phase::Ready:
        case Phase::Answered:
            return {true, false};
        case Phase::Asking:
            return {true, true};
        case Phase::Finished:
            break;
    }
    return {false, false};
}

Drill::Drill(const bank::Bank& bank, bank::RandomEngine& engine, DrillView& view)
    : bank_(&bank), engine_(engine), view_(view)
{
    fields_.SentenceUsed.assign(bank_->templates.size(), false);
}

void Drill::useBank(const bank::Bank& bank)
{
    bank_ = &bank;
    newTest();
}

void Drill::newTest()
{
    // The setting survives a switch to a smaller bank and back.
    const auto range = countRangeFor(bank_->templates.size());
    fields_.TestQuestions = std::clamp(fields_.QuestionsSetting, range.min, range.max);
    fields_.TestFalseWeight = fields_.FalseWeight;
    fields_.TestNoAnswerWeight = fields_.NoAnswerWeight;
    fields_.QuestionNo = 0;
    fields_.CorrectCount = 0;
    fields_.FalseCount = 0;
    fields_.LastAnswered = 0;
    view_.setHeading("Question");
    view_.setQuestionText({});
    view_.clearFeedback();
    view_.setEvaluation({});
    fields_.SentenceUsed.assign(bank_->templates.size(), false);
    enterPhase(Phase::Ready);
}

void Drill::nextQuestion()
{
    if (!buttonsFor(phase_).question) return;
    view_.clearFeedback();
    if (fields_.LastAnswered < fields_.QuestionNo) evaluate();  // skipped: no answer
    ++fields_.QuestionNo;
    if (fields_.QuestionNo > fields_.TestQuestions) {
        finish();
        return;
    }
    view_.setHeading("Question " + std::to_string(fields_.QuestionNo) + "/" +
                     std::to_string(fields_.TestQuestions));
    auto [question, answer] =
        bank::GenerateQuestion(*bank_, fields_.SentenceUsed, bank::kBlankStyleInteractive, engine_);
    fields_.CurrentQuestion = std::move(question);
    fields_.CurrentAnswer = std::move(answer);
    view_.setQuestionText(fields_.CurrentQuestion);
    enterPhase(Phase::Asking);
}

void Drill::answer()
{
    if (!buttonsFor(phase_).answer) return;
    view_.clearFeedback();
    const auto text = view_.questionText();
    const auto typed = withoutSurroundingBlanks(text);
    if (typed == fields_.CurrentAnswer) {
        ++fields_.CorrectCount;
        view_.appendFeedback(std::string(kCorrectFeedback));
    } else {
        if (!typed.empty()) ++fields_.FalseCount;
        view_.appendFeedback(fields_.CurrentAnswer);
        view_.markCorrection(checkBlanks(fields_.CurrentQuestion, fields_.CurrentAnswer, typed));
    }
    evaluate();
    if (fields_.QuestionNo < fields_.TestQuestions) {
        fields_.LastAnswered = fields_.QuestionNo;
        enterPhase(Phase::Answered);
    } else {
        finish();
    }
}

void Drill::setQuestionCount(std::string_view text)
{
    const auto range = countRangeFor(bank_->templates.size());
    if (const auto count = questionCountFromText(text, range)) fields_.QuestionsSetting = *count;
}

void Drill::chooseScheme(int scheme)
{
    if (scheme < 1 || scheme > static_cast<int>(kSchemes.size())) {
        throw std::out_of_range("scoring scheme " + std::to_string(scheme) + " does not exist");
    }
    scheme_ = scheme;
    fields_.FalseWeight = kSchemes[scheme - 1].falseWeight;
    fields_.NoAnswerWeight = kSchemes[scheme - 1].noAnswerWeight;
}

std::string Drill::questionCountDefaultText() const
{
    return std::to_string(fields_.TestQuestions);
}

void Drill::evaluate()
{
    view_.setEvaluation(drill::evaluate(fields_.QuestionNo, fields_.CorrectCount,
                                        fields_.FalseCount, fields_.TestFalseWeight,
                                        fields_.TestNoAnswerWeight));
}

void Drill::finish()
{
    enterPhase(Phase::Finished);
    view_.showInformation(std::string(kFinishedCaption), std::string(kFinishedText));
}

void Drill::enterPhase(Phase phase)
{
    phase_ = phase;
    const auto buttons = buttonsFor(phase_);
    view_.setButtons(buttons.question, buttons.answer);
}

}  // namespace quorvel::drill
