#pragma once

#include "bank/bank.h"
#include "drill/drill.h"
#include "drill/learner_days.h"
#include "drill/recorder.h"
#include "history/history_store.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The window's side of the learner's record: opens the store when first
// needed, tells the learner once about a fault, and answers the Test menu's
// record commands. The drill goes on whatever the record does.
class LearnerRecord : public quorvel::drill::Recorder {
    Q_DECLARE_TR_FUNCTIONS(LearnerRecord)

public:
    LearnerRecord(QWidget* parent, const QString& path);

    // Opens the record unless that was tried already.
    void ensureOpen();
    // The clock "now" and "today" are read from; the system's unless set.
    void setClock(quorvel::drill::LearnerClock clock) { clock_ = std::move(clock); }
    const quorvel::drill::LearnerClock& clock() const { return clock_; }
    // Called after each counted question and after the record is forgotten.
    void setChangeHandler(std::function<void()> changed) { changed_ = std::move(changed); }
    // Questions counted today, of every bank; nothing when the record cannot be read.
    std::optional<int> questionsToday();

    void testStarted(const quorvel::drill::TestStart& test) override;
    void questionCounted(const quorvel::drill::CountedQuestion& question) override;

    // What the learner has written in the place of a preposition; nothing
    // when the record is not open.
    std::vector<std::string> confusions(const std::string& bankName,
                                        const std::string& preposition);

    void review();
    // The templates of the topics due for practice, by index in `bank`; when
    // none are due the learner is told when the next one is, and nothing
    // comes back.
    std::optional<std::vector<std::size_t>> practicePlan(
        const quorvel::bank::Bank& bank, const std::string& bankName, int limit,
        quorvel::bank::TopicSet topics = quorvel::bank::TopicSet::all());
    // Whether a template of the drill's bank and topics is due for practice now; asks nothing.
    bool anythingDue(const quorvel::drill::Drill& drill);
    // A practice of the rule's templates, the due ones first.
    std::vector<std::size_t> rulePractice(const quorvel::bank::Bank& bank,
                                          const std::string& bankName, std::string_view ruleKey,
                                          int limit);
    // The record, opened unless that was tried already; for figures and export.
    const quorvel::history::HistoryStore& store();
    // Asks first, naming the file, in a box over `asker` (else the main
    // window); true when the record is gone.
    bool forget(QWidget* asker = nullptr);

private:
    void tell(const QString& message);
    // The boxes of the record that belong to templates of `bank`.
    std::vector<quorvel::drill::TemplateBox> boxesOf(const quorvel::bank::Bank& bank,
                                                     const std::string& bankName);

    QWidget* parent_;
    quorvel::history::HistoryStore store_;
    quorvel::drill::LearnerClock clock_ = quorvel::drill::systemClock();
    std::function<void()> changed_;
    bool tried_ = false;
};
