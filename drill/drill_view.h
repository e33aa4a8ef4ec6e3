#pragma once

#include "drill/accepted_answer.h"
#include "drill/correction.h"
#include "drill/recorder.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::drill {

// The five evaluation boxes' figures after some questions of a test.
struct Evaluation {
    int questions = 0;
    int correct = 0;
    int wrong = 0;
    int noAnswer = 0;
    int successPercent = 0;

    bool operator==(const Evaluation&) const = default;
};

// The five evaluation boxes as English writes them.
struct EvaluationTexts {
    std::string questions;
    std::string correct;
    std::string wrong;
    std::string noAnswer;
    std::string success;

    bool operator==(const EvaluationTexts&) const = default;
};

// Which question of how many is on screen.
struct QuestionNumber {
    int number = 0;
    int total = 0;

    bool operator==(const QuestionNumber&) const = default;
};

// The heading above the sentence: "Question 3/20", "Practice 3/12", or the
// bare word before the first question.
struct Heading {
    TestKind kind = TestKind::Test;
    std::optional<QuestionNumber> question;

    bool operator==(const Heading&) const = default;
};

// The answer was right; the window says so in its language. Where an
// alternative stood, the bank's own answer of that blank, in blank order.
struct AnswerCorrect {
    std::vector<std::string> alsoRight;

    bool operator==(const AnswerCorrect&) const = default;
};

// The answer was not right: the correct sentence, which stays English, and
// how the answer differed from it.
struct AnswerCorrected {
    std::string sentence;
    Correction correction;
    std::vector<BlankWhy> why;  // the wrong blanks whose rule is told

    bool operator==(const AnswerCorrected&) const = default;
};

// A false first try when a second is allowed: which blanks are wrong, but
// not what belongs in them. The learner edits and answers once more.
struct AnswerRetry {
    std::string question;  // whose blanks the entries stand in
    Correction correction;

    bool operator==(const AnswerRetry&) const = default;
};

// What the correct-answer box shows after an answer.
using Feedback = std::variant<AnswerCorrect, AnswerCorrected, AnswerRetry>;

// The end of a test, with its counts.
struct TestFinished {
    TestKind kind = TestKind::Test;
    int questions = 0;
    int correct = 0;
    int wrong = 0;
    int noAnswer = 0;

    bool operator==(const TestFinished&) const = default;
};

// What the drill needs from the window; a test implements it too. The drill
// reports state, the window words it.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void setHeading(const Heading& heading) = 0;
    virtual void setQuestionText(const std::string& text) = 0;  // empty clears the memo
    virtual std::string questionText() const = 0;
    virtual void clearFeedback() = 0;
    virtual void setFeedback(const Feedback& feedback) = 0;
    // Nothing empties the boxes: no question has been counted yet.
    virtual void setEvaluation(const std::optional<Evaluation>& evaluation) = 0;
    virtual void setButtons(bool questionEnabled, bool answerEnabled) = 0;
    // Modal: returns when the learner has closed the message.
    virtual void showFinished(const TestFinished& finished) = 0;
};

}  // namespace quorvel::drill
