#include "drill/learner_days.h"

#include <QDateTime>

#include <utility>

namespace quorvel::drill {

LearnerDays::LearnerDays() : zone_(QTimeZone::systemTimeZone()) {}

LearnerDays::LearnerDays(QTimeZone zone) : zone_(std::move(zone)) {}

QDate LearnerDays::dayOf(std::int64_t utc) const
{
    const auto local = QDateTime::fromSecsSinceEpoch(utc, zone_);
    // Wall-clock time, not a span of hours: a day of a clock change keeps its 04:00.
    const auto day = local.date();
    return local.time().hour() < kDayStartHour ? day.addDays(-1) : day;
}

std::int64_t LearnerDays::startOf(QDate day) const
{
    return QDateTime(day, QTime(kDayStartHour, 0), zone_).toSecsSinceEpoch();
}

LearnerClock systemClock()
{
    return {[] { return QDateTime::currentSecsSinceEpoch(); }, LearnerDays()};
}

}  // namespace quorvel::drill
