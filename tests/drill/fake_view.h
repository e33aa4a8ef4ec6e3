/*
 * Stores what the drill sends to its view in public members and hands the question text back on
 * request. One string serves both directions: setQuestionText writes it, and a test overwrites it
 * to play the user's typing before the drill reads it through questionText.
 */
#pragma once

#include "drill/drill_view.h"

#include <string>
#include <vector>

namespace quorvel::fixtures {

// Holds what a window would show, so a test reads the screen as plain data.
class FakeView : public drill::DrillView {
public:
    std::string heading;
    std::string question;
    std::vector<std::string> feedback;
    drill::EvaluationTexts boxes;
    bool questionEnabled = false;
    bool answerEnabled = false;
    std::vector<std::string> messages;  // "caption|text" per message shown
    // Grows over the whole life of the view: clearFeedback empties only the feedback lines, so
    // corrections from earlier questions stay here.
    std::vector<drill::Correction> corrections;

    void setHeading(const std::string& text) override { heading = text; }
    void setQuestionText(const std::string& text) override { question = text; }
    std::string questionText() const override { return question; }
    void clearFeedback() override { feedback.clear(); }
    void appendFeedback(const std::string& line) override { feedback.push_back(line); }
    void markCorrection(const drill::Correction& correction) override
    {
        corrections.push_back(correction);
    }
    void setEvaluation(const drill::EvaluationTexts& texts) override { boxes = texts; }
    void setButtons(bool questionOn, bool answerOn) override
    {
        questionEnabled = questionOn;
        answerEnabled = answerOn;
    }
    void showInformation(const std::string& caption, const std::string& text) override
    {
        messages.push_back(caption + "|" + text);
    }
};

}  // namespace quorvel::fixtures
