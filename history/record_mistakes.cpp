/*
 * Reads from the record, in a single query, the sentences in boxes 1 to 4, each with its newest
 * question that was false or unanswered. The overload for a store only passes on that store's
 * connection.
 */
#include "history/record_mistakes.h"

#include "history/history_store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace quorvel::history {

Result<std::vector<RecordedMistake>> recordedMistakes(const QSqlDatabase& record)
{
    // A sentence moves up a box only on correct answers, so its last miss is the mistake
    // that keeps it below the top box.
    QSqlQuery query(record);
    query.setForwardOnly(true);
    // The subquery picks one question per sentence: the latest counted, and of equal times the
    // higher id. A sentence with no missed question finds no partner in the join and yields no
    // row. Box 5 stays out as learned.
    const bool ok = query.exec(QStringLiteral(
        "SELECT s.bank, s.text, s.box, q.question, q.answer, q.typed FROM sentence s"
        " JOIN question q ON q.id = (SELECT m.id FROM question m WHERE m.sentence_id = s.id"
        " AND m.outcome IN ('false', 'no answer') ORDER BY m.counted DESC, m.id DESC LIMIT 1)"
        " WHERE s.box BETWEEN 1 AND 4 ORDER BY s.bank, s.box, s.last_counted, s.id"));
    if (!ok) return Failure{query.lastError().databaseText().toStdString()};
    std::vector<RecordedMistake> mistakes;
    while (query.next()) {
        mistakes.push_back(
            {query.value(0).toString().toStdString(), query.value(1).toString().toStdString(),
             query.value(2).toInt(), query.value(3).toString().toStdString(),
             query.value(4).toString().toStdString(), query.value(5).toString().toStdString()});
    }
    return mistakes;
}

Result<std::vector<RecordedMistake>> recordedMistakes(const HistoryStore& record)
{
    return recordedMistakes(record.database());
}

}  // namespace quorvel::history
