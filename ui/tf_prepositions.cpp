#include "ui/tf_prepositions.h"

#include "bank/generator.h"
#include "drill/answer_options.h"
#include "drill/scoring.h"
#include "ui/answer_choices.h"
#include "ui/bank_dialogs.h"
#include "ui/correction_marking.h"
#include "ui/drill_texts.h"
#include "ui/error_texts.h"
#include "ui/language_menu.h"
#include "ui/languages.h"
#include "ui/modules.h"
#include "ui/settings.h"
#include "ui/window_size.h"
#include "ui_tf_prepositions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using namespace quorvel;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Design sizes are pixels at 120 dpi; Qt's points do the scaling from here.
constexpr double kWindowFontPt = 18 * 72.0 / 120;
constexpr double kHeadingFontPt = 17 * 72.0 / 120;
constexpr double kTitleFontPt = 20 * 72.0 / 120;

// Every menu command and the handler it runs.
struct Command {
    QAction* Ui::TfPrepositions::*action;
    void (TfPrepositions::*handler)();
};

}  // namespace

TfPrepositions::TfPrepositions(std::optional<unsigned> seed, QWidget* parent,
                               const QString& recordPath)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TfPrepositions>()),
      session_(seed),
      screen_(
          *this, *ui,
          {.buttonsSet = [this] { showChoices(); },
           .practiceDue = [this] { return record_->anythingDue(drill_.bank(), drill_.bankName()); },
           .finishChosen = [this](DrillScreen::FinishChoice choice) { afterFinish_ = choice; }}),
      drill_(session_.bank(), session_.engine(), screen_),
      record_(std::make_unique<LearnerRecord>(
          this, recordPath.isEmpty() ? history::defaultRecordPath() : recordPath)),
      exitProgram_([](int status) { QCoreApplication::exit(status); })
{
    setObjectName(QStringLiteral("fPrepositions"));
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvel.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    applyDesignFonts();
    fitMemosToTwoLines();
    // The window is never smaller than its texts need; it starts at that size,
    // and what it is made larger by goes to the two memos.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    resize(minimumSizeHint());
    keepDefaultSize(this);
    ui::fillLanguageMenu(ui->mOptionsLanguage, ui->mOptionsLanguageSystem);
    ui->edQuestion->installEventFilter(this);
    ui->choicesRow->setMemo(ui->edQuestion);
    connect(ui->choicesRow, &AnswerChoices::selectedBlankChanged, this,
            [this] { screen_.showHeading(); });
    extras_ = std::make_unique<ExtrasCommands>(
        session_, *record_,
        ExtrasCommands::Window{this, [this] { return drill_.fields().TestQuestions; },
                               [this] { return titleLine(); },
                               [this](const QString& message) { reportError(message); }});
    session_.setReplacePolicy(
        [this](const std::vector<std::string>& existing) { return extras_->mayReplace(existing); });
    connectCommands();
    drill_.setRecorder(record_.get());
    // The record is opened at its first use, so the start never loads SQL.
    FormCreate();
}

TfPrepositions::~TfPrepositions() = default;

void TfPrepositions::setProgramExit(std::function<void(int status)> exitProgram)
{
    exitProgram_ = std::move(exitProgram);
}

void TfPrepositions::FormCreate()
{
    ui->mOptionsChoosing->setChecked(ui::savedChoosing());
    applyChoosing();
    restoreDrillSettings();
    showSchemeChecks();
    showBankInUse();
    ui->mTestNew->trigger();
    ui->edQuestion->setFocus(Qt::OtherFocusReason);  // Enter starts the test
}

bool TfPrepositions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->edQuestion || event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
        selectNextBlank();
        return true;
    }
    const bool plainKey = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (ui->mOptionsChoosing->isChecked() && plainKey && key->key() >= Qt::Key_1 &&
        key->key() < Qt::Key_1 + AnswerChoices::kButtons &&
        ui->choicesRow->choose(key->key() - Qt::Key_1)) {
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & Qt::ShiftModifier)) return false;
    // Enter answers, then asks the next question: a whole test from the keys,
    // and after its end the next test.
    if (ui->btAnswer->isEnabled()) {
        ui->btAnswer->click();
    } else if (ui->btQuestion->isEnabled()) {
        ui->btQuestion->click();
    } else if (drill_.phase() == drill::Phase::Finished) {
        ui->mTestNew->trigger();
    }
    return true;
}

void TfPrepositions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void TfPrepositions::retranslate()
{
    ui->retranslateUi(this);
    showSchemeChecks();
    showBankInUse();
    screen_.retranslate();
}

void TfPrepositions::selectNextBlank()
{
    auto* memo = ui->edQuestion;
    const QString blank = QString::fromLatin1(bank::kShortBlankText);
    auto* document = memo->document();
    auto found = document->find(blank, memo->textCursor().selectionEnd());
    if (found.isNull()) found = document->find(blank, 0);
    if (!found.isNull()) memo->setTextCursor(found);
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
        {&Form::mTestExit, &TfPrepositions::mTestExitClick},
        {&Form::mOptionsQuestions, &TfPrepositions::mOptionsQuestionsClick},
        {&Form::mOptionsChoosing, &TfPrepositions::mOptionsChoosingClick},
        {&Form::mOptionsForgive, &TfPrepositions::mOptionsForgiveClick},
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
        connect((*ui).*command.action, &QAction::triggered, this,
                [this, handler = command.handler] {
                    guarded([this, handler] { (this->*handler)(); });
                });
    }
    // The three formulas are one choice.
    auto* formulas = new QActionGroup(this);
    for (auto* formula : {ui->mOptionsEval1, ui->mOptionsEval2, ui->mOptionsEval3})
        formulas->addAction(formula);
    connect(formulas, &QActionGroup::triggered, this,
            [this](QAction* formula) { guarded([this, formula] { mOptionsEvalClick(formula); }); });
    connect(ui->btQuestion, &QPushButton::clicked, this,
            [this] { guarded([this] { btQuestionClick(); }); });
    connect(ui->btAnswer, &QPushButton::clicked, this,
            [this] { guarded([this] { btAnswerClick(); }); });
}

void TfPrepositions::applyDesignFonts()
{
    QFont windowFont = font();
    windowFont.setPointSizeF(kWindowFontPt);
    ui->centralwidget->setFont(windowFont);
    for (auto* heading : {ui->laQuestion, ui->Label7, ui->Label2}) {
        QFont headingFont = heading->font();
        headingFont.setPointSizeF(kHeadingFontPt);
        heading->setFont(headingFont);
    }
    QFont titleFont = ui->StaticText1->font();
    titleFont.setPointSizeF(kTitleFontPt);
    ui->StaticText1->setFont(titleFont);
}

void TfPrepositions::fitMemosToTwoLines()
{
    for (auto* memo : {ui->edQuestion, ui->edAnswer}) {
        const int text = 2 * memo->fontMetrics().lineSpacing() +
                         2 * static_cast<int>(memo->document()->documentMargin());
        memo->setMinimumHeight(std::max(memo->minimumHeight(), text + 2 * memo->frameWidth()));
    }
}

void TfPrepositions::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(ui::errorText(error.what()));
    } catch (...) {
        //: Error box text when an error has no message of its own.
        reportError(tr("An unexpected error occurred"));
    }
    // Without a window manager nobody hands the focus back when a dialog of
    // the command closes, and the next Enter would reach no window.
    if (isVisible() && !isActiveWindow()) activateWindow();
}

void TfPrepositions::reportError(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
    //: Last line of the error box; OK and Abort are its buttons, named as your
    //: desktop names them.
    text += QStringLiteral("\n\n") + tr("Press OK to continue, or Abort to end the program.");
    const auto caption = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Abort,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) exitProgram_(EXIT_FAILURE);
}

void TfPrepositions::mTestNewClick()
{
    drill_.newTest();
}

void TfPrepositions::mTestExitClick()
{
    close();
}

bool TfPrepositions::openBank(const QString& path)
{
    // The error box names the file once by its name; its lines need no folder.
    const auto errors = session_.banks().open(path, QFileInfo(path).fileName().toStdString());
    if (!errors.empty()) {
        BankDialogs::showErrors(this, path, errors);
        return false;
    }
    bankChosen(true);
    return true;
}

void TfPrepositions::mTestOpenBankClick()
{
    if (const auto path =
            BankDialogs::askPath(this, QFileDialog::AcceptOpen, session_.bankFolder())) {
        openBank(*path);
    }
}

// Choosing the bank in use again keeps the test going; the check mark, which
// the click took away, comes back all the same.
void TfPrepositions::mTestBuiltInClick()
{
    bankChosen(session_.banks().useBuiltIn());
}

void TfPrepositions::mTestLoadedBankClick()
{
    bankChosen(session_.banks().useLoaded());
}

void TfPrepositions::bankChosen(bool changed)
{
    if (changed) drill_.useBank(session_.bank());
    showBankInUse();
}

void TfPrepositions::showBankInUse()
{
    const auto& banks = session_.banks();
    ui->mTestBuiltIn->setChecked(banks.builtIn());
    ui->mTestLoadedBank->setVisible(banks.loaded() != nullptr);
    ui->mTestLoadedBank->setChecked(!banks.builtIn());
    if (const auto* loaded = banks.loaded()) {
        auto name = fromStd(std::string(loaded->view().title));
        if (name.isEmpty()) name = QFileInfo(banks.loadedPath()).fileName();
        ui->mTestLoadedBank->setText(name.replace(u'&', QStringLiteral("&&")));
    }
    const auto line = titleLine();
    auto* label = ui->StaticText1;
    // The window grows with its texts; a long bank title must not widen it
    // beyond reason, so it is cut at twice the built-in line.
    const int room =
        2 * label->fontMetrics().horizontalAdvance(tr("English Grammar: Prepositions."));
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, room));
    label->setToolTip(session_.bank().title.empty() ? QString() : line);
    bankPrepositions_ = drill::bankPrepositions(session_.bank());
}

QString TfPrepositions::titleLine() const
{
    const auto title = fromStd(std::string(session_.bank().title));
    return title.isEmpty() ? tr("English Grammar: Prepositions.")
                           : tr("English Grammar: %1").arg(title);
}

void TfPrepositions::mExtrasSaveBankClick()
{
    extras_->saveBank();
}

void TfPrepositions::mTestPractiseClick()
{
    const auto plan =
        record_->practicePlan(drill_.bank(), drill_.bankName(), drill_.fields().QuestionsSetting);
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
    QInputDialog dialog(this);
    //: Caption of the program's message boxes.
    dialog.setWindowTitle(ui::dialogCaption());
    //: Label of the dialog that asks for the length of the next test (20 to 359).
    dialog.setLabelText(tr("&Number of questions"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(fromStd(drill_.questionCountDefaultText()));
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
    // Cancel keeps the count the learner chose before.
    if (dialog.exec() == QDialog::Accepted) {
        if (const auto invalid = drill_.setQuestionCount(dialog.textValue().toStdString())) {
            //: Error after Options > Number of questions; %1 is what the learner typed.
            reportError(tr("\"%1\" is an invalid integer").arg(fromStd(invalid->text)));
            return;
        }
        ui::save(ui::settings::questionCount, std::optional(drill_.fields().QuestionsSetting));
    }
}

void TfPrepositions::mOptionsEvalClick(QAction* formula)
{
    const QAction* formulas[] = {ui->mOptionsEval1, ui->mOptionsEval2, ui->mOptionsEval3};
    const auto scheme = static_cast<int>(std::ranges::find(formulas, formula) - formulas) + 1;
    drill_.chooseScheme(scheme);
    ui::save(ui::settings::scheme, std::optional(scheme));
    showSchemeChecks();
}

void TfPrepositions::mOptionsChoosingClick()
{
    ui::saveChoosing(ui->mOptionsChoosing->isChecked());
    applyChoosing();
}

void TfPrepositions::mOptionsForgiveClick()
{
    const bool on = ui->mOptionsForgive->isChecked();
    ui::save(ui::settings::forgiving, on);
    drill_.setForgiving(on);
}

void TfPrepositions::restoreDrillSettings()
{
    if (const auto count = ui::saved(ui::settings::questionCount)) {
        drill_.setQuestionCount(std::to_string(*count));
    }
    const auto scheme = ui::saved(ui::settings::scheme);
    if (scheme && *scheme >= 1 && *scheme <= static_cast<int>(drill::kSchemes.size())) {
        drill_.chooseScheme(*scheme);
    }
    ui->mOptionsForgive->setChecked(ui::saved(ui::settings::forgiving));
    drill_.setForgiving(ui->mOptionsForgive->isChecked());
}

void TfPrepositions::applyChoosing()
{
    const bool on = ui->mOptionsChoosing->isChecked();
    drill_.setChoosing(on);
    ui->choicesRow->setVisible(on);
    showChoices();
    screen_.showHeading();
}

void TfPrepositions::showChoices()
{
    auto* row = ui->choicesRow;
    if (!drill_.choosing() || drill_.phase() != drill::Phase::Asking) {
        row->clearQuestion();
        return;
    }
    if (row->hasQuestion()) return;
    const auto& fields = drill_.fields();
    const auto bankName = drill_.bankName();
    const auto confusions = [this, &bankName](const std::string& preposition) {
        return record_->confusions(bankName, preposition);
    };
    row->setQuestion(
        fields.CurrentQuestion,
        drill::optionsForQuestion(fields.CurrentQuestion, fields.CurrentAnswer, confusions,
                                  bankPrepositions_, session_.optionEngine()));
}

void TfPrepositions::showSchemeChecks()
{
    QAction* const formulas[] = {ui->mOptionsEval1, ui->mOptionsEval2, ui->mOptionsEval3};
    for (auto* formula : formulas)
        formula->setText(ui::leftToRight(formula->text()));
    formulas[drill_.scheme() - 1]->setChecked(true);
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
    ui::progressWindow(*record_, this)->exec();
}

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
    if (!ui->btAnswer->isEnabled()) return;
    // Typing replaces the first blank at once.
    ui->edQuestion->moveCursor(QTextCursor::Start);
    selectNextBlank();
}

void TfPrepositions::btAnswerClick()
{
    drill_.answer();
    runAfterFinish();
    // The memo keeps the keyboard, so Enter goes on to the next question.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
}

void TfPrepositions::runAfterFinish()
{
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
