/*
 * Builds the main window and wires its menus and buttons to the drill, the session, the learner's
 * record and their helpers. A command's signal reaches its handler through guarded(), which turns
 * exceptions into an error box; the handler passes the work on, and the drill reports back through
 * the screen object. A newly chosen bank goes through bankChosen(), which restarts the drill only
 * if the bank changed and then refreshes what depends on it. The choice made at the end of a test
 * waits in afterFinish_ until the drill call has returned.
 */
#include "ui/main/tf_prepositions.h"

#include "ui/main/daily_goal.h"
#include "ui/main/error_box.h"
#include "ui/main/held_keys.h"
#include "ui/main/hint_command.h"
#include "ui/main/listen_command.h"
#include "ui/main/question_keys.h"
#include "ui/main/screen_fit.h"
#include "ui/main/view_menu.h"
#include "ui/main/window_fonts.h"
#include "ui/main/window_size.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/language_menu.h"
#include "ui/texts/languages.h"
#include "ui_tf_prepositions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>

#include <exception>
#include <utility>

namespace {

using namespace quorvel;

// Every menu command and the handler it runs.
struct Command {
    // Pointers to members, so one static table serves any window: they are applied to that
    // window's own form and object.
    QAction* Ui::TfPrepositions::*action;
    void (TfPrepositions::*handler)();
};

}  // namespace

// Members are initialised in the order the header declares them, so moving a declaration there can
// break this list: screen_ must come before drill_, which is built on it, and drill_ before
// options_. The screen's callbacks capture the window and look up the later members only when they
// are called.
TfPrepositions::TfPrepositions(std::optional<unsigned> seed, QWidget* parent,
                               const QString& recordPath)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TfPrepositions>()),
      session_(seed),
      screen_(
          *this, *ui,
          {.buttonsSet =
               [this] {
                   // These three are null until the constructor body creates them, and setting up
                   // the window may update the buttons before that.
                   if (choosing_) choosing_->showOptions();
                   if (hint_) hint_->update();
                   if (listen_) listen_->update();
               },
           .practiceDue = [this] { return record_->anythingDue(drill_); },
           .finishChosen = [this](DrillScreen::FinishChoice choice) { afterFinish_ = choice; }}),
      drill_(session_.bank(), session_.engine(), screen_),
      banks_(session_, *ui, this),
      options_(drill_, *ui, this, [this](const QString& message) { reportError(message); }),
      record_(std::make_unique<LearnerRecord>(
          this, recordPath.isEmpty() ? history::defaultRecordPath() : recordPath)),
      exitProgram_([](int status) { QCoreApplication::exit(status); })
{
    // Set before setupUi, which gives its own name only to a window that has none.
    setObjectName(QStringLiteral("fPrepositions"));
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvel.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui::applyDesignFonts(*ui, font());
    ui::fitMemosToTwoLines(*ui);
    // The feedback is marked again in the colours chosen.
    new ViewMenu(*this, {ui->edQuestion, ui->edAnswer}, [this] { screen_.retranslate(); });
    // Never smaller than its texts need, it starts so; more goes to the memos.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    fitColumnsToScreen(this, ui->bodyLayout);
    // The screen fit takes a window at its minimum size as one still at its default, and resizes
    // it along with a new arrangement of the columns.
    resize(minimumSizeHint());
    keepDefaultSize(this);
    ui::fillLanguageMenu(ui->mOptionsLanguage, ui->mOptionsLanguageSystem);
    new QuestionKeys(
        *ui, [this] { return drill_.phase() == drill::Phase::Finished; }, this);
    // On the application instead of a widget, the filter also sees events meant for dialogs and
    // other windows.
    QCoreApplication::instance()->installEventFilter(new HeldKeys(this));
    choosing_ = std::make_unique<Choosing>(drill_, session_, *ui, *record_);
    hint_ = new HintCommand(drill_, *ui, screen_, this);
    listen_ = new ListenCommand(drill_, *ui, this);
    ui->choicesRow->setMemo(ui->edQuestion);
    connect(ui->choicesRow, &AnswerChoices::selectedBlankChanged, this,
            [this] { screen_.showHeading(); });
    // The exercise commands get functions instead of values, so they read the question counts and
    // the bank's title as they are when a command runs, not as they were at the start.
    extras_ = std::make_unique<ExtrasCommands>(
        session_, *record_,
        ExtrasCommands::Window{this, [this] { return drill_.fields().TestQuestions; },
                               [this] { return banks_.titleLine(); },
                               [this](const QString& message) { reportError(message); },
                               [this](const auto& plan) { drill_.newPractice(plan); },
                               [this] { return drill_.fields().QuestionsSetting; }});
    // The session asks this before it replaces existing files; extras_ has to exist by the time it
    // does.
    session_.setReplacePolicy(
        [this](const std::vector<std::string>& existing) { return extras_->mayReplace(existing); });
    goal_ = new DailyGoal(*record_, ui->laToday, this);
    record_->setChangeHandler([this] { goal_->show(); });
    editors_ = new BankEditors(
        session_, this, [this](const QString& path) { return openBank(path); }, seed);
    // Reopening a file does not pass through the command table, so it brings its own guard.
    banks_.setReopen([this](const QString& path) { guarded([this, path] { openBank(path); }); });
    // Must come before FormCreate(), which starts the first test by triggering the menu action;
    // without the connection that would do nothing.
    connectCommands();
    drill_.setRecorder(record_.get());
    // The record is opened at its first use, so the start never loads SQL.
    FormCreate();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete form class to
// delete it.
TfPrepositions::~TfPrepositions() = default;

// The function must be callable, as reportError() calls it without a check.
void TfPrepositions::setProgramExit(std::function<void(int status)> exitProgram)
{
    exitProgram_ = std::move(exitProgram);
}

// Restores the saved options before the first test starts, so that this test already follows them.
void TfPrepositions::FormCreate()
{
    // setChecked() does not emit triggered, so restoring the mark neither runs the handler nor
    // saves the option again.
    ui->mOptionsChoosing->setChecked(ui::savedChoosing());
    choosing_->apply();
    screen_.showHeading();
    options_.restore();
    options_.showFormulas();
    showBankInUse();
    // Triggering the action instead of calling the drill sends an error in the first test through
    // guarded() too.
    ui->mTestNew->trigger();
    ui->edQuestion->setFocus(Qt::OtherFocusReason);  // Enter starts the test
}

// Qt sends LanguageChange when a translator is installed or removed, so the texts change while the
// program runs.
void TfPrepositions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void TfPrepositions::retranslate()
{
    // This writes the form's fixed texts back over those set at run time, so the calls after it
    // show the ones that depend on the current state again.
    ui->retranslateUi(this);
    options_.showFormulas();
    showBankInUse();
    screen_.retranslate();
    if (hint_) hint_->update();
    if (goal_) goal_->show();
}

void TfPrepositions::connectCommands()
{
    using Form = Ui::TfPrepositions;
    static const Command kCommands[] = {
        {&Form::mTestNew, &TfPrepositions::mTestNewClick},
        {&Form::mTestPractise, &TfPrepositions::mTestPractiseClick},
        {&Form::mTestReview, &TfPrepositions::mTestReviewClick},
        {&Form::mTestForget, &TfPrepositions::mTestForgetClick},
        {&Form::mTestOpenBank, &TfPrepositions::mTestOpenBankClick},
        {&Form::mTestBuiltIn, &TfPrepositions::mTestBuiltInClick},
        {&Form::mTestLoadedBank, &TfPrepositions::mTestLoadedBankClick},
        {&Form::mTestNewBank, &TfPrepositions::mTestNewBankClick},
        {&Form::mTestEditBank, &TfPrepositions::mTestEditBankClick},
        {&Form::mTestExit, &TfPrepositions::mTestExitClick},
        {&Form::mOptionsQuestions, &TfPrepositions::mOptionsQuestionsClick},
        {&Form::mOptionsTopics, &TfPrepositions::mOptionsTopicsClick},
        {&Form::mOptionsGoal, &TfPrepositions::mOptionsGoalClick},
        {&Form::mOptionsChoosing, &TfPrepositions::mOptionsChoosingClick},
        {&Form::mOptionsForgive, &TfPrepositions::mOptionsForgiveClick},
        {&Form::mOptionsSecondTry, &TfPrepositions::mOptionsSecondTryClick},
        {&Form::mExtrasEx, &TfPrepositions::mExtrasExClick},
        {&Form::mExtrasPdf, &TfPrepositions::mExtrasPdfClick},
        {&Form::mExtrasPrint, &TfPrepositions::mExtrasPrintClick},
        {&Form::mExtrasQuiz, &TfPrepositions::mExtrasQuizClick},
        {&Form::mExtrasSaveBank, &TfPrepositions::mExtrasSaveBankClick},
        {&Form::mExtrasAnki, &TfPrepositions::mExtrasAnkiClick},
        {&Form::mExtrasProgress, &TfPrepositions::mExtrasProgressClick},
        {&Form::mHelpAbout, &TfPrepositions::mHelpAboutClick},
    };
    for (const auto& command : kCommands) {
        // The handler is captured by value, as the loop variable is gone when the command runs.
        connect((*ui).*command.action, &QAction::triggered, this,
                [this, handler = command.handler] {
                    guarded([this, handler] { (this->*handler)(); });
                });
    }
    // The built-in sentences or the file's are one choice, as are the three
    // formulas.
    auto* banks = new QActionGroup(this);
    banks->addAction(ui->mTestBuiltIn);
    banks->addAction(ui->mTestLoadedBank);
    auto* formulas = new QActionGroup(this);
    for (auto* formula : {ui->mOptionsEval1, ui->mOptionsEval2, ui->mOptionsEval3})
        formulas->addAction(formula);
    // The group's signal carries the action chosen, so one handler serves all three formulas.
    connect(formulas, &QActionGroup::triggered, this,
            [this](QAction* formula) { guarded([this, formula] { mOptionsEvalClick(formula); }); });
    connect(ui->btQuestion, &QPushButton::clicked, this,
            [this] { guarded([this] { btQuestionClick(); }); });
    connect(ui->btAnswer, &QPushButton::clicked, this,
            [this] { guarded([this] { btAnswerClick(); }); });
}

// The window is activated again whether the handler returned or threw. The visibility check
// matters for Exit: a closed window must not be brought back to the front.
void TfPrepositions::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // The text is read as UTF-8, so exceptions raised below a handler have to encode their
        // messages that way.
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        //: Error box text when an error has no message of its own.
        reportError(tr("An unexpected error occurred"));
    }
    // Without a window manager nobody hands the focus back when a dialog of
    // the command closes, and the next Enter would reach no window.
    if (isVisible() && !isActiveWindow()) activateWindow();
}

// The default exit function only asks the event loop to end and then returns, so the code after a
// reported error still runs.
void TfPrepositions::reportError(const QString& message)
{
    if (ui::errorBoxAborts(this, message)) exitProgram_(EXIT_FAILURE);
}

void TfPrepositions::mTestNewClick()
{
    drill_.newTest();
}

void TfPrepositions::mTestExitClick()
{
    close();
}

// Used for reopened files and by the bank editors as well as by outside callers. It has no guard
// of its own, so an exception goes to the caller.
bool TfPrepositions::openBank(const QString& path)
{
    const bool opened = banks_.open(path);
    bankChosen(opened);
    return opened;
}

void TfPrepositions::mTestOpenBankClick()
{
    bankChosen(banks_.askAndOpen());
}

// Choosing the bank in use again keeps the test going.
void TfPrepositions::mTestBuiltInClick()
{
    bankChosen(banks_.useBuiltIn());
}

void TfPrepositions::mTestLoadedBankClick()
{
    bankChosen(banks_.useLoaded());
}

void TfPrepositions::mTestNewBankClick()
{
    editors_->newBank();
}

void TfPrepositions::mTestEditBankClick()
{
    editors_->editBankInUse();
}

// The drill takes the bank first, because the refresh after it reads the drill. The refresh also
// runs when nothing changed, since a click on a bank entry has moved the check mark before its
// handler runs.
void TfPrepositions::bankChosen(bool changed)
{
    if (changed) drill_.useBank(session_.bank());
    showBankInUse();
}

void TfPrepositions::showBankInUse()
{
    banks_.show();
    choosing_->takeBank();
    options_.showTopicsEntry();
}

void TfPrepositions::mExtrasSaveBankClick()
{
    extras_->saveBank();
}

// Without a plan the test in progress stays as it is. The plan is drawn for the bank and topics
// the drill uses now and the number of questions set in the options.
void TfPrepositions::mTestPractiseClick()
{
    const auto plan = record_->practicePlan(drill_.bank(), drill_.bankName(),
                                            drill_.fields().QuestionsSetting, drill_.topicsInUse());
    if (plan) drill_.newPractice(*plan);
}

void TfPrepositions::mTestReviewClick()
{
    record_->review();
}

void TfPrepositions::mTestForgetClick()
{
    record_->forget();
}

void TfPrepositions::mOptionsQuestionsClick()
{
    options_.askQuestionCount();
}

void TfPrepositions::mOptionsTopicsClick()
{
    options_.askTopics();
}

void TfPrepositions::mOptionsGoalClick()
{
    goal_->ask();
}

void TfPrepositions::mOptionsEvalClick(QAction* formula)
{
    options_.chooseFormula(formula);
}

void TfPrepositions::mOptionsChoosingClick()
{
    // The action has already switched when triggered arrives, so isChecked() gives the new state.
    ui::saveChoosing(ui->mOptionsChoosing->isChecked());
    choosing_->apply();
    screen_.showHeading();
}

void TfPrepositions::mOptionsForgiveClick()
{
    options_.takeForgiving();
}

void TfPrepositions::mOptionsSecondTryClick()
{
    options_.takeSecondTry();
}

void TfPrepositions::mExtrasExClick()
{
    extras_->exerciseFile();
}

void TfPrepositions::mExtrasPdfClick()
{
    extras_->pdfExercise();
}

void TfPrepositions::mExtrasQuizClick()
{
    extras_->quiz();
}

void TfPrepositions::mExtrasPrintClick()
{
    extras_->printExercise();
}

void TfPrepositions::mExtrasAnkiClick()
{
    extras_->ankiDeck();
}

void TfPrepositions::mExtrasProgressClick()
{
    extras_->progress();
}

// QUORVEL_VERSION must be defined as a string literal by the build, since QStringLiteral accepts
// nothing else.
void TfPrepositions::mHelpAboutClick()
{
    //: Caption of the About box; Quorvel is the program's name.
    QMessageBox::information(this, tr("About \"Quorvel\""),
                             //: About box; %1 is the version number.
                             tr("English grammar:\nPrepositions exercise generator.\n\n"
                                "Version %1")
                                 .arg(QStringLiteral(QUORVEL_VERSION)));
}

void TfPrepositions::btQuestionClick()
{
    drill_.nextQuestion();
    runAfterFinish();
    // The memo keeps the keyboard, so Enter goes on, also after the end.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
    // Asking can also end the test, and what the learner chose then may have run above. With the
    // answer button off there is no blank to fill, so the cursor stays where it is.
    if (!ui->btAnswer->isEnabled()) return;
    // Typing replaces the first blank at once.
    ui->edQuestion->moveCursor(QTextCursor::Start);
    // The search begins after the cursor, so from the start of the memo it finds the first blank.
    selectNextBlank(ui->edQuestion);
}

void TfPrepositions::btAnswerClick()
{
    // If this answer ends the test, the screen's finishChosen callback stores the choice during
    // the call, and the next line carries it out.
    drill_.answer();
    runAfterFinish();
    // The memo keeps the keyboard, so Enter goes on to the next question.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
}

void TfPrepositions::runAfterFinish()
{
    // The choice is cleared before it is acted on, so it runs once even if the command throws.
    // After Practise, for example, the exchange returns Practise and leaves Nothing, and the next
    // question's call falls through to the empty case. The handlers are called directly because
    // both callers already run inside guarded().
    switch (std::exchange(afterFinish_, DrillScreen::FinishChoice::Nothing)) {
        case DrillScreen::FinishChoice::Review:
            mTestReviewClick();
            break;
        case DrillScreen::FinishChoice::Practise:
            mTestPractiseClick();
            break;
        case DrillScreen::FinishChoice::Nothing:
            break;
    }
}
