#include "history/progress.h"

#include "bank/generator.h"
#include "drill/scoring.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <tuple>

namespace quorvel::history {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Each figure has three forms. Over the whole record it reads indexes alone.
// A period holding the newest tests, whose questions are the newest rows too
// (a record written in order), reads the same indexes from a row on. Any
// other period walks its tests by their start (CROSS JOIN keeps SQLite from
// walking every question in group order instead), which is quick for few.
enum class Form { Everything, Newest, Walk };

struct Sql {
    const char* everything;
    const char* newest;
    const char* walk;
};

// Outcome counts of each test, as the store tallies them; its success
// follows from them and its scheme.
const Sql kTestsSql{
    "SELECT t.id, t.started, t.kind, t.scheme, c.questions, c.correct, c.wrong, t.chosen,"
    " t.forgiven"
    " FROM test t JOIN test_tally c ON c.test_id = t.id",
    "SELECT t.id, t.started, t.kind, t.scheme, c.questions, c.correct, c.wrong, t.chosen,"
    " t.forgiven"
    " FROM test t JOIN test_tally c ON c.test_id = t.id WHERE t.id >= :firstTest",
    "SELECT t.id, t.started, t.kind, t.scheme, c.questions, c.correct, c.wrong, t.chosen,"
    " t.forgiven"
    " FROM test t CROSS JOIN test_tally c ON c.test_id = t.id WHERE t.started >= :since"};

// The store keeps the blanks of false answers only; the blanks every question
// asked are its template's [marks], split out of the few template texts.
const char* const kMarks =
    "WITH RECURSIVE mark(sentence_id, rest, preposition) AS ("
    "  SELECT id, text, NULL FROM sentence"
    "  UNION ALL"
    "  SELECT sentence_id, substr(rest, instr(rest, ']') + 1),"
    "   lower(substr(rest, instr(rest, '[') + 1, instr(rest, ']') - instr(rest, '[') - 1))"
    "  FROM mark WHERE instr(rest, '[') > 0 AND instr(rest, ']') > instr(rest, '[')),"
    " asked(sentence_id, questions, correct) AS (%1)"
    " SELECT m.preposition, sum(a.questions), sum(a.correct)"
    " FROM mark m JOIN asked a ON a.sentence_id = m.sentence_id"
    " WHERE m.preposition IS NOT NULL GROUP BY m.preposition";
const Sql kAskedSql{
    "SELECT sentence_id, count(*), sum(outcome = 'correct') FROM question GROUP BY sentence_id",
    "SELECT sentence_id, count(*), sum(outcome = 'correct') FROM question"
    " WHERE +test_id >= :firstTest GROUP BY sentence_id",
    "SELECT q.sentence_id, count(*), sum(q.outcome = 'correct') FROM test t"
    " CROSS JOIN question q ON q.test_id = t.id WHERE t.started >= :since"
    " GROUP BY q.sentence_id"};

// The blanks of false answers, by what was right and what stood there.
const Sql kFalseBlanksSql{
    "SELECT expected, typed, wrong, count(*) FROM blank GROUP BY expected, typed, wrong",
    "SELECT expected, typed, wrong, count(*) FROM blank WHERE +question_id >= :firstQuestion"
    " GROUP BY expected, typed, wrong",
    "SELECT b.expected, b.typed, b.wrong, count(*) FROM test t"
    " CROSS JOIN question q ON q.test_id = t.id AND q.outcome = 'false'"
    " CROSS JOIN blank b ON b.question_id = q.id WHERE t.started >= :since"
    " GROUP BY b.expected, b.typed, b.wrong"};

const char* const kBoxesSql =
    "SELECT box, count(*), sum(CASE box WHEN 1 THEN last_counted <= :due1"
    " WHEN 2 THEN last_counted <= :due2 WHEN 3 THEN last_counted <= :due3"
    " WHEN 4 THEN last_counted <= :due4 WHEN 5 THEN last_counted <= :due5 ELSE 0 END)"
    " FROM sentence WHERE bank = :bank AND box IS NOT NULL GROUP BY box";

QString tr(const char* text)
{
    return QCoreApplication::translate("history", text);
}

class Queries {
public:
    explicit Queries(const QSqlDatabase& db) : db_(db) {}

    // Why the last query failed.
    const QString& error() const { return error_; }

    // Chooses the form for the tests started at or after `since`.
    bool choose(std::optional<std::int64_t> since);

    QString text(const Sql& sql) const
    {
        switch (form_) {
            case Form::Everything:
                return QString::fromLatin1(sql.everything);
            case Form::Newest:
                return QString::fromLatin1(sql.newest);
            case Form::Walk:
                break;
        }
        return QString::fromLatin1(sql.walk);
    }

    // Prepares and runs `sql`, binding the period's bounds it names.
    std::optional<QSqlQuery> run(const QString& sql,
                                 std::vector<std::pair<QString, QVariant>> values = {})
    {
        values.emplace_back(QStringLiteral(":since"), since_);
        values.emplace_back(QStringLiteral(":firstTest"), firstTest_);
        values.emplace_back(QStringLiteral(":firstQuestion"), firstQuestion_);
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) return failed(query);
        for (const auto& [name, value] : values) {
            if (sql.contains(name)) query.bindValue(name, value);
        }
        if (!query.exec()) return failed(query);
        return query;
    }

    // The first value of the first row of `sql`, or a null one.
    std::optional<QVariant> value(const char* sql)
    {
        auto query = run(QString::fromLatin1(sql));
        if (!query) return std::nullopt;
        return query->next() ? query->value(0) : QVariant();
    }

private:
    std::optional<QSqlQuery> failed(const QSqlQuery& query)
    {
        error_ = query.lastError().databaseText();
        return std::nullopt;
    }

    const QSqlDatabase& db_;
    QString error_;
    Form form_ = Form::Everything;
    qint64 since_ = 0;
    qint64 firstTest_ = 0;
    qint64 firstQuestion_ = 0;
};

// Walking a period's tests costs about three times reading the indexes per
// question, so the indexes win once the period holds a third of the tests.
constexpr int kWalkShare = 3;

bool Queries::choose(std::optional<std::int64_t> since)
{
    form_ = Form::Everything;
    if (!since) return true;
    since_ = *since;
    const auto older = value("SELECT count(*) FROM test WHERE started < :since");
    const auto all = value("SELECT count(*) FROM test");
    if (!older || !all) return false;
    if (older->toLongLong() == 0) return true;  // the period holds every test
    form_ = Form::Walk;
    const auto inPeriod = all->toLongLong() - older->toLongLong();
    if (inPeriod * kWalkShare < all->toLongLong()) return true;
    // The period must be the tests from one on, and their questions the rows
    // after every question of an older test. (id + 0 keeps SQLite on the
    // index of the older tests rather than walking back through every row.)
    const auto first = value("SELECT min(id) FROM test WHERE started >= :since");
    if (!first || first->isNull()) return static_cast<bool>(first);
    firstTest_ = first->toLongLong();
    const auto stray =
        value("SELECT count(*) FROM test WHERE id >= :firstTest AND started < :since");
    const auto lastOlder = value("SELECT max(id + 0) FROM question WHERE test_id < :firstTest");
    if (!stray || !lastOlder) return false;
    if (stray->toLongLong() != 0) return true;
    firstQuestion_ = lastOlder->toLongLong() + 1;
    const auto early =
        value("SELECT count(*) FROM question WHERE id < :firstQuestion AND test_id >= :firstTest");
    if (!early) return false;
    if (early->toLongLong() == 0) form_ = Form::Newest;
    return true;
}

bool readTests(Queries& queries, Progress& progress)
{
    auto query = queries.run(queries.text(kTestsSql));
    if (!query) return false;
    std::vector<std::pair<qint64, TestPoint>> tests;
    auto& totals = progress.totals;
    while (query->next()) {
        TestPoint point;
        point.startedUtc = query->value(1).toLongLong();
        point.kind = kindFromName(query->value(2).toString()).value_or(drill::TestKind::Test);
        const int scheme =
            std::clamp(query->value(3).toInt(), 1, static_cast<int>(drill::kSchemes.size()));
        const auto& weights = drill::kSchemes[static_cast<std::size_t>(scheme - 1)];
        point.questions = query->value(4).toInt();
        point.correct = query->value(5).toInt();
        point.wrong = query->value(6).toInt();
        point.chosen = query->value(7).toInt() != 0;
        point.forgiven = query->value(8).toInt() != 0;
        point.success = drill::successPercent(point.questions, point.correct, point.wrong,
                                              weights.falseWeight, weights.noAnswerWeight);
        ++totals.tests;
        totals.practices += point.kind == drill::TestKind::Practice;
        totals.chosen += point.chosen;
        totals.forgiven += point.forgiven;
        totals.questions += point.questions;
        totals.correct += point.correct;
        totals.wrong += point.wrong;
        tests.emplace_back(query->value(0).toLongLong(), point);
    }
    totals.noAnswer = totals.questions - totals.correct - totals.wrong;
    // Sorting the few thousand tests here is cheaper than asking SQLite to.
    std::sort(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.startedUtc, a.first) < std::tie(b.second.startedUtc, b.first);
    });
    progress.tests.reserve(tests.size());
    for (const auto& [id, point] : tests)
        progress.tests.push_back(point);
    return true;
}

// Every blank of a correct answer is a hit; of a false answer, those the
// alignment judged right. A blank left empty or a wrong capital is a miss
// but no confusion; a word that is no preposition of the bank is a
// spelling slip.
bool readPrepositions(Queries& queries, const ProgressQuery& request, Progress& progress)
{
    QSet<QString> known;
    for (const auto& preposition : request.bankPrepositions)
        known.insert(QString::fromStdString(preposition));
    std::map<QString, PrepositionRate> rates;
    auto asked = queries.run(QString::fromLatin1(kMarks).arg(queries.text(kAskedSql)));
    if (!asked) return false;
    while (asked->next()) {
        auto& rate = rates[asked->value(0).toString()];
        rate.blanks += asked->value(1).toInt();
        rate.hits += asked->value(2).toInt();
    }
    auto blanks = queries.run(queries.text(kFalseBlanksSql));
    if (!blanks) return false;
    std::map<std::pair<QString, QString>, int> confusions;  // (expected, typed) -> times
    while (blanks->next()) {
        const auto expectedText = blanks->value(0).toString();
        const auto typedText = blanks->value(1).toString();
        const bool wrong = blanks->value(2).toInt() != 0;
        const int times = blanks->value(3).toInt();
        const auto expected = expectedText.toLower();
        const auto typed = typedText.trimmed().toLower();
        if (!wrong) {
            // Unjudged blanks of a sentence whose rest changed hold no text.
            const auto found = rates.find(expected);
            if (typedText == expectedText && found != rates.end()) found->second.hits += times;
        } else if (const auto word = typed.simplified();
                   !typed.isEmpty() && typed != QLatin1String(bank::kShortBlankText) &&
                   word != expected) {
            if (known.contains(word)) {
                confusions[{expected, word}] += times;
            } else {
                progress.totals.spellingSlips += times;
            }
        }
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
    // Most frequent first; of equal counts, by the preposition that was right.
    for (const auto& [pair, times] : confusions)
        progress.confusions.push_back({pair.second, pair.first, times});
    std::stable_sort(progress.confusions.begin(), progress.confusions.end(),
                     [](const Confusion& a, const Confusion& b) { return a.times > b.times; });
    if (progress.confusions.size() > static_cast<std::size_t>(kConfusionsShown))
        progress.confusions.resize(static_cast<std::size_t>(kConfusionsShown));
    return true;
}

bool readBoxes(Queries& queries, const ProgressQuery& request, Progress& progress)
{
    std::vector<std::pair<QString, QVariant>> values{
        {QStringLiteral(":bank"), QString::fromStdString(request.bank)}};
    // Due when the box's wait ends today or before, as practice decides: last
    // counted before the day after the one that many days back.
    const auto today = request.days.dayOf(request.nowUtc);
    for (int box = drill::kLowestBox; box <= drill::kHighestBox; ++box) {
        const auto lastDue = request.days.startOf(today.addDays(1 - drill::waitDays(box))) - 1;
        values.emplace_back(QStringLiteral(":due%1").arg(box), static_cast<qint64>(lastDue));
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

Result<Progress> computeProgress(const HistoryStore& store, const ProgressQuery& request)
{
    if (!store.isOpen()) return Failure{tr("the record is not open").toStdString()};
    Queries queries(store.database());
    Progress progress;
    if (!queries.choose(periodStartUtc(request.period, request.nowUtc)) ||
        !readTests(queries, progress) || !readPrepositions(queries, request, progress) ||
        !readBoxes(queries, request, progress)) {
        return Failure{queries.error().toStdString()};
    }
    return progress;
}

}  // namespace quorvel::history
