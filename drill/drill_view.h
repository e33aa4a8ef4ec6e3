#pragma once

#include "drill/correction.h"

#include <string>

namespace quorvel::drill {

// The five evaluation boxes, as shown.
struct EvaluationTexts {
    std::string questions;
    std::string correct;
    std::string wrong;
    std::string noAnswer;
    std::string success;

    bool operator==(const EvaluationTexts&) const = default;
};

// What the drill needs from the window; a test implements it too.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void setHeading(const std::string& text) = 0;
    virtual void setQuestionText(const std::string& text) = 0;  // empty clears the memo
    virtual std::string questionText() const = 0;
    virtual void clearFeedback() = 0;
    virtual void appendFeedback(const std::string& line) = 0;
    // Marks, in the correct sentence just appended, which blanks failed.
    virtual void markCorrection(const Correction& correction) = 0;
    virtual void setEvaluation(const EvaluationTexts& texts) = 0;
    virtual void setButtons(bool questionEnabled, bool answerEnabled) = 0;
    // Modal: returns when the learner has closed the message.
    virtual void showInformation(const std::string& caption, const std::string& text) = 0;
    // The message at the end of a test; a window may offer more than OK.
    virtual void showFinished(const std::string& caption, const std::string& text)
    {
        showInformation(caption, text);
    }
};

}  // namespace quorvel::drill
