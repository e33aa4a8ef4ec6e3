#pragma once

#include "drill/drill_view.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace Ui {
class TfPrepositions;
}

// The drill as the window shows it: it puts what the drill reports into the
// form's widgets, worded in the interface language, and keeps it so that a
// change of language can show it again.
class DrillScreen final : public quorvel::drill::DrillView {
    // Its texts are the window's and share their translations.
    Q_DECLARE_TR_FUNCTIONS(TfPrepositions)

public:
    // What the learner chose in the message at the end of a test.
    enum class FinishChoice { Nothing, Review, Practise };

    // What the screen asks of the window, and tells it.
    struct Hooks {
        std::function<void()> buttonsSet;   // the option row follows the buttons
        std::function<bool()> practiceDue;  // offer to practise the sentences due
        std::function<void(FinishChoice)> finishChosen;
    };

    // The form's widgets are read at each use: the screen may be made before
    // the form is set up.
    DrillScreen(QWidget& window, const Ui::TfPrepositions& form, Hooks hooks);

    // Shows the heading and the feedback again in the language now in use.
    void retranslate();
    // The heading, and what a screen reader hears with the sentence, which
    // names the blank the options fill.
    void showHeading();

    void setHeading(const quorvel::drill::Heading& heading) override;
    void setQuestionText(const std::string& text) override;
    std::string questionText() const override;
    void clearFeedback() override;
    void setFeedback(const quorvel::drill::Feedback& feedback) override;
    void setEvaluation(const std::optional<quorvel::drill::Evaluation>& evaluation) override;
    void setButtons(bool questionEnabled, bool answerEnabled) override;
    void showFinished(const quorvel::drill::TestFinished& finished) override;

    // A blank's hint in the feedback box, until the answer or the next question.
    void showHint(std::size_t blank, const quorvel::bank::Rule& rule);

private:
    QString headingText() const;
    QString hintLine() const;
    void showFeedback();
    void showEvaluation();
    void writeFeedback();
    // Before a second try: the note in the feedback box, the wrong entries
    // marked in the question box.
    void showRetry(const quorvel::drill::AnswerRetry& retry);

    QWidget& window_;
    const Ui::TfPrepositions& form_;
    Hooks hooks_;
    quorvel::drill::Heading heading_;
    std::optional<quorvel::drill::Feedback> feedback_;
    std::optional<quorvel::drill::Evaluation> evaluation_;
    struct Hint {
        std::size_t blank;
        const quorvel::bank::Rule* rule;
    };
    std::optional<Hint> hint_;
};
