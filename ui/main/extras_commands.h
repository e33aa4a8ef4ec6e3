#pragma once

#include "exercise/sheet_document.h"
#include "session/job_result.h"
#include "ui/dialogs/pdf_exercise_dialog.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LearnerRecord;
class QWidget;

namespace quorvel::modules {
class PrinterChooser;
}
namespace quorvel::session {
class Session;
}

// The Extras menu's jobs as the window runs them: a dialog builds the
// request, the session does the work, and the learner hears how it went.
class ExtrasCommands {
    Q_DECLARE_TR_FUNCTIONS(TfPrepositions)

public:
    struct Window {
        QWidget* widget;
        // The length of the test in progress, which a dialog starts from.
        std::function<int()> testLength;
        // The sheet's header line for the bank in use.
        std::function<QString()> titleLine;
        // The error box of the window.
        std::function<void(const QString&)> reportError;
        // Progress's Topics tab starts a practice of these templates of the bank in use.
        std::function<void(const std::vector<std::size_t>&)> practise = {};
        // How many sentences a practice asks at most.
        std::function<int()> practiceLength = {};
    };

    ExtrasCommands(quorvel::session::Session& session, LearnerRecord& record, Window window);

    void exerciseFile();
    void pdfExercise();
    void printExercise();
    void quiz();
    void ankiDeck();
    void saveBank();
    void progress();

    // Whether the system has a printer, as the printing module tells; tests
    // put their own in its place.
    static std::function<bool(const quorvel::modules::PrinterChooser&)>& printerCheck();

    // Asks before files in the way are replaced.
    bool mayReplace(const std::vector<std::string>& existing) const;

private:
    // Says why nothing was written, when something went wrong.
    void report(const quorvel::session::JobResult& result) const;
    // The teacher's texts as asked, the heading the bank's title line unless
    // one was typed.
    quorvel::exercise::SheetTexts sheetTexts(const quorvel::exercise::SheetTexts& asked) const;
    std::optional<QString> askExercisePath() const;
    int bankSentences() const;
    // The class set's dialog for the output, answered; nothing when cancelled.
    std::unique_ptr<PdfExerciseDialog> askClassSet(PdfExerciseDialog::Output output) const;

    quorvel::session::Session& session_;
    LearnerRecord& record_;
    Window window_;
};
