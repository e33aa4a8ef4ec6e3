#pragma once

#include "drill/drill.h"
#include "session/session.h"
#include "ui/editor/bank_editors.h"
#include "ui/main/bank_menu.h"
#include "ui/main/choosing.h"
#include "ui/main/drill_options.h"
#include "ui/main/drill_screen.h"
#include "ui/main/extras_commands.h"
#include "ui/record/learner_record.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DailyGoal;
class HintCommand;
class ListenCommand;

namespace Ui {
class TfPrepositions;
}

// The one window of the program: it forwards commands to the drill and the
// session's jobs, and shows what the drill reports.
class TfPrepositions : public QMainWindow {
    Q_OBJECT

public:
    // A seed makes the questions repeatable (tests); otherwise the clock seeds.
    // The learner's record is kept at recordPath, by default in the user's data folder.
    explicit TfPrepositions(std::optional<unsigned> seed = std::nullopt, QWidget* parent = nullptr,
                            const QString& recordPath = {});
    ~TfPrepositions() override;

    const quorvel::drill::Drill& drill() const { return drill_; }
    const QString& exerciseDir() const { return session_.outputFolder(); }
    // Switches to the bank in the file and starts a new test. A file with any
    // error is refused with its errors shown, and the bank in use stays.
    bool openBank(const QString& path);
    // How Abort in the error box ends the program; tests replace it.
    void setProgramExit(std::function<void(int status)> exitProgram);
    // Test > Listen and what goes with it; tests give it their own speaker.
    ListenCommand& listen() { return *listen_; }

private:
    void FormCreate();
    void mTestNewClick();
    void mTestExitClick();
    void mTestOpenBankClick();
    void mTestBuiltInClick();
    void mTestLoadedBankClick();
    void mTestNewBankClick();
    void mTestEditBankClick();
    void mExtrasSaveBankClick();
    void mExtrasAnkiClick();
    void mTestPractiseClick();
    void mTestReviewClick();
    void mTestForgetClick();
    void mOptionsQuestionsClick();
    void mOptionsTopicsClick();
    void mOptionsGoalClick();
    void mOptionsEvalClick(QAction* formula);
    void mOptionsChoosingClick();
    void mOptionsForgiveClick();
    void mOptionsSecondTryClick();
    void mExtrasExClick();
    void mExtrasPdfClick();
    void mExtrasPrintClick();
    void mExtrasQuizClick();
    void mExtrasProgressClick();
    void mHelpAboutClick();
    void btQuestionClick();
    void btAnswerClick();

    void changeEvent(QEvent* event) override;
    void retranslate();
    void connectCommands();
    // Does what the learner chose in the finished message, once the drill
    // has returned from the answer or question that ended the test.
    void runAfterFinish();
    // A new test on the bank in use, when choosing it changed it.
    void bankChosen(bool changed);
    void showBankInUse();
    // Runs a handler; an error it raises is reported, never passed to Qt.
    void guarded(const std::function<void()>& handler);
    void reportError(const QString& message);

    std::unique_ptr<Ui::TfPrepositions> ui;
    quorvel::session::Session session_;
    DrillScreen screen_;
    quorvel::drill::Drill drill_;
    BankMenu banks_;
    DrillOptions options_;
    std::unique_ptr<LearnerRecord> record_;
    std::unique_ptr<ExtrasCommands> extras_;
    std::unique_ptr<Choosing> choosing_;
    DailyGoal* goal_ = nullptr;        // a child of the window
    HintCommand* hint_ = nullptr;      // a child of the window
    ListenCommand* listen_ = nullptr;  // a child of the window
    BankEditors* editors_;
    std::function<void(int)> exitProgram_;
    DrillScreen::FinishChoice afterFinish_ = DrillScreen::FinishChoice::Nothing;
};
