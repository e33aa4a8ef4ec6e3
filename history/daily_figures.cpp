/*
 * Works out the learner's daily figures from the question and sentence tables: questions counted
 * today, the streak of days that met the goal, and the sentences due on the coming days.
 * LearnerDays turns each day into a half-open range of counted times, and one prepared DayCounter
 * serves both today's count and the walk back through the streak. An open HistoryStore lends its
 * connection, while questionsTodayIn opens a short-lived one of its own. The first query that
 * fails ends the work, so no half-filled DailyFigures is returned.
 */
#include "history/daily_figures.h"

#include "drill/boxes.h"
#include "history/history_store.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quorvel::history {
namespace {

// Counts through the index on counted: each day reads only its own rows.
class DayCounter {
public:
    // Keeps a reference to the days, so they must outlive the counter. A failed prepare is only
    // noted here and shows at the first count().
    DayCounter(const QSqlDatabase& db, const drill::LearnerDays& days) : query_(db), days_(days)
    {
        query_.setForwardOnly(true);
        prepared_ = query_.prepare(
            QStringLiteral("SELECT count(*) FROM question WHERE counted >= ? AND counted < ?"));
    }

    std::optional<int> count(QDate day)
    {
        if (!prepared_) return std::nullopt;
        query_.bindValue(0, static_cast<qint64>(days_.startOf(day)));
        // Each day ends where the next one starts, so a question on the border falls in exactly
        // one of them, however long the day is.
        query_.bindValue(1, static_cast<qint64>(days_.startOf(day.addDays(1))));
        if (!query_.exec() || !query_.next()) return std::nullopt;
        const int counted = query_.value(0).toInt();
        query_.finish();
        return counted;
    }

    QString error() const { return query_.lastError().databaseText(); }

private:
    QSqlQuery query_;
    const drill::LearnerDays& days_;
    bool prepared_ = false;
};

Failure notOpen()
{
    return Failure{QCoreApplication::translate("history", "the record is not open").toStdString()};
}

// A record holds no question before its first, so the walk back ends there
// at the latest.
Result<int> streakOf(DayCounter& counter, QDate today, int todays, int goal)
{
    // With a goal of 0 an empty day would meet it too, and the walk back would find no day to stop
    // at.
    if (goal <= 0) throw std::invalid_argument("a daily goal needs at least one question");
    // A day still short of its goal adds nothing but does not break the run: with a goal of 20, 5
    // questions today and 20 on each of just the two days before, the streak is 2.
    int streak = todays >= goal ? 1 : 0;
    for (auto day = today.addDays(-1);; day = day.addDays(-1)) {
        const auto counted = counter.count(day);
        if (!counted) return Failure{counter.error().toStdString()};
        if (*counted < goal) return streak;
        ++streak;
    }
}

Result<std::array<int, kForecastDays>> forecastOf(const QSqlDatabase& db, const DailyQuery& request,
                                                  QDate today)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT box, last_counted FROM sentence WHERE bank = ? AND box BETWEEN 1 AND 5"));
    query.addBindValue(QString::fromStdString(request.bank));
    if (!query.exec()) return Failure{query.lastError().databaseText().toStdString()};
    std::array<int, kForecastDays> forecast{};
    while (query.next()) {
        const auto due =
            drill::dueDay(query.value(0).toInt(), query.value(1).toLongLong(), request.days);
        // A sentence overdue by three days gives -3, which is raised to 0 and lands in today's
        // slot. One due 14 or more days ahead has no slot and is left out.
        const auto ahead = std::max<qint64>(0, today.daysTo(due));
        if (ahead < kForecastDays) ++forecast[static_cast<std::size_t>(ahead)];
    }
    return forecast;
}

}  // namespace

Result<int> questionsToday(const HistoryStore& store, std::int64_t nowUtc,
                           const drill::LearnerDays& days)
{
    if (!store.isOpen()) return notOpen();
    DayCounter counter(store.database(), days);
    const auto counted = counter.count(days.dayOf(nowUtc));
    if (!counted) return Failure{counter.error().toStdString()};
    return *counted;
}

Result<int> questionsTodayIn(const QString& path, std::int64_t nowUtc,
                             const drill::LearnerDays& days)
{
    const auto connection = QStringLiteral("quorvel-day-%1").arg(reinterpret_cast<quintptr>(&path));
    // Stays the answer when the file cannot be opened; otherwise the count or the query's own
    // error replaces it.
    Result<int> counted = Failure{"the record could not be read"};
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        if (db.open()) {
            DayCounter counter(db, days);
            if (const auto today = counter.count(days.dayOf(nowUtc))) {
                counted = *today;
            } else {
                counted = Failure{counter.error().toStdString()};
            }
        }
        db.close();
    }
    // The block above must end first: Qt warns and breaks the queries when a connection is removed
    // while a QSqlDatabase or QSqlQuery still uses it.
    QSqlDatabase::removeDatabase(connection);
    return counted;
}

Result<DailyFigures> computeDailyFigures(const HistoryStore& store, const DailyQuery& request)
{
    if (!store.isOpen()) return notOpen();
    DayCounter counter(store.database(), request.days);
    const auto today = request.days.dayOf(request.nowUtc);
    DailyFigures figures;
    const auto todays = counter.count(today);
    if (!todays) return Failure{counter.error().toStdString()};
    figures.today = *todays;
    auto streak = streakOf(counter, today, figures.today, request.goal);
    if (!streak) return streak.error();
    figures.streak = *streak;
    auto forecast = forecastOf(store.database(), request, today);
    if (!forecast) return forecast.error();
    figures.forecast = *forecast;
    return figures;
}

}  // namespace quorvel::history
