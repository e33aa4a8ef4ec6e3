/*
 * Runs a test from its first question to its result, telling a view what to show and an optional
 * recorder what was counted. Starting a test resets the counters and enters Ready; nextQuestion
 * then draws a template and enters Asking, and answer either offers a second try or passes the
 * text to score. Each question is counted once, by score or, when skipped, by nextQuestion. The
 * phase decides which calls take effect, and QuestionNo with LastAnswered shows whether the
 * current question still needs counting.
 */
#include "drill/drill.h"

#include "drill/accepted_answer.h"
#include "drill/correction.h"
#include "drill/scoring.h"
#include "drill/typed_text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

namespace quorvel::drill {

// The methods consult this table as well as the view, so a call that comes in the wrong phase is
// ignored even if a button was left enabled.
ButtonStates buttonsFor(Phase phase)
{
    switch (phase) {
        case Phase::Ready:
        case Phase::Answered:
            return {true, false};
        case Phase::Asking:
        case Phase::Retrying:
            return {true, true};
        case Phase::Finished:
            break;
    }
    return {false, false};
}

// The bank is kept as a pointer and must stay alive until useBank replaces it. The recorder may be
// null; then nothing is recorded.
Drill::Drill(const bank::Bank& bank, bank::RandomEngine& engine, DrillView& view,
             Recorder* recorder)
    : bank_(&bank), engine_(engine), view_(view), recorder_(recorder)
{
    fields_.SentenceUsed.assign(bank_->templates.size(), false);
}

std::string Drill::bankName() const
{
    return bank_->recordName.empty() ? std::string(kBuiltInBankName)
                                     : std::string(bank_->recordName);
}

// A new test starts at once because the current template index and the used flags refer to
// positions in the old bank.
void Drill::useBank(const bank::Bank& bank)
{
    bank_ = &bank;
    newTest();
}

// A selection that matches no sentence of this bank falls back to all topics, while topics_ itself
// is kept for a bank where it does match.
bank::TopicSet Drill::topicsInUse() const
{
    if (!canNarrow() || topics_.isAll() || bank::sentencesOfTopics(*bank_, topics_).empty())
        return bank::TopicSet::all();
    return topics_;
}

std::size_t Drill::sentencesChosen() const
{
    const auto used = bank::usedOutside(*bank_, topicsInUse());
    return static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
}

void Drill::newTest()
{
    startDrawn(TestKind::Test);
}

void Drill::newListening()
{
    startDrawn(TestKind::Listening);
}

void Drill::startDrawn(TestKind kind)
{
    // A flag set to true means the template may not be drawn, so sentences outside the topics are
    // marked as used from the start.
    auto used = bank::usedOutside(*bank_, topicsInUse());
    const auto chosen = static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
    // The setting survives a switch to a smaller bank and back.
    const auto range = countRangeFor(chosen);
    // startTest clears narrowed_ and the used flags, so both are set after it; the other way round
    // the topics would have no effect.
    startTest(kind, std::clamp(fields_.QuestionsSetting, range.min, range.max));
    narrowed_ = chosen < bank_->templates.size();
    fields_.SentenceUsed = std::move(used);
}

void Drill::newPractice(const std::vector<std::size_t>& templates)
{
    // Everything is checked before any state changes, so a throw leaves the running test as it
    // was.
    for (const auto index : templates) {
        if (index >= bank_->templates.size()) throw std::out_of_range("no such template");
    }
    if (templates.empty()) throw std::invalid_argument("a practice needs a template");
    practice_ = templates;
    startTest(TestKind::Practice, static_cast<int>(templates.size()));
}

void Drill::startTest(TestKind kind, int length)
{
    if (kind != TestKind::Practice) practice_.clear();
    narrowed_ = false;
    kind_ = kind;
    fields_.TestQuestions = length;
    // The weights are copied so that choosing another scheme during a test takes effect with the
    // next one.
    fields_.TestFalseWeight = fields_.FalseWeight;
    fields_.TestNoAnswerWeight = fields_.NoAnswerWeight;
    fields_.QuestionNo = 0;
    fields_.CorrectCount = 0;
    fields_.FalseCount = 0;
    fields_.LastAnswered = 0;
    showHeading(std::nullopt);
    view_.setQuestionText({});
    view_.clearFeedback();
    view_.setEvaluation(std::nullopt);
    fields_.SentenceUsed.assign(bank_->templates.size(), false);
    firstTry_.reset();
    enterPhase(Phase::Ready);
    if (recorder_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        recorder_->testStarted({std::chrono::duration_cast<std::chrono::seconds>(now).count(),
                                kind_, fields_.TestQuestions, scheme_, bankName()});
    }
}

void Drill::nextQuestion()
{
    if (!buttonsFor(phase_).question) return;
    // Going on without the second try leaves the first as the answer.
    if (phase_ == Phase::Retrying) {
        // Taken out of firstTry_ before scoring, so that score does not record the same text as
        // both the first try and the final answer.
        const auto first = std::exchange(firstTry_, std::nullopt);
        score(*first);
        // Scoring the last question has already finished the test; going on would finish it a
        // second time. Otherwise score has raised LastAnswered, and the skip test below does not
        // fire.
        if (phase_ == Phase::Finished) return;
    }
    view_.clearFeedback();
    // Before the first question both are 0 and nothing is counted; with question 3 on screen and
    // LastAnswered at 2, question 3 is counted as unanswered.
    if (fields_.LastAnswered < fields_.QuestionNo) {  // skipped: no answer
        evaluate();
        record(Outcome::NoAnswer, {}, nullptr);
    }
    ++fields_.QuestionNo;
    // Reached when the last question is skipped: in a test of 10 the number becomes 11, and the
    // test ends without drawing.
    if (fields_.QuestionNo > fields_.TestQuestions) {
        finish();
        return;
    }
    showHeading(QuestionNumber{fields_.QuestionNo, fields_.TestQuestions});
    currentTemplate_ = drawTemplate();
    hinted_ = false;
    view_.setQuestionText(fields_.CurrentQuestion);
    enterPhase(Phase::Asking);
    // Set once per question, so the recorded time includes a second try.
    shownAt_ = std::chrono::steady_clock::now();
}

void Drill::answer()
{
    if (!buttonsFor(phase_).answer) return;
    view_.clearFeedback();
    const auto text = view_.questionText();
    const auto typed = withoutSurroundingBlanks(text);
    // A first wrong try changes no counter and is not recorded; it is kept for score. The phase
    // test limits this to one retry, and an empty text goes straight to scoring as no answer.
    if (!judge(typed) && !typed.empty() && secondTry_ && phase_ == Phase::Asking) {
        firstTry_ = std::string(typed);
        view_.setFeedback(
            AnswerRetry{fields_.CurrentQuestion,
                        checkBlanks(fields_.CurrentQuestion, fields_.CurrentAnswer, typed)});
        enterPhase(Phase::Retrying);
        return;
    }
    // A second try left empty stands for the first.
    score(std::string(typed.empty() && firstTry_ ? std::string_view(*firstTry_) : typed));
}

// A result that holds a value means the answer is right, even if its list is empty; no value means
// it is wrong.
std::optional<std::vector<std::string>> Drill::judge(std::string_view typed) const
{
    return acceptedAnswer(fields_.CurrentQuestion, fields_.CurrentAnswer, typed, forgiving_,
                          alternativesOf(*bank_, currentTemplate_));
}

bool Drill::hasHint() const
{
    // The notes may cover fewer templates than the bank has, hence the bounds test.
    if (!buttonsFor(phase_).answer || currentTemplate_ >= bank_->notes.size()) return false;
    const auto& notes = bank_->notes[currentTemplate_];
    return std::any_of(notes.begin(), notes.end(), [](const auto& note) { return note.rule; });
}

std::optional<Drill::Hint> Drill::hint(std::size_t blank)
{
    if (!hasHint()) return std::nullopt;
    const auto& notes = bank_->notes[currentTemplate_];
    // A blank without a rule gives way to the first one that has one. hasHint has made sure there
    // is one, so the search cannot run off the end.
    if (blank >= notes.size() || !notes[blank].rule) {
        blank = static_cast<std::size_t>(
            std::find_if(notes.begin(), notes.end(), [](const auto& note) { return note.rule; }) -
            notes.begin());
    }
    // Stays set until the next question, so the record shows the help even if the answer comes
    // later.
    hinted_ = true;
    return Hint{blank, notes[blank].rule};
}

void Drill::score(std::string typed)
{
    // Emptied here so that the first try cannot carry over into the next question.
    auto firstTry = std::exchange(firstTry_, std::nullopt);
    Correction correction;
    auto outcome = Outcome::Correct;
    if (auto alsoRight = judge(typed)) {
        ++fields_.CorrectCount;
        view_.setFeedback(AnswerCorrect{std::move(*alsoRight)});
    } else {
        outcome = typed.empty() ? Outcome::NoAnswer : Outcome::False;
        // Missing answers get no counter of their own; finish works them out from the other two.
        if (!typed.empty()) ++fields_.FalseCount;
        correction = checkBlanks(fields_.CurrentQuestion, fields_.CurrentAnswer, typed);
        view_.setFeedback(AnswerCorrected{fields_.CurrentAnswer, correction,
                                          blanksWhy(correction, *bank_, currentTemplate_)});
    }
    evaluate();
    record(outcome, typed, &correction, std::move(firstTry));
    if (fields_.QuestionNo < fields_.TestQuestions) {
        // Marks the question as counted, or nextQuestion would count it again as skipped.
        fields_.LastAnswered = fields_.QuestionNo;
        enterPhase(Phase::Answered);
    } else {
        finish();
    }
}

std::optional<InvalidCount> Drill::setQuestionCount(std::string_view text)
{
    auto typed = questionCountFromText(text, countRangeFor(sentencesChosen()));
    // Changes the setting alone: the running test keeps its length, and a text that is refused
    // leaves the old setting in place.
    if (const auto* count = std::get_if<int>(&typed)) fields_.QuestionsSetting = *count;
    if (auto* invalid = std::get_if<InvalidCount>(&typed)) return std::move(*invalid);
    return std::nullopt;
}

void Drill::chooseScheme(int scheme)
{
    // Schemes are numbered from 1, so scheme 1 reads kSchemes[0]. The check comes before any
    // assignment, and a bad number changes nothing.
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
    view_.setEvaluation(drill::evaluation(fields_.QuestionNo, fields_.CorrectCount,
                                          fields_.FalseCount, fields_.TestFalseWeight,
                                          fields_.TestNoAnswerWeight));
}

// nextQuestion has to raise QuestionNo first: question 1 of a practice reads practice_[0].
std::size_t Drill::drawTemplate()
{
    // A practice asks its templates in its own order; a test draws at random.
    const auto index = kind_ == TestKind::Practice
                           ? practice_[static_cast<std::size_t>(fields_.QuestionNo - 1)]
                           : bank::drawUnusedTemplate(*bank_, fields_.SentenceUsed, engine_);
    // Keeps a drawn test from asking the same template twice.
    fields_.SentenceUsed[index] = true;
    auto [question, answer] =
        bank::fillTemplate(*bank_, index, bank::kBlankStyleInteractive, engine_);
    fields_.CurrentQuestion = std::move(question);
    fields_.CurrentAnswer = std::move(answer);
    return index;
}

void Drill::record(Outcome outcome, std::string typed, const Correction* correction,
                   std::optional<std::string> firstTyped)
{
    if (!recorder_) return;
    CountedQuestion counted;
    counted.position = fields_.QuestionNo;
    counted.templateIndex = static_cast<int>(currentTemplate_);
    counted.templateText = std::string(bank_->templates[currentTemplate_]);
    counted.question = fields_.CurrentQuestion;
    counted.answer = fields_.CurrentAnswer;
    counted.typed = std::move(typed);
    counted.outcome = outcome;
    counted.chosen = choosing_;
    counted.forgiven = forgiving_;
    counted.hinted = hinted_;
    counted.firstTyped = std::move(firstTyped);
    // The steady clock measures the time taken, so setting the computer's clock does not distort
    // it; the moment of counting below needs calendar time.
    counted.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - shownAt_)
                               .count();
    counted.countedUtc = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    // Blank details are stored for a false answer only; a skipped question passes no correction at
    // all.
    if (outcome == Outcome::False && correction) counted.blanks = blankRecords(*correction);
    recorder_->questionCounted(counted);
}

void Drill::finish()
{
    // From here both buttons are off, so neither nextQuestion nor answer can change the counts.
    // With 10 questions, 6 correct and 3 false, the result below reports 1 without an answer.
    enterPhase(Phase::Finished);
    // Every question is counted by now, a skipped one as no answer.
    view_.showFinished({kind_, fields_.TestQuestions, fields_.CorrectCount, fields_.FalseCount,
                        fields_.TestQuestions - fields_.CorrectCount - fields_.FalseCount});
}

void Drill::showHeading(std::optional<QuestionNumber> question)
{
    view_.setHeading({kind_, question});
}

// Phase and buttons are set together here, so the view does not offer a step that the phase would
// refuse.
void Drill::enterPhase(Phase phase)
{
    phase_ = phase;
    const auto buttons = buttonsFor(phase_);
    view_.setButtons(buttons.question, buttons.answer);
}

}  // namespace quorvel::drill
