/*
 * Runs the commands that make something out of the sentence bank or the learner's record: exercise
 * sheets as text, PDF or print, a quiz, an Anki deck, a saved bank, and the progress window. The
 * exporting commands share one path: a dialog gives the choices, the session does the work,
 * report() shows a failure, and a message tells what was written. Cancelling a dialog ends the
 * command before the session is asked to write. Printing and the progress window come from modules
 * loaded on demand, and a module that fails to load ends the command with an error message.
 */
#include "ui/main/extras_commands.h"

#include "history/record_mistakes.h"
#include "modules/module_loader.h"
#include "modules/printer_chooser.h"
#include "modules/progress_window_factory.h"
#include "session/session.h"
#include "ui/dialogs/anki_export_dialog.h"
#include "ui/dialogs/bank_dialogs.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/pdf_exercise_dialog.h"
#include "ui/dialogs/quiz_export_dialog.h"
#include "ui/dialogs/written_message.h"
#include "ui/record/learner_record.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/failure_texts.h"
#include "ui/texts/rule_texts.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

using quorvel::session::JobResult;

ExtrasCommands::ExtrasCommands(quorvel::session::Session& session, LearnerRecord& record,
                               Window window)
    : session_(session), record_(record), window_(std::move(window))
{
}

int ExtrasCommands::bankSentences() const
{
    return static_cast<int>(session_.bank().templates.size());
}

// Starts from the translated standard texts and lays the teacher's entries over them. An empty
// title becomes the window's title line, while empty instructions or an empty school stay empty.
// The rule and topic names are handed over as functions, so the sheets can word them without
// knowing the interface's texts.
quorvel::exercise::SheetTexts ExtrasCommands::sheetTexts(
    const quorvel::exercise::SheetTexts& asked) const
{
    auto texts = quorvel::exercise::SheetTexts::translated();
    texts.title = asked.title.isEmpty() ? window_.titleLine() : asked.title;
    texts.instructions = asked.instructions;
    texts.school = asked.school;
    texts.ruleName = quorvel::ui::ruleName;
    texts.topicName = quorvel::ui::topicName;
    return texts;
}

void ExtrasCommands::exerciseFile()
{
    const auto chosen = askExercisePath();
    if (!chosen) return;
    quorvel::session::WorksheetTextRequest request;
    request.sentences = window_.testLength();
    request.path = QDir::toNativeSeparators(*chosen).toStdString();
    const auto result = session_.writeWorksheetText(request);
    // Comes before the check for written files, because report() stays silent unless the job
    // failed. A job that neither failed nor wrote anything therefore ends without a message.
    report(result);
    if (!result.written()) return;
    // The chosen name is not written: the sheets' own names are.
    QStringList names;
    for (const auto& file : result.files)
        names << QFileInfo(QString::fromStdString(file)).fileName();
    // The message lists the bare file names but is given the full path of the first sheet.
    WrittenMessage::tell(
        window_.widget,
        WrittenMessage::questionsText(names.join(QStringLiteral(", ")), result.questions),
        QString::fromStdString(result.files.front()));
}

// The dialog shared by the PDF and print commands, returned after it closes so that the caller can
// read its request. Null means the learner cancelled. The default heading and the topics have to
// be set before exec(), which returns only when the dialog is done.
std::unique_ptr<PdfExerciseDialog> ExtrasCommands::askClassSet(
    PdfExerciseDialog::Output output) const
{
    auto dialog = std::make_unique<PdfExerciseDialog>(
        output, session_.outputFolder(), window_.testLength(), bankSentences(), window_.widget);
    dialog->showDefaultHeading(window_.titleLine());
    dialog->offerTopics(session_.bank());
    if (dialog->exec() != QDialog::Accepted) return nullptr;
    return dialog;
}

void ExtrasCommands::pdfExercise()
{
    const auto dialog = askClassSet(PdfExerciseDialog::Output::Pdf);
    if (!dialog) return;
    auto request = dialog->pdfRequest();
    // The dialog's texts are only what was typed; they are completed here, before the session sees
    // the request.
    request.texts = sheetTexts(request.texts);
    // The empty button text leaves the dialog without a Cancel button, and the range 0 to 0 shows
    // a busy bar until the first callback brings a total.
    QProgressDialog progress(tr("Creating the PDF exercise..."), QString(), 0, 0, window_.widget);
    progress.setWindowModality(Qt::WindowModal);
    // A job expected to take under half a second shows no progress dialog.
    progress.setMinimumDuration(500);
    const auto result = session_.writeWorksheetPdf(request, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
    });
    // Closes the progress dialog first, so that it does not stand beside the message that follows.
    progress.reset();
    report(result);
    if (result.written()) {
        PdfExerciseDialog::tellWritten(window_.widget, QString::fromStdString(request.path),
                                       result.pages, result.seed);
    }
}

// Hands out a reference to one function shared by the whole program, so assigning to it replaces
// the check for later print commands. By default it asks the chooser itself.
std::function<bool(const quorvel::modules::PrinterChooser&)>& ExtrasCommands::printerCheck()
{
    static std::function<bool(const quorvel::modules::PrinterChooser&)> check =
        [](const quorvel::modules::PrinterChooser& chooser) { return chooser.hasPrinter(); };
    return check;
}

void ExtrasCommands::printExercise()
{
    // The module is loaded before anything is asked, as both the printer check and the printer
    // dialog need it.
    const auto chooser = quorvel::modules::loadModule<quorvel::modules::PrinterChooser>();
    if (!chooser) return window_.reportError(quorvel::ui::failureMessage(chooser.error()));
    // Asked before the sheet's choices: without a printer they lead nowhere.
    if (!printerCheck()(**chooser)) {
        QMessageBox box(QMessageBox::Information, quorvel::ui::dialogCaption(),
                        //: Extras > Print exercise... on a computer without a printer.
                        tr("No printer is installed on this computer. The sheets can be made as "
                           "a PDF instead, to print elsewhere."),
                        QMessageBox::Cancel, window_.widget);
        //: Button of the no-printer message: opens Extras > Create PDF exercise... instead.
        auto* pdf = box.addButton(tr("Make a &PDF..."), QMessageBox::AcceptRole);
        box.setDefaultButton(pdf);
        box.exec();
        // The clicked button is compared by pointer, since exec() gives no standard value for a
        // button with its own text. Cancel and Escape end the command here.
        if (box.clickedButton() == pdf) pdfExercise();
        return;
    }
    const auto dialog = askClassSet(PdfExerciseDialog::Output::Printer);
    if (!dialog) return;
    auto request = dialog->printRequest();
    request.texts = sheetTexts(request.texts);
    // Asked last, because the dialog's two-sided choice goes along to the printer dialog. No
    // printer chosen means nothing is printed.
    const auto printer = (*chooser)->choosePrinter(window_.widget, request.layout.duplex);
    if (!printer) return;
    report(session_.printWorksheets(request, *printer));
}

void ExtrasCommands::quiz()
{
    QuizExportDialog dialog(session_.outputFolder(), window_.testLength(), bankSentences(),
                            window_.widget);
    dialog.offerTopics(session_.bank());
    if (dialog.exec() != QDialog::Accepted) return;
    const auto request = dialog.request();
    const auto result = session_.writeQuiz(request);
    report(result);
    if (!result.written()) return;
    const auto path = QString::fromStdString(request.path);
    WrittenMessage::tell(window_.widget, WrittenMessage::questionsText(path, result.questions),
                         path);
}

void ExtrasCommands::ankiDeck()
{
    // A record that cannot be read holds no mistakes to offer.
    const auto mistakes = quorvel::history::recordedMistakes(record_.store());
    AnkiExportDialog dialog(session_.outputFolder(),
                            mistakes ? static_cast<int>(mistakes->size()) : 0, bankSentences(),
                            window_.widget);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto request = dialog.request();
    // The request is one of two kinds; a null pointer here means the learner chose the deck of the
    // whole bank.
    const auto* mistakesDeck = std::get_if<quorvel::session::MistakesDeckRequest>(&request);
    //: Progress while the sentences of an Anki deck "With sound" are turned into audio.
    QProgressDialog progress(tr("Reading the sentences aloud..."), QString(), 0, 0, window_.widget);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // One callback serves all three ways of writing a deck. It refers to the progress dialog,
    // which outlives the calls below.
    const auto told = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
    };
    const auto result =
        // The mistakes the dialog counted are the deck's, unless they could not be read.
        mistakesDeck
            ? (mistakes ? session_.writeMistakesDeck(*mistakesDeck, *mistakes, told)
                        : session_.writeMistakesDeck(*mistakesDeck, record_.store(), told))
            : session_.writeBankDeck(std::get<quorvel::session::BankDeckRequest>(request), told);
    progress.reset();
    report(result);
    if (!result.written()) return;
    const auto path = QString::fromStdString(result.files.front());
    WrittenMessage::tell(window_.widget, WrittenMessage::cardsText(path, result.cards), path);
}

void ExtrasCommands::progress()
{
    const auto module = quorvel::modules::loadModule<quorvel::modules::ProgressWindowFactory>();
    if (!module) return window_.reportError(quorvel::ui::failureMessage(module.error()));
    const auto& bank = session_.bank();
    // Holds a pointer to the session's bank, not a copy, so the bank must stay in place while the
    // progress window is open. A bank without a record name goes under the built-in bank's name,
    // and 20 questions stand in when the window gives no practice length.
    RulePractice practice{&bank,
                          bank.recordName.empty() ? std::string(quorvel::drill::kBuiltInBankName)
                                                  : std::string(bank.recordName),
                          window_.practiceLength ? window_.practiceLength() : 20, window_.practise};
    (*module)->progressWindow(record_, std::move(practice), window_.widget)->exec();
}

void ExtrasCommands::saveBank()
{
    const auto path =
        BankDialogs::askPath(window_.widget, QFileDialog::AcceptSave, session_.bankFolder());
    if (!path) return;
    const auto result =
        session_.writeBankFile({QDir::toNativeSeparators(*path).toStdString(), true});
    report(result);
    // The count in the message below is that of the bank in use, which is what was saved.
    if (!result.written()) return;
    const auto file = QString::fromStdString(result.files.front());
    WrittenMessage::tell(window_.widget, WrittenMessage::sentencesText(file, bankSentences()),
                         file);
}

std::optional<QString> ExtrasCommands::askExercisePath() const
{
    FileDialogSetup setup;
    setup.objectName = QStringLiteral("dlgPrepositions");
    //: File type in the save dialog; keep the pattern in brackets as it is.
    setup.filters = {tr("Text file (*.txt)"),
                     //: File type in the save dialog; keep the pattern in brackets.
                     tr("All files (*)")};
    setup.folder = session_.outputFolder();
    setup.fileName = QStringLiteral("Exercise.txt");
    // The chosen name itself is never written, so the dialog has nothing to
    // confirm; existing sheets are asked about once the real names are known.
    setup.confirmOverwrite = false;
    setup.detailView = true;
    return askForFile(window_.widget, setup);
}

// Asks once for all the files together: with two paths the plural text shows them on two lines,
// and one answer covers both. The list should not be empty, as the plural text would then name no
// file. No is the default, so pressing Enter at once keeps the files.
bool ExtrasCommands::mayReplace(const std::vector<std::string>& existing) const
{
    QStringList names;
    for (const auto& path : existing)
        names << QString::fromStdString(path);
    QString text;
    if (existing.size() == 1) {
        //: %1 is the path of an exercise sheet.
        text = tr("This file already exists:\n%1\n\nDo you want to replace it?");
    } else {
        //: %1 lists the paths of both exercise sheets, one a line.
        text = tr("These files already exist:\n%1\n\nDo you want to replace them?");
    }
    return QMessageBox::question(window_.widget, quorvel::ui::dialogCaption(),
                                 text.arg(names.join(u'\n')), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The failure is read only when the status is Failed, and must be set then. Other results pass
// silently, so callers can report first and check written() afterwards.
void ExtrasCommands::report(const JobResult& result) const
{
    if (result.status != JobResult::Status::Failed) return;
    window_.reportError(quorvel::ui::failureMessage(*result.failure));
}
