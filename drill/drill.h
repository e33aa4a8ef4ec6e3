#pragma once

#include "bank/generator.h"
#include "drill/drill_view.h"
#include "drill/question_count.h"
#include "drill/recorder.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::drill {

// Where a test stands; the buttons follow from it alone. Retrying: the first
// try was false and a second is allowed.
enum class Phase { Ready, Asking, Retrying, Answered, Finished };

struct ButtonStates {
    bool question;
    bool answer;
};
ButtonStates buttonsFor(Phase phase);

// The state of the drill, under the names the program has always used.
struct DrillFields {
    int QuestionsSetting = 20;
    int FalseWeight = 0;
    int NoAnswerWeight = 0;
    int TestQuestions = 0;
    int TestFalseWeight = 0;
    int TestNoAnswerWeight = 0;
    int QuestionNo = 0;
    int CorrectCount = 0;
    int FalseCount = 0;
    int LastAnswered = 0;
    std::string CurrentQuestion;
    std::string CurrentAnswer;
    bank::UsedTable SentenceUsed;
};

// One learner's test: settings, counters and the question on screen. It
// talks to the window only through the view.
class Drill {
public:
    // The recorder, when given, hears of every question the boxes count.
    Drill(const bank::Bank& bank, bank::RandomEngine& engine, DrillView& view,
          Recorder* recorder = nullptr);

    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    // The record's name of the bank in use; a bank without one (a test's
    // fixture) counts as the built-in one.
    std::string bankName() const;

    // Switches to another bank, which must outlive its use, and starts a new
    // test on it. The question count follows the bank's range.
    void useBank(const bank::Bank& bank);
    const bank::Bank& bank() const { return *bank_; }

    void newTest();
    // A test drawn as newTest() draws, each sentence to be read aloud and
    // typed as heard.
    void newListening();
    // A test of exactly these templates, in this order, with fresh word fills.
    // Its length is their number; the scheme in effect applies.
    void newPractice(const std::vector<std::size_t>& templates);
    void nextQuestion();
    void answer();
    // Takes effect at the next new test. Text that is no integer leaves the
    // setting as it is and comes back for the window to tell.
    std::optional<InvalidCount> setQuestionCount(std::string_view text);
    // Scheme 1 to 3; takes effect at the next new test.
    void chooseScheme(int scheme);
    // Whether the learner answers by choosing among options; the record
    // notes it with every question counted from now on.
    void setChoosing(bool on) { choosing_ = on; }
    bool choosing() const { return choosing_; }
    // Whether runs of spaces and the capitals of the prepositions are
    // forgiven in scoring; takes effect at the next answer.
    void setForgiving(bool on) { forgiving_ = on; }
    bool forgiving() const { return forgiving_; }
    // Whether a false answer gets a second try before it is scored; takes
    // effect at the next answer.
    void setSecondTry(bool on) { secondTry_ = on; }
    bool secondTry() const { return secondTry_; }
    // The first try of the sentence being tried again.
    const std::optional<std::string>& firstTry() const { return firstTry_; }
    // The template of the question on screen.
    std::size_t currentTemplate() const { return currentTemplate_; }
    // Whether a blank of the question being asked has a rule to hint at.
    bool hasHint() const;
    // The rule of a blank (from 0) of the question being asked, or of its
    // first blank with one when that blank has none; the question counts as
    // hinted. Nothing while no question is being asked.
    struct Hint {
        std::size_t blank = 0;
        const bank::Rule* rule = nullptr;
    };
    std::optional<Hint> hint(std::size_t blank);

    // The topics a new test draws from; takes effect at the next new test.
    // A bank without notes, or one with no sentence of the topics, is drawn
    // from whole.
    void setTopics(bank::TopicSet topics) { topics_ = topics; }
    bank::TopicSet topics() const { return topics_; }
    // Whether the bank in use names the topics of its blanks.
    bool canNarrow() const { return !bank_->notes.empty(); }
    // The topics chosen, or all when they cannot narrow the bank in use.
    bank::TopicSet topicsInUse() const;
    // How many templates of the bank in use have a blank of topicsInUse().
    std::size_t sentencesChosen() const;
    // Whether the test in progress draws from fewer than all templates.
    bool narrowed() const { return narrowed_; }

    int scheme() const { return scheme_; }
    Phase phase() const { return phase_; }
    TestKind kind() const { return kind_; }
    std::string questionCountDefaultText() const;
    const DrillFields& fields() const { return fields_; }

private:
    void evaluate();
    // Where the typed sentence is right, the blanks an alternative made right.
    std::optional<std::vector<std::string>> judge(std::string_view typed) const;
    // Scores the sentence as typed and shows the answer.
    void score(std::string typed);
    void finish();
    void enterPhase(Phase phase);
    void showHeading(std::optional<QuestionNumber> question);
    void startTest(TestKind kind, int length);
    void startDrawn(TestKind kind);
    std::size_t drawTemplate();
    void record(Outcome outcome, std::string typed, const Correction* correction,
                std::optional<std::string> firstTyped = std::nullopt);

    const bank::Bank* bank_;
    bank::RandomEngine& engine_;
    DrillView& view_;
    DrillFields fields_;
    Recorder* recorder_;
    int scheme_ = 1;
    bool choosing_ = false;
    bool forgiving_ = false;
    bool secondTry_ = false;
    std::optional<std::string> firstTry_;
    bool hinted_ = false;
    Phase phase_ = Phase::Ready;
    TestKind kind_ = TestKind::Test;
    std::vector<std::size_t> practice_;
    bank::TopicSet topics_ = bank::TopicSet::all();
    // The test in progress draws from fewer than all templates: the others
    // stand marked in SentenceUsed from its start.
    bool narrowed_ = false;
    std::size_t currentTemplate_ = 0;
    std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace quorvel::drill
