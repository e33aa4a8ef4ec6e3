#pragma once

#include "session/requests.h"

#include "ui/dialogs/file_dialog.h"

#include <QDialog>

#include <memory>
#include <variant>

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
    // The mistakes deck, or every sentence of the bank once.
    std::variant<quorvel::session::BankDeckRequest, quorvel::session::MistakesDeckRequest> request()
        const;

    // Remembers the deck chosen for the next time.
    void accept() override;

private:
    FileDialogSetup fileSetup() const;

    std::unique_ptr<Ui::AnkiExportDialog> ui;
    int sentences_;
};
