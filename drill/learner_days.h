#pragma once

#include <QDate>
#include <QTimeZone>

#include <cstdint>
#include <functional>

namespace quorvel::drill {

// The hour a learner's day starts at, local time: a late-night session still
// counts for the day before, as flashcard programs have it.
inline constexpr int kDayStartHour = 4;

// The learner's days in one time zone, each from 04:00 to 04:00 local time.
class LearnerDays {
public:
    // The system's time zone.
    LearnerDays();
    explicit LearnerDays(QTimeZone zone);

    // The day the instant `utc` belongs to.
    QDate dayOf(std::int64_t utc) const;
    // When `day` starts, as an instant.
    std::int64_t startOf(QDate day) const;
    const QTimeZone& zone() const { return zone_; }

private:
    QTimeZone zone_;
};

// Where the learner's "now" and "today" come from; tests set their own.
struct LearnerClock {
    std::function<std::int64_t()> nowUtc;
    LearnerDays days;
};

// The system's clock in the system's time zone.
LearnerClock systemClock();

}  // namespace quorvel::drill
