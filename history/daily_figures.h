#pragma once

#include "core/result.h"
#include "drill/learner_days.h"
#include "drill/recorder.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace quorvel::history {

class HistoryStore;

inline constexpr int kForecastDays = 14;

// The learner's day in figures, each day from 04:00 to 04:00 local time.
struct DailyFigures {
    int today = 0;  // questions counted today
    // Days in a row the goal was met, up to today; while today's goal is not
    // met yet, up to yesterday.
    int streak = 0;
    // Sentences of the bank due on each day from today on; today's holds
    // those due earlier too.
    std::array<int, kForecastDays> forecast{};
};

struct DailyQuery {
    std::int64_t nowUtc = 0;
    drill::LearnerDays days;
    int goal = 20;  // questions a day
    std::string bank = drill::kBuiltInBankName;
};

// Questions counted, of every bank, on the learner's day of `nowUtc`.
Result<int> questionsToday(const HistoryStore& store, std::int64_t nowUtc,
                           const drill::LearnerDays& days);

// The same of the record file at `path`, read without opening it for
// writing: no schema is made or brought up, nothing is set aside.
Result<int> questionsTodayIn(const QString& path, std::int64_t nowUtc,
                             const drill::LearnerDays& days);

// Every daily figure; a failure when the record is not open or a query fails.
Result<DailyFigures> computeDailyFigures(const HistoryStore& store, const DailyQuery& query);

}  // namespace quorvel::history
