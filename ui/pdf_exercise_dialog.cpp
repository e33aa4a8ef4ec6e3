/*
 * Collects the version count, paper and target file for a PDF class set; it writes nothing itself,
 * and the caller reads the choices through versions, paper and path. The file field is the one
 * source for the path: typing and the file dialog both change it, and each change updates the OK
 * button.
 */
#include "ui/pdf_exercise_dialog.h"

#include "ui/file_dialog.h"
#include "ui_pdf_exercise_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

using quorvel::exercise::Paper;

PdfExerciseDialog::PdfExerciseDialog(const QString& folder, int sentences, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::PdfExerciseDialog>())
{
    ui->setupUi(this);
    // Index 0 is A4 and 1 is Letter; paper() reads the box by the same order.
    ui->cbPaper->setCurrentIndex(quorvel::exercise::defaultPaper() == Paper::Letter ? 1 : 0);
    ui->edFile->setText(QDir(folder).filePath(QStringLiteral("Exercise.pdf")));
    // A bank of the teacher's own may be as small as one sentence.
    ui->laLength->setText(
        sentences == 1 ? tr("Each version has 1 sentence, as the test in progress. The answer "
                            "keys come after all the question sheets.")
                       : tr("Each version has %n sentences, as the test in progress. The answer "
                            "keys come after all the question sheets.",
                            nullptr, sentences));
    connect(ui->btChoose, &QPushButton::clicked, this, &PdfExerciseDialog::chooseFile);
    connect(ui->edFile, &QLineEdit::textChanged, this, &PdfExerciseDialog::showFileState);
    // The field was filled before its signal was connected, so the button's first state is set by
    // hand.
    showFileState();
    ui->sbVersions->setFocus(Qt::OtherFocusReason);
}

// Defined here, where Ui::PdfExerciseDialog is complete; unique_ptr cannot delete the type the
// header only declares.
PdfExerciseDialog::~PdfExerciseDialog() = default;

int PdfExerciseDialog::versions() const
{
    return ui->sbVersions->value();
}

Paper PdfExerciseDialog::paper() const
{
    return ui->cbPaper->currentIndex() == 1 ? Paper::Letter : Paper::A4;
}

QString PdfExerciseDialog::path() const
{
    return ui->edFile->text().trimmed();
}

void PdfExerciseDialog::chooseFile()
{
    // Opens at the file now in the field. absolutePath resolves a relative name against the
    // working folder.
    const QFileInfo current(path());
    FileDialogSetup setup;
    setup.objectName = QStringLiteral("dlgPdfExercise");
    setup.filters = {tr("PDF file (*.pdf)"), tr("All files (*)")};
    setup.suffix = QStringLiteral("pdf");
    setup.folder = current.absolutePath();
    setup.fileName = current.fileName();
    // The window asks before replacing, as for the text pair.
    setup.confirmOverwrite = false;
    if (const auto chosen = askForFile(this, setup)) {
        ui->edFile->setText(QDir::toNativeSeparators(*chosen));
    }
}

void PdfExerciseDialog::showFileState()
{
    // path() is trimmed, so a field holding only spaces keeps OK disabled.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!path().isEmpty());
}
