#pragma once

#include "exchange/quiz_file.h"
#include "session/requests.h"

#include "ui/dialogs/file_dialog.h"

#include <QDialog>

#include <memory>

namespace Ui {
class QuizExportDialog;
}
class TopicChoice;

// Asks for a quiz's format, sentences, versions, choices and file.
class QuizExportDialog : public QDialog {
    Q_OBJECT

public:
    // folder: where the file goes by default; sentences: the length of the test in progress;
    // bankSize: how many sentences the bank in use holds.
    QuizExportDialog(const QString& folder, int sentences, int bankSize, QWidget* parent = nullptr);
    ~QuizExportDialog() override;

    quorvel::exchange::QuizFormat format() const;
    int sentences() const;
    int versions() const;
    bool offersChoices() const;
    QString path() const;
    quorvel::session::QuizRequest request() const;
    // The bank the quiz is drawn from, whose topics can narrow it; greyed until then.
    void offerTopics(const quorvel::bank::Bank& bank);
    quorvel::bank::TopicSet topics() const;

    // Remembers the format, versions and choices for the next quiz.
    void accept() override;

private:
    FileDialogSetup fileSetup() const;
    void followFormat();

    std::unique_ptr<Ui::QuizExportDialog> ui;
    TopicChoice* topics_;
};
