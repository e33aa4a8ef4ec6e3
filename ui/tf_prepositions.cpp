#include "ui/tf_prepositions.h"

#include "exercise/exercise_dir.h"
#include "exercise/exercise_sheet.h"
#include "exercise/sheet_names.h"
#include "exercise/sheet_writer.h"
#include "history/record_file.h"
#include "ui/correction_marking.h"
#include "ui/progress_window.h"
#include "ui_tf_prepositions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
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
#include <QTimer>

#include <chrono>
#include <exception>

namespace {

using namespace quorvel;

const QString kDialogCaption = QStringLiteral("English grammar");

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Design sizes are pixels at 120 dpi; Qt's points do the scaling from here.
constexpr double kWindowFontPt = 18 * 72.0 / 120;
constexpr double kHeadingFontPt = 17 * 72.0 / 120;
constexpr double kTitleFontPt = 20 * 72.0 / 120;

}  // namespace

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
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    applyDesignFonts();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->edQuestion->installEventFilter(this);
    connectCommands();
    drill_.setRecorder(record_.get());
    FormCreate(seed);
    // Opened once the window shows, so a large record never delays it.
    QTimer::singleShot(0, this, [this] { record_->ensureOpen(); });
}

TfPrepositions::~TfPrepositions() = default;

void TfPrepositions::setProgramExit(std::function<void(int status)> exitProgram)
{
    exitProgram_ = std::move(exitProgram);
}

void TfPrepositions::FormCreate(std::optional<unsigned> seed)
{
    ExerciseDir = fromStd(exercise::initialExerciseDir());
    engine_.seed(seed.value_or(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())));
    showSchemeChecks();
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
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & Qt::ShiftModifier)) return false;
    // Enter answers, then asks the next question: a whole test from the keys.
    if (ui->btAnswer->isEnabled()) {
        ui->btAnswer->click();
    } else if (ui->btQuestion->isEnabled()) {
        ui->btQuestion->click();
    }
    return true;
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
    const auto bind = [this](QAction* action, void (TfPrepositions::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    bind(ui->mTestNew, &TfPrepositions::mTestNewClick);
    bind(ui->mTestExit, &TfPrepositions::mTestExitClick);
    bind(ui->mTestPractise, &TfPrepositions::mTestPractiseClick);
    bind(ui->mTestReview, &TfPrepositions::mTestReviewClick);
    bind(ui->mTestForget, &TfPrepositions::mTestForgetClick);
    bind(ui->mOptionsQuestions, &TfPrepositions::mOptionsQuestionsClick);
    bind(ui->mOptionsEval1, &TfPrepositions::mOptionsEval1Click);
    bind(ui->mOptionsEval2, &TfPrepositions::mOptionsEval2Click);
    bind(ui->mOptionsEval3, &TfPrepositions::mOptionsEval3Click);
    bind(ui->mExtrasEx, &TfPrepositions::mExtrasExClick);
    bind(ui->mExtrasProgress, &TfPrepositions::mExtrasProgressClick);
    bind(ui->mHelpAbout, &TfPrepositions::mHelpAboutClick);
    connect(ui->btQuestion, &QPushButton::clicked, this,
            [this] { guarded(&TfPrepositions::btQuestionClick); });
    connect(ui->btAnswer, &QPushButton::clicked, this,
            [this] { guarded(&TfPrepositions::btAnswerClick); });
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

void TfPrepositions::guarded(void (TfPrepositions::*handler)())
{
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(tr("An unexpected error occurred"));
    }
}

void TfPrepositions::reportError(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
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

void TfPrepositions::mTestPractiseClick()
{
    const auto plan = record_->practicePlan(bank::sentenceBank(), drill_.bankName(),
                                            drill_.fields().QuestionsSetting);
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
    dialog.setWindowTitle(kDialogCaption);
    dialog.setLabelText(tr("Number of questions"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(fromStd(drill_.questionCountDefaultText()));
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
    // Cancel keeps the count the learner chose before.
    if (dialog.exec() == QDialog::Accepted) {
        drill_.setQuestionCount(dialog.textValue().toStdString());
    }
}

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

void TfPrepositions::chooseScheme(int scheme)
{
    drill_.chooseScheme(scheme);
    showSchemeChecks();
}

void TfPrepositions::showSchemeChecks()
{
    const int scheme = drill_.scheme();
    ui->mOptionsEval1->setChecked(scheme == 1);
    ui->mOptionsEval2->setChecked(scheme == 2);
    ui->mOptionsEval3->setChecked(scheme == 3);
}

void TfPrepositions::mExtrasExClick()
{
    const auto sheet =
        exercise::buildExercise(bank::sentenceBank(), drill_.fields().TestQuestions, engine_);
    const auto chosen = askExercisePath();
    if (!chosen) return;
    const auto chosenPath = QDir::toNativeSeparators(*chosen).toStdString();
    const auto names = exercise::sheetNames(chosenPath);
    if (!mayReplace(exercise::existingTargets(names))) return;
    ExerciseDir = fromStd(exercise::folderOf(chosenPath));
    exercise::writeExercise(sheet, names);
}

std::optional<QString> TfPrepositions::askExercisePath()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgPrepositions"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    // The chosen name itself is never written, so the dialog has nothing to
    // confirm; existing sheets are asked about once the real names are known.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({tr("Text file (*.txt)"), tr("All files (*)")});
    dialog.setDirectory(ExerciseDir);
    dialog.selectFile(QStringLiteral("Exercise.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

bool TfPrepositions::mayReplace(const std::vector<std::string>& existing)
{
    if (existing.empty()) return true;
    QStringList names;
    for (const auto& path : existing)
        names << fromStd(path);
    const QString text = existing.size() == 1
                             ? tr("This file already exists:\n%1\n\nDo you want to replace it?")
                             : tr("These files already exist:\n%1\n\nDo you want to replace them?");
    return QMessageBox::question(this, kDialogCaption, text.arg(names.join(u'\n')),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void TfPrepositions::mExtrasProgressClick()
{
    ProgressWindow window(*record_, this);
    window.exec();
}

void TfPrepositions::mHelpAboutClick()
{
    QMessageBox::information(this, tr("About \"Quorvel\""),
                             tr("English grammar:\nPrepositions exercise generator.\n\n"
                                "Version %1")
                                 .arg(QStringLiteral(QUORVEL_VERSION)));
}

void TfPrepositions::btQuestionClick()
{
    drill_.nextQuestion();
    if (!ui->btAnswer->isEnabled()) return;
    // Typing replaces the first blank at once.
    ui->edQuestion->moveCursor(QTextCursor::Start);
    selectNextBlank();
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
}

void TfPrepositions::btAnswerClick()
{
    drill_.answer();
    // The memo keeps the keyboard, so Enter goes on to the next question.
    ui->edQuestion->setFocus(Qt::OtherFocusReason);
}

void TfPrepositions::setHeading(const std::string& text)
{
    ui->laQuestion->setText(fromStd(text));
    // The memo's name stays "Question"; a screen reader hears the progress too.
    ui->edQuestion->setAccessibleDescription(fromStd(text));
}

void TfPrepositions::setQuestionText(const std::string& text)
{
    ui->edQuestion->setPlainText(fromStd(text));
}

std::string TfPrepositions::questionText() const
{
    return ui->edQuestion->toPlainText().toStdString();
}

void TfPrepositions::clearFeedback()
{
    ui->edAnswer->clear();
    ui->edAnswer->setAccessibleDescription(QString());
}

void TfPrepositions::appendFeedback(const std::string& line)
{
    auto* memo = ui->edAnswer;
    const auto text = memo->toPlainText();
    memo->setPlainText(text.isEmpty() ? fromStd(line) : text + u'\n' + fromStd(line));
}

void TfPrepositions::markCorrection(const drill::Correction& correction)
{
    auto* memo = ui->edAnswer;
    markCorrectedSentence(*memo->document(), correction,
                          memo->palette().color(QPalette::Base).lightness() < 128);
    memo->setAccessibleDescription(fromStd(drill::describeCorrection(correction)));
}

void TfPrepositions::setEvaluation(const drill::EvaluationTexts& texts)
{
    ui->edQuestions->setText(fromStd(texts.questions));
    ui->edCorrect->setText(fromStd(texts.correct));
    ui->edFalse->setText(fromStd(texts.wrong));
    ui->edNoAnsw->setText(fromStd(texts.noAnswer));
    ui->edSuccess->setText(fromStd(texts.success));
}

void TfPrepositions::setButtons(bool questionEnabled, bool answerEnabled)
{
    ui->btQuestion->setEnabled(questionEnabled);
    ui->btAnswer->setEnabled(answerEnabled);
}

void TfPrepositions::showInformation(const std::string& caption, const std::string& text)
{
    QMessageBox::information(this, fromStd(caption), fromStd(text));
}
