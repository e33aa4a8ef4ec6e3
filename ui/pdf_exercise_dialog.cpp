#include "ui/pdf_exercise_dialog.h"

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
    showFileState();
    ui->sbVersions->setFocus(Qt::OtherFocusReason);
}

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
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgPdfExercise"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks before replacing, as for the text pair.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({tr("PDF file (*.pdf)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo current(path());
    dialog.setDirectory(current.absolutePath());
    dialog.selectFile(current.fileName());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        ui->edFile->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    }
}

void PdfExerciseDialog::showFileState()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!path().isEmpty());
}
