/*
 * Opens the learner's history store on the first call that needs it, passes the drill's events
 * into it and answers questions from it. A failed opening is reported once and not tried again
 * until forget clears the flag. Practice choices take the stored boxes through boxesOf, which
 * keeps those of the bank at hand, and then go to the drill's planning functions with the time of
 * the record's clock. Faults of the store reach the learner through tell.
 */
#include "ui/record/learner_record.h"

#include "drill/practice_plan.h"
#include "history/daily_figures.h"
#include "ui/record/due_text.h"
#include "ui/record/review_window.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace drill = quorvel::drill;

LearnerRecord::LearnerRecord(QWidget* parent, const QString& path) : parent_(parent), store_(path)
{
    // The handler keeps `this`, so the record must stay where it was built while the store can
    // report problems.
    store_.setProblemHandler([this](const QString& message) { tell(message); });
}

void LearnerRecord::ensureOpen()
{
    if (tried_) return;
    // Set before the attempt: the warning box below runs an event loop, and a call that arrives
    // meanwhile must not open the store a second time.
    tried_ = true;
    if (const auto problem = store_.open()) tell(*problem);
}

void LearnerRecord::tell(const QString& message)
{
    QMessageBox::warning(parent_, quorvel::ui::dialogCaption(), message);
}

void LearnerRecord::testStarted(const drill::TestStart& test)
{
    // Passed on without ensureOpen, so starting a test does not open the record from here; the
    // first counted question does.
    store_.testStarted(test);
}

void LearnerRecord::questionCounted(const drill::CountedQuestion& question)
{
    ensureOpen();
    store_.questionCounted(question);
    if (changed_) changed_();
}

std::optional<int> LearnerRecord::questionsToday()
{
    namespace history = quorvel::history;
    // Until an answer opens the record, it is only read: the start never
    // opens it, and a forgotten record is not made anew.
    const auto counted =
        store_.isOpen() ? history::questionsToday(store_, clock_.nowUtc(), clock_.days)
        : QFileInfo::exists(store_.path())
            ? history::questionsTodayIn(store_.path(), clock_.nowUtc(), clock_.days)
            : quorvel::Result<int>(0);
    // A failed read gives nothing, while a missing file counts as 0, so a caller can tell "none
    // today" from "not known".
    if (!counted) return std::nullopt;
    return *counted;
}

std::vector<std::string> LearnerRecord::confusions(const std::string& bankName,
                                                   const std::string& preposition)
{
    ensureOpen();
    return store_.confusions(bankName, preposition);
}

void LearnerRecord::review()
{
    ensureOpen();
    const auto test = store_.testForReview();
    if (!test) {
        QMessageBox::information(parent_, quorvel::ui::dialogCaption(),
                                 store_.isOpen()
                                     ? tr("There is no test to review yet.")
                                     : tr("There is nothing to review: the record is not open."));
        return;
    }
    ReviewWindow window(*test, parent_);
    window.exec();
}

std::optional<std::vector<std::size_t>> LearnerRecord::practicePlan(const quorvel::bank::Bank& bank,
                                                                    const std::string& bankName,
                                                                    int limit,
                                                                    quorvel::bank::TopicSet topics)
{
    // One reading of the clock serves the plan and the wording of the next due date, so the two
    // cannot fall on different sides of midnight.
    const auto now = clock_.nowUtc();
    const auto plan = drill::planPractice(
        bank, drill::boxesOfTopics(bank, boxesOf(bank, bankName), topics), now, limit, clock_.days);
    if (!plan.templates.empty()) return plan.templates;
    QString text = tr("Nothing to practise now.");
    if (plan.nextDueUtc) text += u' ' + nextDueText(*plan.nextDueUtc, now, clock_.days.zone());
    QMessageBox::information(parent_, quorvel::ui::dialogCaption(), text);
    return std::nullopt;
}

bool LearnerRecord::anythingDue(const drill::Drill& test)
{
    const auto& bank = test.bank();
    const auto boxes =
        drill::boxesOfTopics(bank, boxesOf(bank, test.bankName()), test.topicsInUse());
    // One due box is enough for a yes, hence the limit of 1.
    return !drill::practiceChoice(boxes, clock_.nowUtc(), 1, clock_.days).empty();
}

std::vector<std::size_t> LearnerRecord::rulePractice(const quorvel::bank::Bank& bank,
                                                     const std::string& bankName,
                                                     std::string_view ruleKey, int limit)
{
    return drill::planRulePractice(bank, boxesOf(bank, bankName), ruleKey, clock_.nowUtc(), limit,
                                   clock_.days);
}

std::vector<drill::TemplateBox> LearnerRecord::boxesOf(const quorvel::bank::Bank& bank,
                                                       const std::string& bankName)
{
    ensureOpen();
    return drill::boxesInBank(bank, store_.boxes(bankName));
}

const quorvel::history::HistoryStore& LearnerRecord::store()
{
    ensureOpen();
    return store_;
}

bool LearnerRecord::forget(QWidget* asker)
{
    const auto native = QDir::toNativeSeparators(store_.path());
    // No is the default button, so pressing Enter deletes nothing.
    const auto answer = QMessageBox::question(
        asker ? asker : parent_, quorvel::ui::dialogCaption(),
        tr("Delete your record of every test and answer?\n%1\n\nThis cannot be undone.")
            .arg(native),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    const auto forgotten = store_.forget();
    if (!forgotten) {
        tell(tr("The record %1 could not be deleted: %2.")
                 .arg(native, QString::fromStdString(forgotten.error().message)));
    }
    // Later answers start a fresh record.
    tried_ = false;
    // Runs after a failed deletion too, as does the reset of the flag above; only the return value
    // tells the two outcomes apart.
    if (changed_) changed_();
    return forgotten.has_value();
}
