#pragma once

#include "exercise/sheet_document.h"
#include "session/requests.h"

#include "ui/dialogs/file_dialog.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class PdfExerciseDialog;
}
class TopicChoice;

// Asks how a class set is to be printed: how many versions of how many
// sentences, which parts and how, and for a PDF its paper and file.
class PdfExerciseDialog : public QDialog {
    Q_OBJECT

public:
    enum class Output { Pdf, Printer };

    // folder: where the save dialog starts; sentences: the length of the test
    // in progress; templates: the sentences of the bank in use.
    PdfExerciseDialog(Output output, const QString& folder, int sentences, int templates,
                      QWidget* parent = nullptr);
    ~PdfExerciseDialog() override;

    int versions() const;
    int sentences() const;
    quorvel::exercise::Paper paper() const;
    quorvel::exercise::SheetLayout layout() const;
    QString path() const;
    // The teacher's own heading, instructions and school line; an empty
    // title leaves the heading to the caller, who knows the bank's.
    quorvel::exercise::SheetTexts texts() const;
    // What was asked, with those texts.
    quorvel::session::WorksheetPdfRequest pdfRequest() const;
    quorvel::session::WorksheetPrintRequest printRequest() const;

    // "Written: NAME (P pages).", with buttons that open the file in the
    // desktop's viewer or show its folder.
    // With the seed that draws the same sheets again, so that a lost key can
    // be made anew.
    static void tellWritten(QWidget* parent, const QString& path, int pages,
                            std::optional<unsigned> seed = std::nullopt);

    // Remembers the choices for the next class set of this output.
    void accept() override;

    // Shown in the empty heading field: what the sheets are headed with then.
    void showDefaultHeading(const QString& heading);
    // The bank the sheets are drawn from: its topics can narrow them and its
    // rules go into a key; both are greyed until then, or for a bank without.
    void offerTopics(const quorvel::bank::Bank& bank);
    quorvel::bank::TopicSet topics() const;

private:
    void showRemembered();

    FileDialogSetup fileSetup() const;

    std::unique_ptr<Ui::PdfExerciseDialog> ui;
    Output output_;
    TopicChoice* topics_;
};
