#include "ui/record/learner_record.h"

#include "drill/practice_plan.h"
#include "ui/record/review_window.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/languages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMessageBox>

#include <chrono>

namespace drill = quorvel::drill;

namespace {

std::int64_t nowUtc()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LearnerRecord::LearnerRecord(QWidget* parent, const QString& path) : parent_(parent), store_(path)
{
    store_.setProblemHandler([this](const QString& message) { tell(message); });
}

void LearnerRecord::ensureOpen()
{
    if (tried_) return;
    tried_ = true;
    if (const auto problem = store_.open()) tell(*problem);
}

void LearnerRecord::tell(const QString& message)
{
    QMessageBox::warning(parent_, quorvel::ui::dialogCaption(), message);
}

void LearnerRecord::testStarted(const drill::TestStart& test)
{
    store_.testStarted(test);
}

void LearnerRecord::questionCounted(const drill::CountedQuestion& question)
{
    ensureOpen();
    store_.questionCounted(question);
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
                                                                    int limit)
{
    const auto plan = drill::planPractice(bank, boxesOf(bank, bankName), nowUtc(), limit);
    if (!plan.templates.empty()) return plan.templates;
    QString text = tr("Nothing to practise now.");
    if (plan.nextDueUtc) {
        const auto day = QDateTime::fromSecsSinceEpoch(*plan.nextDueUtc).date();
        //: How the due date is written (Qt date format: d day, MMMM month name, yyyy
        //: year); the month's name comes in the interface language.
        const auto format = tr("d MMMM yyyy");
        text += u' ' + tr("The next sentence is due on %1.")
                           .arg(quorvel::ui::interfaceLocale().toString(day, format));
    }
    QMessageBox::information(parent_, quorvel::ui::dialogCaption(), text);
    return std::nullopt;
}

bool LearnerRecord::anythingDue(const quorvel::bank::Bank& bank, const std::string& bankName)
{
    return !drill::practiceChoice(boxesOf(bank, bankName), nowUtc(), 1).empty();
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
    return forgotten.has_value();
}
