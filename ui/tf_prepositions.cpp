/*
 * Runs the main window: menu items, buttons and keys become calls on drill_, which is built with
 * this window and has its heading, question, feedback, figures and buttons shown through the
 * methods near the end. Handlers of the window's own commands go through guarded, so an exception
 * ends in an error box. Heading and feedback are kept as the drill gave them and translated when
 * shown, so a change of language can draw them again. The bank in use is told by its address,
 * either the built-in one or the one held in loadedBank_. Exports ask for their options first and
 * for leave to replace files before they write.
 */
#include "ui/tf_prepositions.h"

#include "bank/bank_file.h"
#include "bank/bank_text.h"
#include "drill/answer_options.h"
#include "drill/scoring.h"
#include "exchange/anki_notes.h"
#include "exchange/quiz_file.h"
#include "exercise/class_set.h"
#include "exercise/exercise_dir.h"
#include "exercise/exercise_sheet.h"
#include "exercise/file_batch.h"
#include "exercise/sheet_names.h"
#include "exercise/sheet_writer.h"
#include "history/record_file.h"
#include "history/record_mistakes.h"
#include "modules/module_loader.h"
#include "modules/printer_chooser.h"
#include "modules/progress_window_factory.h"
#include "ui/anki_export_dialog.h"
#include "ui/answer_choices.h"
#include "ui/bank_dialogs.h"
#include "ui/correction_marking.h"
#include "ui/drill_settings.h"
#include "ui/drill_texts.h"
#include "ui/file_dialog.h"
#include "ui/language_menu.h"
#include "ui/languages.h"
#include "ui/pdf_exercise_dialog.h"
#include "ui/quiz_export_dialog.h"
#include "ui/window_size.h"
#include "ui_tf_prepositions.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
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
// 17 pixels at 120 dpi come to 10.2 points, and the title's 20 pixels to 12.
constexpr double kHeadingFontPt = 17 * 72.0 / 120;
constexpr double kTitleFontPt = 20 * 72.0 / 120;

}  // namespace

// The order of the steps matters. The widgets must exist before the fonts, filters and commands
// that touch them, and FormCreate comes last because it starts the first test, which needs the
// commands connected and the recorder set.
TfPrepositions::TfPrepositions(std::optional<unsigned> seed, QWidget* parent,
                               const QString& recordPath)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TfPrepositions>()),
      drill_(bank::sentenceBank(), engine_, *this),
      record_(std::make_unique<LearnerRecord>(
          this, recordPath.isEmpty() ? history::defaultRecordPath() : recordPath)),
      exitProgram_([](int status) { QCoreApplication::exit(status); })
{
    setObjectName(QStringLiteral("fPrepositions"));
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvel.png")));
    // The list replaces the window's flags as a whole. It names no maximise button, so the title
    // bar offers minimise and close.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Fonts come first, because fitMemosToTwoLines measures the memos' font, and both must be done
    // before the minimum size is taken for the resize below.
    applyDesignFonts();
    fitMemosToTwoLines();
    // The window is never smaller than its texts need; it starts at that size,
    // and what it is made larger by goes to the two memos.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    resize(minimumSizeHint());
    keepDefaultSize(this);
    ui::fillLanguageMenu(ui->mOptionsLanguage, ui->mOptionsLanguageSystem);
    // Keys pressed in the question memo now reach eventFilter before the memo itself, which is how
    // Enter, F3 and the digits become commands.
    ui->edQuestion->installEventFilter(this);
    ui->choicesRow->setMemo(ui->edQuestion);
    connect(ui->choicesRow, &AnswerChoices::selectedBlankChanged, this,
            &TfPrepositions::showHeading);
    connectCommands();
    // The drill gets a plain pointer; record_ keeps the ownership.
    drill_.setRecorder(record_.get());
    // The record is opened at its first use, so the start never loads SQL.
    FormCreate(seed);
}

// Defaulted here, where the generated form header is included, because the unique_ptr that holds
// the form needs its complete type to delete it.
TfPrepositions::~TfPrepositions() = default;

// Replaces what Abort in the error box does; without this call it ends the application's event
// loop. The function must not be empty, since reportError calls it without a check.
void TfPrepositions::setProgramExit(std::function<void(int status)> exitProgram)
{
    exitProgram_ = std::move(exitProgram);
}

// Brings in the saved options before it starts the first test, so that test already has the chosen
// length, scheme and way of answering. A given seed makes the draws repeatable, while without one
// the clock supplies it.
void TfPrepositions::FormCreate(std::optional<unsigned> seed)
{
    ExerciseDir = fromStd(exercise::initialExerciseDir());
    const auto seedValue = seed.value_or(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    engine_.seed(seedValue);
    // The answer options draw from an engine of their own, so turning choosing on or off does not
    // shift the numbers engine_ gives to the drill. Adding 1 to the largest unsigned value wraps
    // to 0, which is a valid seed.
    optionEngine_.seed(seedValue + 1);
    // setChecked does not emit triggered, so the handler does not run and applyChoosing has to be
    // called by hand.
    ui->mOptionsChoosing->setChecked(ui::savedChoosing());
    applyChoosing();
    restoreDrillSettings();
    showSchemeChecks();
    // This also fills bankPrepositions_, which showChoices needs once the first question is asked.
    showBankInUse();
    // Going through the action rather than calling the handler keeps the start of the first test
    // inside guarded.
    ui->mTestNew->trigger();
    ui->edQuestion->setFocus(Qt::OtherFocusReason);  // Enter starts the test
}

// Returning true swallows the key, and returning false lets the memo treat it as ordinary typing.
// Events of other widgets, and events other than key presses, go to the base class.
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
    // The keypad flag is masked out, so a 2 from the number pad counts the same as one from the
    // top row, while Ctrl+2 or Alt+2 does not choose.
    const bool plainKey = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Digits count from 1 and the buttons from 0, so the key 3 calls choose(2). When choose
    // refuses, the digit falls through to the checks below and reaches the memo as typing.
    if (ui->mOptionsChoosing->isChecked() && plainKey && key->key() >= Qt::Key_1 &&
        key->key() < Qt::Key_1 + AnswerChoices::kButtons &&
        ui->choicesRow->choose(key->key() - Qt::Key_1)) {
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Shift+Enter is left to the memo, as is any key not handled above.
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
    // Enter is swallowed even when none of the three cases applied, so it does not put a line
    // break into the sentence.
    return true;
}

// A pick in the language menu ends in applyLanguage, which delivers the pending LanguageChange
// events before it returns, so the window changes its texts within the same click.
void TfPrepositions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

// retranslateUi must come first: it writes the form's own texts again, and the calls after it put
// back what is worked out at run time, such as the bank's title, the heading and the feedback.
void TfPrepositions::retranslate()
{
    ui->retranslateUi(this);
    showSchemeChecks();
    showBankInUse();
    showHeading();
    showFeedback();
}

// Searches from the end of the selection, so the blank selected now is passed over, and then once
// more from the top. With the last of two blanks selected, the first search finds nothing and the
// second returns the first blank. Blanks already filled in no longer match, and when none is left
// the cursor stays where it is.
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
    // Qt does not support exceptions that leave a slot, so each handler is called through guarded
    // instead of being connected directly. A new command should be bound the same way.
    const auto bind = [this](QAction* action, void (TfPrepositions::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    bind(ui->mTestNew, &TfPrepositions::mTestNewClick);
    bind(ui->mTestExit, &TfPrepositions::mTestExitClick);
    bind(ui->mTestOpenBank, &TfPrepositions::mTestOpenBankClick);
    bind(ui->mTestBuiltIn, &TfPrepositions::mTestBuiltInClick);
    bind(ui->mTestLoadedBank, &TfPrepositions::mTestLoadedBankClick);
    bind(ui->mExtrasSaveBank, &TfPrepositions::mExtrasSaveBankClick);
    bind(ui->mExtrasAnki, &TfPrepositions::mExtrasAnkiClick);
    bind(ui->mTestPractise, &TfPrepositions::mTestPractiseClick);
    bind(ui->mTestReview, &TfPrepositions::mTestReviewClick);
    bind(ui->mTestForget, &TfPrepositions::mTestForgetClick);
    bind(ui->mOptionsQuestions, &TfPrepositions::mOptionsQuestionsClick);
    bind(ui->mOptionsEval1, &TfPrepositions::mOptionsEval1Click);
    bind(ui->mOptionsEval2, &TfPrepositions::mOptionsEval2Click);
    bind(ui->mOptionsEval3, &TfPrepositions::mOptionsEval3Click);
    bind(ui->mOptionsChoosing, &TfPrepositions::mOptionsChoosingClick);
    bind(ui->mOptionsForgive, &TfPrepositions::mOptionsForgiveClick);
    bind(ui->mExtrasEx, &TfPrepositions::mExtrasExClick);
    bind(ui->mExtrasPdf, &TfPrepositions::mExtrasPdfClick);
    bind(ui->mExtrasPrint, &TfPrepositions::mExtrasPrintClick);
    bind(ui->mExtrasQuiz, &TfPrepositions::mExtrasQuizClick);
    bind(ui->mExtrasProgress, &TfPrepositions::mExtrasProgressClick);
    bind(ui->mHelpAbout, &TfPrepositions::mHelpAboutClick);
    connect(ui->btQuestion, &QPushButton::clicked, this,
            [this] { guarded(&TfPrepositions::btQuestionClick); });
    connect(ui->btAnswer, &QPushButton::clicked, this,
            [this] { guarded(&TfPrepositions::btAnswerClick); });
}

// Children of the central widget inherit its font. The headings and the title then get sizes of
// their own on a copy of their font, which keeps its other attributes, such as weight.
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

// Needs the final fonts, so it runs after applyDesignFonts. With a line spacing of 20, a document
// margin of 4 and a frame of 1, the height is 2*20 + 2*4 + 2*1 = 50. A larger minimum already set
// on the memo wins.
void TfPrepositions::fitMemosToTwoLines()
{
    for (auto* memo : {ui->edQuestion, ui->edAnswer}) {
        const int text = 2 * memo->fontMetrics().lineSpacing() +
                         2 * static_cast<int>(memo->document()->documentMargin());
        memo->setMinimumHeight(std::max(memo->minimumHeight(), text + 2 * memo->frameWidth()));
    }
}

// Runs one command and shows an exception as an error box, after which the window goes on unless
// the user picks Abort. The focus step below runs in both cases, since the error box is a dialog
// too.
void TfPrepositions::guarded(void (TfPrepositions::*handler)())
{
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        reportError(ui::drillText(error.what()));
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
    // Messages come with or without a full stop: "Disk full" gets one, and "Disk full." stays as
    // it is.
    if (!text.endsWith(u'.')) text += u'.';
    //: Last line of the error box; OK and Abort are its buttons, named as your
    //: desktop names them.
    text += QStringLiteral("\n\n") + tr("Press OK to continue, or Abort to end the program.");
    // The caption is the program file's name up to its last dot, so "drill.exe" gives "drill".
    const auto caption = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Abort,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    // The default exit function just asks the event loop to end, so control still returns from
    // here to guarded and on to the caller.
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

// On a file with errors it shows them, returns false and leaves the bank in use and the running
// test as they were.
bool TfPrepositions::openBank(const QString& path)
{
    // The error box names the file once by its name; its lines need no folder.
    auto load = bank::loadBankFile(path.toStdString(), QFileInfo(path).fileName().toStdString());
    if (!load.bank) {
        BankDialogs::showErrors(this, path, load.errorLines);
        return false;
    }
    // The drill keeps the address of the bank it is given, so the bank must be moved into
    // loadedBank_ before its view is taken. A view of the local result would be gone when this
    // method returns.
    loadedBank_ = std::move(load.bank);
    loadedBankPath_ = path;
    useBank(loadedBank_->view());
    return true;
}

void TfPrepositions::mTestOpenBankClick()
{
    if (const auto path = BankDialogs::askPath(this, QFileDialog::AcceptOpen, bankFolder())) {
        openBank(*path);
    }
}

void TfPrepositions::mTestBuiltInClick()
{
    // Choosing the bank in use again keeps the test going; the check mark,
    // which the click took away, comes back all the same.
    if (&drill_.bank() != &bank::sentenceBank()) drill_.useBank(bank::sentenceBank());
    showBankInUse();
}

// Goes back to the bank file loaded last without reading it again. With none loaded, or with that
// bank already in use, it just sets the check marks right.
void TfPrepositions::mTestLoadedBankClick()
{
    if (loadedBank_ && &drill_.bank() != &loadedBank_->view()) {
        drill_.useBank(loadedBank_->view());
    }
    showBankInUse();
}

// The drill must switch first, because showBankInUse reads the bank back from it.
void TfPrepositions::useBank(const bank::Bank& bank)
{
    drill_.useBank(bank);
    showBankInUse();
}

// Shows the drill's bank in the menu and the title label. Banks are compared by address, not by
// title, so a bank file with the same title as the built-in bank is still told apart.
void TfPrepositions::showBankInUse()
{
    const auto& inUse = drill_.bank();
    const bool builtIn = &inUse == &bank::sentenceBank();
    ui->mTestBuiltIn->setChecked(builtIn);
    ui->mTestLoadedBank->setVisible(loadedBank_.has_value());
    ui->mTestLoadedBank->setChecked(!builtIn);
    if (loadedBank_) {
        auto name = fromStd(std::string(loadedBank_->view().title));
        if (name.isEmpty()) name = QFileInfo(loadedBankPath_).fileName();
        // A single & in a menu text would turn the next letter into an Alt shortcut. "Food &
        // Drink" is therefore set as "Food && Drink" and shows one ampersand.
        ui->mTestLoadedBank->setText(name.replace(u'&', QStringLiteral("&&")));
    }
    const auto line = titleLine();
    auto* label = ui->StaticText1;
    // The window grows with its texts; a long bank title must not widen it
    // beyond reason, so it is cut at twice the built-in line.
    const int room =
        2 * label->fontMetrics().horizontalAdvance(tr("English Grammar: Prepositions."));
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, room));
    // The label may be cut short, so the tooltip carries the whole line. The test is for a title,
    // not for a cut, so a short title gets a tooltip as well.
    label->setToolTip(inUse.title.empty() ? QString() : line);
    bankPrepositions_ = drill::bankPrepositions(inUse);
}

// The same line goes to the label and, through sheetTexts, to the printed and PDF exercises. It is
// given in full here, as the cutting is done for the label alone.
QString TfPrepositions::titleLine() const
{
    const auto title = fromStd(std::string(drill_.bank().title));
    return title.isEmpty() ? tr("English Grammar: Prepositions.")
                           : tr("English Grammar: %1").arg(title);
}

// The folder of the last bank file opened, even when the built-in bank is in use again. Before a
// file has been opened it is the folder of the exercises.
QString TfPrepositions::bankFolder() const
{
    return loadedBankPath_.isEmpty() ? ExerciseDir : QFileInfo(loadedBankPath_).absolutePath();
}

void TfPrepositions::mExtrasSaveBankClick()
{
    const auto path = BankDialogs::askPath(this, QFileDialog::AcceptSave, bankFolder());
    if (!path) return;
    // The list names belong to the loaded file, so they go along only while that bank is the one
    // being saved; the built-in bank is written with an empty list.
    const bool loaded = loadedBank_ && &drill_.bank() == &loadedBank_->view();
    const auto text = bank::bankFileText(
        drill_.bank(), loaded ? loadedBank_->listNames() : std::span<const std::string>{});
    exercise::writeFile(QDir::toNativeSeparators(*path).toStdString(), text);
}

void TfPrepositions::mTestPractiseClick()
{
    // An empty plan leaves the running test as it is.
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
    // With the old count selected, the first digit typed replaces it.
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
    // Cancel keeps the count the learner chose before.
    if (dialog.exec() == QDialog::Accepted) {
        drill_.setQuestionCount(dialog.textValue().toStdString());
        // What is saved is the count the drill holds after setQuestionCount, not the text that was
        // typed.
        ui::saveQuestionCount(drill_.fields().QuestionsSetting);
    }
}

// The three formula items pass 1 to 3, the same numbers that showSchemeChecks compares with.
void TfPrepositions::mOptionsEval1Click()
{
    chooseScheme(1);
}
void TfPrepositions::mOptionsEval2Click()
{
    chooseScheme(2);
}
void TfPrepositions::mOptionsEval3Click()
{
    chooseScheme(3);
}

// Qt has already flipped the check mark when triggered arrives, so isChecked gives the new state.
// mOptionsForgiveClick relies on the same order.
void TfPrepositions::mOptionsChoosingClick()
{
    ui::saveChoosing(ui->mOptionsChoosing->isChecked());
    applyChoosing();
}

void TfPrepositions::mOptionsForgiveClick()
{
    const bool on = ui->mOptionsForgive->isChecked();
    ui::saveForgiving(on);
    drill_.setForgiving(on);
}

// The saved count goes in as text through setQuestionCount, the same way as one typed in the
// dialog, so both meet the same handling.
void TfPrepositions::restoreDrillSettings()
{
    if (const auto count = ui::savedQuestionCount()) {
        drill_.setQuestionCount(std::to_string(*count));
    }
    const auto scheme = ui::savedScheme();
    // Schemes are numbered from 1. A saved number outside the range, such as 0, is passed over and
    // the drill keeps the scheme it has.
    if (scheme && *scheme >= 1 && *scheme <= static_cast<int>(drill::kSchemes.size())) {
        drill_.chooseScheme(*scheme);
    }
    ui->mOptionsForgive->setChecked(ui::savedForgiving());
    drill_.setForgiving(ui->mOptionsForgive->isChecked());
}

// The drill must know the mode first, since showChoices and showHeading both ask it. Called in the
// middle of a question, this brings up or clears the options for that question.
void TfPrepositions::applyChoosing()
{
    const bool on = ui->mOptionsChoosing->isChecked();
    drill_.setChoosing(on);
    ui->choicesRow->setVisible(on);
    showChoices();
    showHeading();
}

// Brings the row of options in line with the drill and may be called at any time. Outside the
// asking phase, or when answers are typed, the row is emptied.
void TfPrepositions::showChoices()
{
    auto* row = ui->choicesRow;
    if (!drill_.choosing() || drill_.phase() != drill::Phase::Asking) {
        row->clearQuestion();
        return;
    }
    // Options are drawn once for a question. Without this check a further setButtons call would
    // draw them anew and they could change under the learner's eyes. setQuestionText empties the
    // row, which opens the way for the next question.
    if (row->hasQuestion()) return;
    const auto& fields = drill_.fields();
    const auto bankName = drill_.bankName();
    // The function holds bankName by reference, so it must not be kept beyond this call.
    const auto confusions = [this, &bankName](const std::string& preposition) {
        return record_->confusions(bankName, preposition);
    };
    row->setQuestion(fields.CurrentQuestion,
                     drill::optionsForQuestion(fields.CurrentQuestion, fields.CurrentAnswer,
                                               confusions, bankPrepositions_, optionEngine_));
}

// The marks are set again from the drill's number, whatever the click did to them, so choosing the
// current scheme a second time leaves it marked.
void TfPrepositions::chooseScheme(int scheme)
{
    drill_.chooseScheme(scheme);
    ui::saveScheme(scheme);
    showSchemeChecks();
}

void TfPrepositions::showSchemeChecks()
{
    // This runs again at each language change and choice of scheme. leftToRight takes off a mark
    // it finds before it adds one, so marks do not pile up, and a change to a left-to-right
    // language removes them.
    for (auto* formula : {ui->mOptionsEval1, ui->mOptionsEval2, ui->mOptionsEval3})
        formula->setText(ui::leftToRight(formula->text()));
    const int scheme = drill_.scheme();
    ui->mOptionsEval1->setChecked(scheme == 1);
    ui->mOptionsEval2->setChecked(scheme == 2);
    ui->mOptionsEval3->setChecked(scheme == 3);
}

// The sentences are drawn before the path is asked for, so a cancelled dialog still moves engine_
// on. The files asked about are those sheetNames derives from the chosen path, not that path
// itself.
void TfPrepositions::mExtrasExClick()
{
    const auto sheet =
        exercise::buildExercise(drill_.bank(), drill_.fields().TestQuestions, engine_);
    const auto chosen = askExercisePath();
    if (!chosen) return;
    const auto chosenPath = QDir::toNativeSeparators(*chosen).toStdString();
    const auto names = exercise::sheetNames(chosenPath);
    if (!mayReplace(exercise::existingTargets(names))) return;
    ExerciseDir = fromStd(exercise::folderOf(chosenPath));
    exercise::writeExercise(sheet, names);
}

// The folder is remembered once replacing is settled, and the sentences are drawn after that, so a
// refusal changes neither ExerciseDir nor engine_. mExtrasQuizClick keeps the same order.
void TfPrepositions::mExtrasPdfClick()
{
    PdfExerciseDialog dialog(PdfExerciseDialog::Output::Pdf, ExerciseDir,
                             drill_.fields().TestQuestions, bankSentences(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto path = QDir::toNativeSeparators(dialog.path()).toStdString();
    if (!mayReplace(exercise::existingFiles({path}))) return;
    ExerciseDir = fromStd(exercise::folderOf(path));
    const auto set =
        exercise::drawClassSet(drill_.bank(), dialog.sentences(), dialog.versions(), engine_);
    // The empty button text leaves out a Cancel button, as the work cannot be stopped halfway. The
    // range 0 to 0 shows a busy bar until the callback brings the real total.
    QProgressDialog progress(tr("Creating the PDF exercise..."), QString(), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    // Qt would wait four seconds by default. Half a second spares short jobs a flashing box.
    progress.setMinimumDuration(500);
    const auto pdf = exercise::classSetPdf(set, dialog.paper(), sheetTexts(), dialog.layout(),
                                           [&progress](int done, int total) {
                                               progress.setMaximum(total);
                                               progress.setValue(done);
                                           });
    // The PDF is complete in memory before the file is touched, so an error while it is being made
    // leaves an existing file as it was.
    exercise::writeFile(path, pdf.bytes);
    // Closes the progress box before the message opens, and stops it from still appearing late
    // after a quick job.
    progress.reset();
    PdfExerciseDialog::tellWritten(this, fromStd(path), pdf.pages);
}

void TfPrepositions::mExtrasQuizClick()
{
    const auto& bank = drill_.bank();
    QuizExportDialog dialog(ExerciseDir, drill_.fields().TestQuestions,
                            static_cast<int>(bank.templates.size()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto path = QDir::toNativeSeparators(dialog.path()).toStdString();
    if (!mayReplace(exercise::existingFiles({path}))) return;
    ExerciseDir = fromStd(exercise::folderOf(path));
    // Sentences and then options come from the same engine_, so changing the order of these two
    // calls would change what a given seed produces.
    const auto set = exercise::drawClassSet(bank, dialog.sentences(), dialog.versions(), engine_);
    auto quiz = exchange::quizOf(bank, set, dialog.offersChoices(), engine_);
    quiz.title = quizTitle();
    exercise::writeFile(path, exchange::quizFile(dialog.format(), quiz));
}

void TfPrepositions::mExtrasPrintClick()
{
    PdfExerciseDialog options(PdfExerciseDialog::Output::Printer, ExerciseDir,
                              drill_.fields().TestQuestions, bankSentences(), this);
    if (options.exec() != QDialog::Accepted) return;
    const auto layout = options.layout();
    // The printer module is asked for after the options are accepted, so a cancelled dialog does
    // not need it. No printer means that the choice was given up, and nothing has been drawn by
    // then.
    const auto printer =
        modules::module<modules::PrinterChooser>().choosePrinter(this, layout.duplex);
    if (!printer) return;
    const auto set =
        exercise::drawClassSet(drill_.bank(), options.sentences(), options.versions(), engine_);
    exercise::setUpPage(*printer, std::nullopt);
    exercise::paintClassSet(*printer, set, sheetTexts(), layout);
}

std::string TfPrepositions::quizTitle() const
{
    // A bank file without a title goes by its file's name, as on the command line.
    const auto& bank = drill_.bank();
    // loadedBankPath_ stays set after a return to the built-in bank, so the path counts only while
    // the loaded bank is in use.
    const bool loaded = loadedBank_ && &bank == &loadedBank_->view();
    return exchange::quizTitle(bank, loaded ? loadedBankPath_.toStdString() : std::string());
}

int TfPrepositions::bankSentences() const
{
    return static_cast<int>(drill_.bank().templates.size());
}

exercise::SheetTexts TfPrepositions::sheetTexts() const
{
    auto texts = exercise::SheetTexts::translated();
    texts.title = titleLine();
    return texts;
}

std::optional<QString> TfPrepositions::askExercisePath()
{
    FileDialogSetup setup;
    setup.objectName = QStringLiteral("dlgPrepositions");
    //: File type in the save dialog; keep the pattern in brackets as it is.
    setup.filters = {tr("Text file (*.txt)"),
                     //: File type in the save dialog; keep the pattern in brackets.
                     tr("All files (*)")};
    setup.folder = ExerciseDir;
    setup.fileName = QStringLiteral("Exercise.txt");
    // The chosen name itself is never written, so the dialog has nothing to
    // confirm; existing sheets are asked about once the real names are known.
    setup.confirmOverwrite = false;
    setup.detailView = true;
    return askForFile(this, setup);
}

// Returns true without asking when nothing would be replaced. No is the default button, and
// closing the box counts as No, so files are replaced only on a clear Yes.
bool TfPrepositions::mayReplace(const std::vector<std::string>& existing)
{
    if (existing.empty()) return true;
    QStringList names;
    for (const auto& path : existing)
        names << fromStd(path);
    QString text;
    if (existing.size() == 1) {
        //: %1 is the path of an exercise sheet.
        text = tr("This file already exists:\n%1\n\nDo you want to replace it?");
    } else {
        //: %1 lists the paths of both exercise sheets, one a line.
        text = tr("These files already exist:\n%1\n\nDo you want to replace them?");
    }
    return QMessageBox::question(this, ui::dialogCaption(), text.arg(names.join(u'\n')),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void TfPrepositions::mExtrasAnkiClick()
{
    // A record that cannot be read holds no mistakes to offer.
    const auto mistakes = history::recordedMistakes(record_->store().database(), nullptr)
                              .value_or(std::vector<history::RecordedMistake>{});
    const auto& bank = drill_.bank();
    // The number of sentences serves as the dialog's figure and, below, as the size of the deck,
    // so a bank deck is asked for with the whole bank.
    const int sentences = static_cast<int>(bank.templates.size());
    AnkiExportDialog dialog(ExerciseDir, static_cast<int>(mistakes.size()), sentences, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto path = QDir::toNativeSeparators(dialog.path()).toStdString();
    if (!mayReplace(exercise::existingFiles({path}))) return;
    ExerciseDir = fromStd(exercise::folderOf(path));
    // The deck of mistakes is made from the record alone. It takes nothing from engine_ and needs
    // no title from the bank.
    if (dialog.mistakesChosen()) {
        exercise::writeFile(path, exchange::ankiFile(exchange::mistakesDeck(mistakes)));
        return;
    }
    auto quiz = exchange::flashcardQuiz(bank, sentences, engine_);
    quiz.title = quizTitle();
    exercise::writeFile(path, exchange::ankiFile(exchange::bankDeck(quiz)));
}

void TfPrepositions::mExtrasProgressClick()
{
    // exec returns when the window closes, so an error thrown while it is being made or shown
    // still reaches guarded.
    modules::module<modules::ProgressWindowFactory>().progressWindow(*record_, this)->exec();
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
    // The end of a test is shown by showFinished, which just notes the button pressed. Acting on
    // it here, after the drill's call has returned, keeps a new practice from starting inside that
    // call.
    runAfterFinish();
    // The memo keeps the keyboard, so Enter goes on, also after the end.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
    // With the answer button off no question is open, as after the end of a test, so there is no
    // blank to select.
    if (!ui->btAnswer->isEnabled()) return;
    // Typing replaces the first blank at once.
    ui->edQuestion->moveCursor(QTextCursor::Start);
    // The search begins at the cursor, which was moved to the start so that it finds the first
    // blank.
    selectNextBlank();
}

void TfPrepositions::btAnswerClick()
{
    drill_.answer();
    runAfterFinish();
    // The memo keeps the keyboard, so Enter goes on to the next question.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
}

// The wish is reset before it is carried out, so it cannot run twice, even when the handler
// throws. Both callers are themselves run by guarded, which covers errors in the review or the
// practice.
void TfPrepositions::runAfterFinish()
{
    switch (std::exchange(afterFinish_, AfterFinish::Nothing)) {
        case AfterFinish::Review:
            mTestReviewClick();
            break;
        case AfterFinish::Practise:
            mTestPractiseClick();
            break;
        case AfterFinish::Nothing:
            break;
    }
}

// The text is kept as it came, so showHeading can translate it again after a change of language.
void TfPrepositions::setHeading(const std::string& text)
{
    heading_ = text;
    showHeading();
}

// Runs when the heading, the selected blank, the way of answering or the language changes, as each
// of them alters what a screen reader should hear.
void TfPrepositions::showHeading()
{
    const QString heading = ui::drillText(heading_);
    ui->laQuestion->setText(heading);
    // The memo's name stays "Question"; a screen reader hears the progress
    // too, and which blank the options fill.
    const auto blank = drill_.choosing() ? ui->choicesRow->selectedBlank() : std::nullopt;
    // Blanks are counted from 0 inside and from 1 for the learner: index 1 of 3 under "Question
    // 3/20" gives "Question 3/20. Blank 2 of 3 selected". With no blank selected, or when answers
    // are typed, the heading stands alone.
    ui->edQuestion->setAccessibleDescription(
        //: Screen-reader description of the sentence box while answering by
        //: choosing: %1 is the heading such as "Question 3/20", then which
        //: blank of how many the options fill.
        blank
            ? tr("%1. Blank %2 of %3 selected").arg(heading).arg(blank->index + 1).arg(blank->count)
            : heading);
}

// The row must be emptied here, or showChoices would take the old options to be those of the new
// sentence and keep them.
void TfPrepositions::setQuestionText(const std::string& text)
{
    ui->choicesRow->clearQuestion();
    ui->edQuestion->setPlainText(fromStd(text));
}

// The sentence as it stands in the memo, with whatever the learner typed or chose.
std::string TfPrepositions::questionText() const
{
    return ui->edQuestion->toPlainText().toStdString();
}

// Lines and correction go together: a correction left behind would be marked on the feedback of
// the next question.
void TfPrepositions::clearFeedback()
{
    feedback_.clear();
    correction_.reset();
    showFeedback();
}

void TfPrepositions::appendFeedback(const std::string& line)
{
    feedback_.push_back(line);
    showFeedback();
}

void TfPrepositions::markCorrection(const drill::Correction& correction)
{
    correction_ = correction;
    showFeedback();
}

// Rebuilds the whole box from feedback_ and correction_, so it can run after each change and after
// a new language. The order is fixed: the text first, then each line's direction, and the marks of
// the correction last, since setting the text drops earlier formatting.
void TfPrepositions::showFeedback()
{
    auto* memo = ui->edAnswer;
    QStringList lines;
    for (const auto& line : feedback_)
        lines << ui::drillText(line);
    memo->setPlainText(lines.join(u'\n'));
    memo->setAccessibleDescription(correction_ ? ui::correctionDescription(*correction_)
                                               : QString());
    // The sentence is English and reads left to right; a note of the program
    // reads in the interface's direction and stands on its side.
    QTextCursor cursor(memo->document());
    // Line n of feedback_ is taken to be block n of the document. That holds as long as an entry
    // contains no line break; one that did would shift the directions of the lines after it.
    for (std::size_t line = 0; line < feedback_.size(); ++line) {
        QTextBlockFormat format;
        const bool note = ui::isProgramText(feedback_[line]);
        format.setLayoutDirection(note ? QGuiApplication::layoutDirection() : Qt::LeftToRight);
        // Leading follows the block's direction: the left side for the English sentence, and the
        // right side for a note in a right-to-left language.
        format.setAlignment(Qt::AlignLeading);
        cursor.setBlockFormat(format);
        cursor.movePosition(QTextCursor::NextBlock);
    }
    if (!correction_) return;
    // Lightness runs from 0 to 255. A white background gives 255 and counts as light, while a dark
    // grey of 32 is below 128 and counts as dark.
    markCorrectedSentence(*memo->document(), *correction_,
                          memo->palette().color(QPalette::Base).lightness() < 128,
                          ui::correctionDescription(*correction_, true));
}

// The figures come as finished texts and are shown without a pass through drillText.
void TfPrepositions::setEvaluation(const drill::EvaluationTexts& texts)
{
    ui->edQuestions->setText(fromStd(texts.questions));
    ui->edCorrect->setText(fromStd(texts.correct));
    ui->edFalse->setText(fromStd(texts.wrong));
    ui->edNoAnsw->setText(fromStd(texts.noAnswer));
    ui->edSuccess->setText(fromStd(texts.success));
}

// These states also decide what Enter does in eventFilter. showChoices reads the drill's phase and
// current question, so the drill must have both up to date before it calls this.
void TfPrepositions::setButtons(bool questionEnabled, bool answerEnabled)
{
    ui->btQuestion->setEnabled(questionEnabled);
    ui->btAnswer->setEnabled(answerEnabled);
    showChoices();
}

void TfPrepositions::showInformation(const std::string& caption, const std::string& text)
{
    QMessageBox::information(this, ui::drillText(caption), ui::drillText(text));
}

// Shows the end of a test and stores the learner's choice in afterFinish_. It starts nothing
// itself; runAfterFinish does that once the drill's call is over.
void TfPrepositions::showFinished(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Information, ui::drillText(caption), ui::drillText(text),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("finishedMessage"));
    //: Button beside OK in the message at the end of a test: opens the review
    //: of the test just finished. The letter after & is its Alt shortcut.
    auto* review = box.addButton(tr("&Review"), QMessageBox::ActionRole);
    review->setObjectName(QStringLiteral("btFinishedReview"));
    QPushButton* practise = nullptr;
    if (record_->anythingDue(drill_.bank(), drill_.bankName())) {
        //: Button beside OK in the message at the end of a test, shown when
        //: sentences are due: starts a practice of them, as Test > Practise
        //: mistakes does. The letter after & is its Alt shortcut.
        practise = box.addButton(tr("&Practise mistakes"), QMessageBox::ActionRole);
        practise->setObjectName(QStringLiteral("btFinishedPractise"));
    }
    box.setDefaultButton(QMessageBox::Ok);
    // The added buttons have no reject role, so without this line Qt would find no escape button,
    // and Escape or closing the box would do nothing.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    const auto* clicked = box.clickedButton();
    // practise is null when nothing was due, and the clicked button can be null as well. The check
    // for null keeps those two from being taken for a press of Practise.
    afterFinish_ = clicked == review                           ? AfterFinish::Review
                   : clicked != nullptr && clicked == practise ? AfterFinish::Practise
                                                               : AfterFinish::Nothing;
}
