#pragma once

#include "exercise/sheet_document.h"

#include <QDialog>

#include <memory>

namespace Ui {
class PdfExerciseDialog;
}

// Asks how many versions, which paper and which file for a PDF class set.
class PdfExerciseDialog : public QDialog {
    Q_OBJECT

public:
    // folder: where the save dialog starts; sentences: the length of a sheet.
    PdfExerciseDialog(const QString& folder, int sentences, QWidget* parent = nullptr);
    ~PdfExerciseDialog() override;

    int versions() const;
    quorvel::exercise::Paper paper() const;
    QString path() const;

private:
    void chooseFile();
    void showFileState();

    std::unique_ptr<Ui::PdfExerciseDialog> ui;
};
