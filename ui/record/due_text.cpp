#include "ui/record/due_text.h"

#include "ui/texts/languages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

QString nextDueText(std::int64_t dueUtc, std::int64_t nowUtc, const QTimeZone& zone)
{
    const auto due = QDateTime::fromSecsSinceEpoch(dueUtc, zone);
    const auto today = QDateTime::fromSecsSinceEpoch(nowUtc, zone).date();
    const auto locale = quorvel::ui::interfaceLocale();
    if (due.date() == today) {
        //: After "Nothing to practise now."; %1 is a time of today, such as 4:00 AM.
        return QCoreApplication::translate("LearnerRecord", "The next sentence is due today at %1.")
            .arg(locale.toString(due.time(), QLocale::ShortFormat));
    }
    if (due.date() == today.addDays(1)) {
        //: After "Nothing to practise now.".
        return QCoreApplication::translate("LearnerRecord", "The next sentence is due tomorrow.");
    }
    //: How the due date is written (Qt date format: d day, MMMM month name, yyyy
    //: year); the month's name comes in the interface language.
    const auto format = QCoreApplication::translate("LearnerRecord", "d MMMM yyyy");
    return QCoreApplication::translate("LearnerRecord", "The next sentence is due on %1.")
        .arg(locale.toString(due.date(), format));
}
