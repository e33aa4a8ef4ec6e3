#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AnkiExportDialog;
}

// Asks whose flashcards, the learner's mistakes or the bank's sentences, and which file.
class AnkiExportDialog : public QDialog {
    Q_OBJECT

public:
    // folder: where the file is proposed; mistakes: how many the record holds (none disables
    // that choice); sentences: how many the bank in use has.
    AnkiExportDialog(const QString& folder, int mistakes, int sentences, QWidget* parent = nullptr);
    ~AnkiExportDialog() override;

    bool mistakesChosen() const;
    QString path() const;

private:
    void chooseFile();
    void showFileState();

    std::unique_ptr<Ui::AnkiExportDialog> ui;
};
