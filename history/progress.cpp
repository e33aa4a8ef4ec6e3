#include "history/progress.h"

#include "drill/scoring.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <map>

namespace quorvel::history {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// The tests of the period, as a filter every figure shares.
const char* const kTestsOfPeriod = "SELECT id FROM test WHERE started >= :since";

// Success of each test, from its outcome counts and its scheme.
const char* const kTestsSql =
    "SELECT t.started, t.kind, t.scheme, count(*), sum(q.outcome = 'correct'),"
    " sum(q.outcome = 'false')"
    " FROM test t JOIN question q ON q.test_id = t.id"
    " WHERE t.started >= :since GROUP BY t.id ORDER BY t.started, t.id";

// The store keeps the blanks of false answers only; the blanks asked by
// every question are its template's [marks], split out of the template text.
const char* const kAskedSql =
    "WITH RECURSIVE mark(sentence_id, rest, preposition) AS ("
    "  SELECT id, text, NULL FROM sentence"
    "  UNION ALL"
    "  SELECT sentence_id, substr(rest, instr(rest, ']') + 1),"
    "   lower(substr(rest, instr(rest, '[') + 1, instr(rest, ']') - instr(rest, '[') - 1))"
    "  FROM mark WHERE instr(rest, '[') > 0 AND instr(rest, ']') > instr(rest, '[')),"
    " asked(sentence_id, questions, correct) AS ("
    "  SELECT sentence_id, count(*), sum(outcome = 'correct') FROM question"
    "  WHERE test_id IN (%1) GROUP BY sentence_id)"
    " SELECT m.preposition, sum(a.questions), sum(a.correct)"
    " FROM mark m JOIN asked a ON a.sentence_id = m.sentence_id"
    " WHERE m.preposition IS NOT NULL GROUP BY m.preposition";

// Blanks of false answers: those filled right, and what stood where one was missed.
const char* const kFalseBlanksSql =
    "SELECT lower(b.expected), sum(b.wrong = 0 AND b.typed = b.expected)"
    " FROM question q JOIN blank b ON b.question_id = q.id"
    " WHERE q.test_id IN (%1) AND q.outcome = 'false' GROUP BY 1";

// A blank left empty or a wrong capital is a miss but no confusion.
const char* const kConfusionsSql =
    "SELECT lower(b.typed), lower(b.expected), count(*)"
    " FROM question q JOIN blank b ON b.question_id = q.id"
    " WHERE q.test_id IN (%1) AND q.outcome = 'false' AND b.wrong = 1"
    " AND trim(b.typed) NOT IN ('', '___') AND lower(b.typed) <> lower(b.expected)"
    " GROUP BY 1, 2 ORDER BY 3 DESC, 2, 1 LIMIT :limit";

const char* const kBoxesSql =
    "SELECT box, count(*), sum(CASE box WHEN 1 THEN last_counted <= :due1"
    " WHEN 2 THEN last_counted <= :due2 WHEN 3 THEN last_counted <= :due3"
    " WHEN 4 THEN last_counted <= :due4 ELSE 0 END)"
    " FROM sentence WHERE bank = :bank AND box IS NOT NULL GROUP BY box";

QString tr(const char* text)
{
    return QCoreApplication::translate("history", text);
}

QString withPeriod(const char* sql)
{
    return QString::fromLatin1(sql).arg(QString::fromLatin1(kTestsOfPeriod));
}

class Queries {
public:
    Queries(const QSqlDatabase& db, std::int64_t since, QString* error)
        : db_(db), since_(since), error_(error)
    {
    }

    // Prepares and runs `sql`, binding the period's start where it asks for it.
    std::optional<QSqlQuery> run(const QString& sql,
                                 const std::vector<std::pair<QString, QVariant>>& values = {})
    {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) return failed(query);
        if (sql.contains(QLatin1String(":since")))
            query.bindValue(QStringLiteral(":since"), static_cast<qint64>(since_));
        for (const auto& [name, value] : values)
            query.bindValue(name, value);
        if (!query.exec()) return failed(query);
        return query;
    }

private:
    std::optional<QSqlQuery> failed(const QSqlQuery& query)
    {
        *error_ = query.lastError().databaseText();
        return std::nullopt;
    }

    const QSqlDatabase& db_;
    std::int64_t since_;
    QString* error_;
};

bool readTests(Queries& queries, Progress& progress)
{
    auto query = queries.run(QString::fromLatin1(kTestsSql));
    if (!query) return false;
    auto& totals = progress.totals;
    while (query->next()) {
        TestPoint point;
        point.startedUtc = query->value(0).toLongLong();
        point.kind = kindFromName(query->value(1).toString()).value_or(drill::TestKind::Test);
        const auto& scheme = drill::kSchemes[static_cast<std::size_t>(
            std::clamp(query->value(2).toInt(), 1, static_cast<int>(drill::kSchemes.size())) - 1)];
        point.questions = query->value(3).toInt();
        point.correct = query->value(4).toInt();
        point.wrong = query->value(5).toInt();
        point.success = drill::successPercent(point.questions, point.correct, point.wrong,
                                              scheme.falseWeight, scheme.noAnswerWeight);
        ++totals.tests;
        totals.practices += point.kind == drill::TestKind::Practice;
        totals.questions += point.questions;
        totals.correct += point.correct;
        totals.wrong += point.wrong;
        progress.tests.push_back(point);
    }
    totals.noAnswer = totals.questions - totals.correct - totals.wrong;
    return true;
}

bool readPrepositions(Queries& queries, Progress& progress)
{
    std::map<QString, PrepositionRate> rates;
    auto asked = queries.run(withPeriod(kAskedSql));
    if (!asked) return false;
    while (asked->next()) {
        auto& rate = rates[asked->value(0).toString()];
        rate.blanks += asked->value(1).toInt();
        rate.hits += asked->value(2).toInt();  // every blank of a correct answer
    }
    auto falseBlanks = queries.run(withPeriod(kFalseBlanksSql));
    if (!falseBlanks) return false;
    while (falseBlanks->next()) {
        const auto found = rates.find(falseBlanks->value(0).toString());
        if (found != rates.end()) found->second.hits += falseBlanks->value(1).toInt();
    }
    for (auto& [preposition, rate] : rates) {
        rate.preposition = preposition;
        progress.prepositions.push_back(rate);
    }
    // Weakest first; of equal rates, the one asked more often.
    std::stable_sort(progress.prepositions.begin(), progress.prepositions.end(),
                     [](const PrepositionRate& a, const PrepositionRate& b) {
                         const auto left = static_cast<std::int64_t>(a.hits) * b.blanks;
                         const auto right = static_cast<std::int64_t>(b.hits) * a.blanks;
                         if (left != right) return left < right;
                         return a.blanks > b.blanks;
                     });
    return true;
}

bool readConfusions(Queries& queries, Progress& progress)
{
    auto query =
        queries.run(withPeriod(kConfusionsSql), {{QStringLiteral(":limit"), kConfusionsShown}});
    if (!query) return false;
    while (query->next()) {
        progress.confusions.push_back(
            {query->value(0).toString(), query->value(1).toString(), query->value(2).toInt()});
    }
    return true;
}

bool readBoxes(Queries& queries, const ProgressQuery& request, Progress& progress)
{
    std::vector<std::pair<QString, QVariant>> values{
        {QStringLiteral(":bank"), QString::fromStdString(request.bank)}};
    // Due when the box's wait has passed since the last count, as practice decides.
    for (int box = drill::kLowestBox; box < drill::kHighestBox; ++box) {
        values.emplace_back(QStringLiteral(":due%1").arg(box),
                            static_cast<qint64>(request.nowUtc - drill::dueAtUtc(box, 0)));
    }
    auto query = queries.run(QString::fromLatin1(kBoxesSql), values);
    if (!query) return false;
    auto& boxes = progress.boxes;
    int asked = 0;
    while (query->next()) {
        const int box = query->value(0).toInt();
        if (box < drill::kLowestBox || box > drill::kHighestBox) continue;
        boxes.inBox[static_cast<std::size_t>(box - 1)] = query->value(1).toInt();
        asked += query->value(1).toInt();
        boxes.due += query->value(2).toInt();
    }
    boxes.neverAsked = std::max(0, request.bankTemplates - asked);
    return true;
}

}  // namespace

std::optional<std::int64_t> periodStartUtc(Period period, std::int64_t nowUtc)
{
    switch (period) {
        case Period::LastWeek:
            return nowUtc - 7 * kDay;
        case Period::LastMonth:
            return nowUtc - 30 * kDay;
        case Period::Everything:
            break;
    }
    return std::nullopt;
}

int PrepositionRate::percent() const
{
    if (blanks <= 0) return 0;
    return static_cast<int>((static_cast<std::int64_t>(hits) * 200 + blanks) / (2 * blanks));
}

std::optional<Progress> computeProgress(const HistoryStore& store, const ProgressQuery& request,
                                        QString* error)
{
    if (!store.isOpen()) {
        *error = tr("the record is not open");
        return std::nullopt;
    }
    const auto since = periodStartUtc(request.period, request.nowUtc)
                           .value_or(std::numeric_limits<std::int64_t>::min());
    Queries queries(store.database(), since, error);
    Progress progress;
    if (!readTests(queries, progress) || !readPrepositions(queries, progress) ||
        !readConfusions(queries, progress) || !readBoxes(queries, request, progress)) {
        return std::nullopt;
    }
    return progress;
}

}  // namespace quorvel::history
