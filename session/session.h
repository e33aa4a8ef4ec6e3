#pragma once

#include "bank/generator.h"
#include "exercise/class_set.h"
#include "exercise/sheet_document.h"
#include "history/record_mistakes.h"
#include "session/bank_in_use.h"
#include "session/job_result.h"
#include "session/requests.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace quorvel::history {
class HistoryStore;
}

namespace quorvel::session {

// Whether files already there may be replaced; the window asks the learner,
// a command answers from its --force.
using ReplacePolicy = std::function<bool(const std::vector<std::string>& existing)>;

// What the window and the commands share: the bank in use, the random
// engines, the folder files go to, and one function per job. Every job
// writes all its files or none, and never throws for what a user can cause.
class Session {
public:
    // Without a seed the clock seeds, once.
    explicit Session(std::optional<unsigned> seed = std::nullopt);

    // The seed the engines started from: a command's own --seed or the clock's.
    unsigned seed() const { return seed_; }

    BankInUse& banks() { return banks_; }
    const BankInUse& banks() const { return banks_; }
    const bank::Bank& bank() const { return banks_.bank(); }

    // The drill's and the sheets' draws; the options of answering by choosing
    // draw apart, so that a seed gives the same questions in both modes.
    bank::RandomEngine& engine() { return engine_; }
    bank::RandomEngine& optionEngine() { return optionEngine_; }

    // Where the next file is proposed: the folder of the last one written.
    const QString& outputFolder() const { return outputFolder_; }
    void setOutputFolder(const QString& folder) { outputFolder_ = folder; }
    // Where a bank file is proposed: beside the last one opened.
    QString bankFolder() const;

    void setReplacePolicy(ReplacePolicy policy) { mayReplace_ = std::move(policy); }

    JobResult writeWorksheetText(const WorksheetTextRequest& request);
    JobResult writeWorksheetPdf(const WorksheetPdfRequest& request,
                                const exercise::PartsDone& progress = {});
    JobResult printWorksheets(const WorksheetPrintRequest& request, QPagedPaintDevice& printer);
    JobResult writeQuiz(const QuizRequest& request);
    // progress: of the sentences read aloud, for a deck with sound.
    JobResult writeBankDeck(const BankDeckRequest& request,
                            const exercise::PartsDone& progress = {});
    JobResult writeMistakesDeck(const MistakesDeckRequest& request,
                                const history::HistoryStore& record,
                                const exercise::PartsDone& progress = {});
    // The same of mistakes already read from the record.
    JobResult writeMistakesDeck(const MistakesDeckRequest& request,
                                const std::vector<history::RecordedMistake>& mistakes,
                                const exercise::PartsDone& progress = {});
    JobResult writeBankFile(const BankFileRequest& request);

    // The mistakes deck's bytes, for a face that writes them elsewhere
    // (standard output); the result says why there are none.
    struct DeckFile {
        JobResult result;
        std::string bytes;
    };
    static DeckFile mistakesDeckFile(const history::HistoryStore& record, bool sound = false);
    static DeckFile mistakesDeckFile(const std::vector<history::RecordedMistake>& mistakes,
                                     bool sound = false, const exercise::PartsDone& progress = {});

private:
    // Nothing when the files may be written, their folder then remembered;
    // the result to give otherwise.
    std::optional<JobResult> refusedFor(const std::vector<std::string>& paths);
    // The sheets of a PDF or a print, from the layout's seed; one drawn from
    // the engine goes into the layout when it has none.
    exercise::ClassSet seededSet(int sentences, int versions, bank::TopicSet topics,
                                 exercise::SheetLayout& layout);
    // Writes all files or none, and remembers their folder.
    JobResult writeAll(const std::vector<quorvel::FileContent>& files);

    unsigned seed_;
    BankInUse banks_;
    bank::RandomEngine engine_;
    bank::RandomEngine optionEngine_;
    QString outputFolder_;
    ReplacePolicy mayReplace_ = [](const std::vector<std::string>&) { return false; };
};

}  // namespace quorvel::session
