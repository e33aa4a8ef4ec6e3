#include "ui/main/daily_goal.h"

#include "ui/record/learner_record.h"
#include "ui/settings/settings.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/figure_texts.h"
#include "ui/texts/languages.h"

#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>

DailyGoal::DailyGoal(LearnerRecord& record, QLabel* line, QWidget* window)
    : QObject(window), record_(record), line_(line), window_(window)
{
    line_->installEventFilter(this);
    nextDay_.setSingleShot(true);
    connect(&nextDay_, &QTimer::timeout, this, &DailyGoal::show);
}

bool DailyGoal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == line_ && event->type() == QEvent::Paint) {
        line_->removeEventFilter(this);
        QTimer::singleShot(0, this, &DailyGoal::show);
    }
    return QObject::eventFilter(watched, event);
}

void DailyGoal::ask()
{
    using namespace quorvel::ui;
    QInputDialog dialog(window_);
    dialog.setWindowTitle(dialogCaption());
    //: Label of the Options > Daily goal dialog: how many questions a day.
    dialog.setLabelText(tr("&Questions a day"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, settings::kMostDailyGoal);
    dialog.setIntValue(savedDailyGoal());
    if (dialog.exec() != QDialog::Accepted) return;
    save(settings::dailyGoal, dialog.intValue());
    show();
}

void DailyGoal::show()
{
    // A window left open past 04:00 starts the new day at zero.
    const auto& clock = record_.clock();
    const auto now = clock.nowUtc();
    const auto tomorrow = clock.days.startOf(clock.days.dayOf(now).addDays(1));
    nextDay_.start(std::chrono::seconds(std::max<std::int64_t>(1, tomorrow - now)));
    const auto counted = record_.questionsToday();
    if (!counted) {
        line_->clear();
        return;
    }
    //: The main window's status line: %1 questions counted today (a day starts
    //: at 4 in the morning), %2 the daily goal (Options > Daily goal).
    line_->setText(tr("Today: %1 of %2")
                       .arg(quorvel::ui::figureText(*counted),
                            quorvel::ui::figureText(quorvel::ui::savedDailyGoal())));
    // Laid out at once, not at the next turn of the event loop: the line is
    // never shown cut to the width of no text.
    if (auto* layout = line_->parentWidget()->layout()) layout->activate();
}
