/*
 * Builds a repeatable practice record for benchmarks: it draws questions from the built-in bank
 * with a fixed seed, answers about a quarter of them wrongly, gathers the rows in memory and hands
 * them to the store in one import. A failure to open or import prints to stderr and ends the
 * process with status 1, so the caller gets control back only after a full import.
 */
#pragma once

#include "bank/bank.h"
#include "bank/generator.h"
#include "history/history_csv.h"
#include "history/history_store.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvel::bench {

// Fills the record at path with `questions` counted questions, twenty to a
// test, as a learner of many months would leave it.
inline void fillRecord(const QString& path, int questions)
{
    history::HistoryStore store(path);
    if (const auto problem = store.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        std::exit(1);
    }
    const auto& bank = bank::sentenceBank();
    bank::RandomEngine engine{2026};
    std::vector<history::HistoryRow> rows;
    rows.reserve(static_cast<std::size_t>(questions));
    bank::UsedTable used;
    for (int i = 0; i < questions; ++i) {
        const int position = i % 20 + 1;
        // Templates are marked afresh for each test: i = 19 gets position 20, i = 20 gets position
        // 1 and a clean table.
        if (position == 1) used.assign(bank.templates.size(), false);
        const auto before = used;
        const auto drawn = bank::GenerateQuestion(bank, used, bank::kBlankStyleInteractive, engine);
        int index = 0;
        // The first flag the draw changed gives the template's index; the loop has no other end,
        // so each draw must change one.
        while (used[static_cast<std::size_t>(index)] == before[static_cast<std::size_t>(index)])
            ++index;
        history::HistoryRow row;
        row.test = i / 20 + 1;
        row.startedUtc = 1'700'000'000 + static_cast<qint64>(row.test) * 3600;
        row.bank = QStringLiteral("built-in");
        row.scheme = 1 + row.test % 3;
        row.position = position;
        row.templateIndex = index;
        row.question = QString::fromStdString(drawn.question);
        row.answer = QString::fromStdString(drawn.answer);
        const bool wrong = engine() % 4 == 0;
        // A wrong answer is the question typed back unchanged.
        row.typed = wrong ? row.question : row.answer;
        row.outcome = wrong ? drill::Outcome::False : drill::Outcome::Correct;
        // Gives 2000 to 21999 ms.
        row.milliseconds = 2000 + static_cast<qint64>(engine() % 20000);
        rows.push_back(std::move(row));
    }
    const auto added = store.importRows(rows, history::builtInTemplate);
    if (!added || *added != questions) {
        std::fprintf(stderr, "filling the record failed: %s\n",
                     added ? "rows were missing" : added.error().message.c_str());
        std::exit(1);
    }
}

}  // namespace quorvel::bench
