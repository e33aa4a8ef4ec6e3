#pragma once

#include "drill/drill_view.h"
#include "drill/scoring.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::fixtures {

// Holds what a window would show, so a test reads the screen as plain data.
class FakeView : public drill::DrillView {
public:
    drill::Heading heading;
    std::string question;
    std::optional<drill::Feedback> feedback;
    drill::EvaluationTexts boxes;
    bool questionEnabled = false;
    bool answerEnabled = false;
    std::vector<drill::TestFinished> finished;  // one per end-of-test message

    void setHeading(const drill::Heading& shown) override { heading = shown; }
    void setQuestionText(const std::string& text) override { question = text; }
    std::string questionText() const override { return question; }
    void clearFeedback() override { feedback.reset(); }
    void setFeedback(const drill::Feedback& shown) override { feedback = shown; }
    void setEvaluation(const std::optional<drill::Evaluation>& shown) override
    {
        boxes = shown ? drill::evaluationTexts(*shown) : drill::EvaluationTexts{};
    }
    void setButtons(bool questionOn, bool answerOn) override
    {
        questionEnabled = questionOn;
        answerEnabled = answerOn;
    }
    void showFinished(const drill::TestFinished& end) override { finished.push_back(end); }
};

// The headings of a test and of a practice, before the first question and at one.
inline drill::Heading testHeading()
{
    return {drill::TestKind::Test, std::nullopt};
}
inline drill::Heading testHeading(int number, int total)
{
    return {drill::TestKind::Test, drill::QuestionNumber{number, total}};
}
inline drill::Heading practiceHeading()
{
    return {drill::TestKind::Practice, std::nullopt};
}
inline drill::Heading practiceHeading(int number, int total)
{
    return {drill::TestKind::Practice, drill::QuestionNumber{number, total}};
}

inline const drill::Feedback kAnswerCorrect = drill::AnswerCorrect{};

}  // namespace quorvel::fixtures
