#pragma once

#include <QString>
#include <QTimeZone>

#include <cstdint>

// When the next sentence is due, as the nothing-due message says it: on a
// date, tomorrow, or today at a time, by the calendar of `zone`.
QString nextDueText(std::int64_t dueUtc, std::int64_t nowUtc, const QTimeZone& zone);
