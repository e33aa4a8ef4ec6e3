/*
 * Turns the record's answers into hit rates by topic and by rule. sentenceTallies reads one bank's
 * counts per sentence from the store; topicFigures needs no database and matches those tallies to
 * the bank's templates by text, then credits each blank's topic and rule. Both lists end weakest
 * first, without the rows that were never asked.
 */
#include "history/topic_figures.h"

#include "history/history_store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>

namespace quorvel::history {
namespace {

// Equal rates keep the order they are listed in: the topics', the rules'.
template <typename Row>
void weakestFirst(std::vector<Row>& rows)
{
    // Rows without blanks must go before the sort: with both numbers 0 they would compare equal to
    // every other row, which is no consistent order.
    std::erase_if(rows, [](const Row& row) { return row.rate.blanks == 0; });
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        // Cross-multiplying compares the rates without division: 5 of 8 comes before 3 of 4, as 5
        // * 4 = 20 is less than 3 * 8 = 24.
        return static_cast<std::int64_t>(a.rate.hits) * b.rate.blanks <
               static_cast<std::int64_t>(b.rate.hits) * a.rate.blanks;
    });
}

}  // namespace

int BlankRate::percent() const
{
    if (blanks <= 0) return 0;
    // Rounds to the nearest whole per cent, halves upwards: 1 of 8 gives (200 + 8) / 16 = 13.
    return static_cast<int>((static_cast<std::int64_t>(hits) * 200 + blanks) / (2 * blanks));
}

TopicFigures topicFigures(const bank::Bank& bank, const std::vector<SentenceTally>& tallies)
{
    TopicFigures figures;
    // Rows are found below by the topic's numeric value, so kTopics must list the topics in that
    // order.
    for (const auto topic : bank::kTopics)
        figures.topics.push_back({topic, {}});
    // Rules are told apart by address, not by content.
    std::unordered_map<const bank::Rule*, std::size_t> ruleRow;
    for (const auto rules : {bank::builtInRules(), bank.ownRules}) {
        for (const auto& rule : rules) {
            ruleRow.emplace(&rule, figures.rules.size());
            figures.rules.push_back({&rule, {}});
        }
    }
    // For a template text that occurs twice, emplace keeps the first index.
    std::unordered_map<std::string_view, std::size_t> indexOf;
    for (std::size_t i = 0; i < bank.templates.size(); ++i)
        indexOf.emplace(bank.templates[i], i);

    for (const auto& tally : tallies) {
        const auto found = indexOf.find(tally.templateText);
        // A sentence whose text the bank does not hold, or that has no notes, counts for nothing.
        if (found == indexOf.end() || found->second >= bank.notes.size()) continue;
        const auto& notes = bank.notes[found->second];
        for (std::size_t blank = 0; blank < notes.size(); ++blank) {
            // Blanks count from 1 in the tally but from 0 in the notes. Of 10 questions with 6
            // correct, a blank also right in 3 false answers adds 10 blanks and 9 hits.
            const auto inFalse = tally.rightInFalse.find(static_cast<int>(blank + 1));
            const int hits =
                tally.correct + (inFalse == tally.rightInFalse.end() ? 0 : inFalse->second);
            const auto add = [&](BlankRate& rate) {
                rate.blanks += tally.questions;
                rate.hits += hits;
            };
            if (const auto topic = notes[blank].topic())
                add(figures.topics[static_cast<std::size_t>(*topic)].rate);
            if (const auto* rule = notes[blank].rule) {
                auto row = ruleRow.find(rule);
                // A rule from neither list gets its row when first met, behind the listed ones.
                if (row == ruleRow.end()) {
                    row = ruleRow.emplace(rule, figures.rules.size()).first;
                    figures.rules.push_back({rule, {}});
                }
                add(figures.rules[row->second].rate);
            }
        }
    }
    // Sorting comes last because it invalidates the row numbers used above.
    weakestFirst(figures.topics);
    weakestFirst(figures.rules);
    return figures;
}

Result<std::vector<SentenceTally>> sentenceTallies(const HistoryStore& store,
                                                   const std::string& bankName,
                                                   std::optional<std::int64_t> sinceUtc)
{
    if (!store.isOpen()) return Failure{"the record is not open"};
    // Blank rows exist for false answers only: a right one there is counted
    // beside the sentence's correct answers.
    QSqlQuery query(store.database());
    query.setForwardOnly(true);
    // The first half gives each sentence's totals under position 0, the second the right blanks of
    // its false answers under their own position.
    query.prepare(QStringLiteral(
        "SELECT s.text, 0, count(*), sum(q.outcome = 'correct') FROM question q"
        " JOIN sentence s ON s.id = q.sentence_id JOIN test t ON t.id = q.test_id"
        " WHERE s.bank = :bank AND t.started >= :since GROUP BY s.id"
        " UNION ALL SELECT s.text, b.position, sum(b.wrong = 0), 0 FROM blank b"
        " JOIN question q ON q.id = b.question_id JOIN sentence s ON s.id = q.sentence_id"
        " JOIN test t ON t.id = q.test_id"
        " WHERE s.bank = :bank2 AND t.started >= :since2 AND q.outcome = 'false'"
        " GROUP BY s.id, b.position"));
    const auto bank = QString::fromStdString(bankName);
    // Without a start, the smallest possible value lets every test through the same query.
    const qint64 since = sinceUtc.value_or(std::numeric_limits<qint64>::min());
    query.bindValue(QStringLiteral(":bank"), bank);
    query.bindValue(QStringLiteral(":since"), since);
    query.bindValue(QStringLiteral(":bank2"), bank);
    query.bindValue(QStringLiteral(":since2"), since);
    if (!query.exec()) return Failure{query.lastError().databaseText().toStdString()};
    std::map<std::string, SentenceTally> tallies;
    while (query.next()) {
        auto text = query.value(0).toString().toStdString();
        // The halves carry no common order, so whichever row comes first creates the tally and the
        // others fill it in.
        auto& tally = tallies[text];
        tally.templateText = std::move(text);
        const int position = query.value(1).toInt();
        if (position == 0) {
            tally.questions = query.value(2).toInt();
            tally.correct = query.value(3).toInt();
        } else {
            tally.rightInFalse[position] = query.value(2).toInt();
        }
    }
    std::vector<SentenceTally> result;
    // The map hands the tallies out sorted by template text.
    for (auto& [text, tally] : tallies)
        result.push_back(std::move(tally));
    return result;
}

}  // namespace quorvel::history
