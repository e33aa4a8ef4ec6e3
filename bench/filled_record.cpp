/*
 * Makes up a learner's record for the benchmarks. Each question is drawn from the built-in bank,
 * given a right, wrong or empty answer by chance, and kept as a row until all rows go to the store
 * in one import. One generator, seeded by the caller, supplies all the chance.
 */
#include "bench/filled_record.h"

#include "bank/bank.h"
#include "bank/generator.h"
#include "history/history_csv.h"
#include "history/history_store.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace quorvel::benchdata {
namespace {

constexpr int kTestLength = 10;
constexpr std::array<const char*, 8> kWrong{"at", "on", "in", "to", "for", "by", "with", "of"};

// The answer with the preposition of its first blank replaced by a wrong one.
std::string withOneWrong(const bank::Question& question, std::mt19937& engine)
{
    // Question and answer are the same up to the first blank, so its position is also where the
    // preposition starts in the answer. Without a kShortBlankText in the question, compare below
    // would throw std::out_of_range.
    const auto at = question.question.find(bank::kShortBlankText);
    auto end = question.answer.find(' ', at);
    if (end == std::string::npos) end = question.answer.size();
    std::string wrong = kWrong[engine() % kWrong.size()];
    auto typed = question.answer;
    if (at == 0) bank::capitaliseFirstLetter(wrong);
    // When the draw hits the right word, "under", which is not in kWrong, takes its place: "on"
    // drawn against "on" still ends up wrong.
    if (typed.compare(at, end - at, wrong) == 0) wrong = at == 0 ? "Under" : "under";
    typed.replace(at, end - at, wrong);
    return typed;
}

}  // namespace

bool fillRecord(const QString& path, int questions, int days, std::int64_t nowUtc, unsigned seed)
{
    const auto& bank = bank::sentenceBank();
    std::mt19937 engine(seed);
    // Rounds up: 25 questions make (25 + 9) / 10 = 3 tests, the last of five.
    const int tests = (questions + kTestLength - 1) / kTestLength;
    const std::int64_t span = static_cast<std::int64_t>(days) * 24 * 60 * 60;
    std::vector<history::HistoryRow> rows;
    rows.reserve(static_cast<std::size_t>(questions));
    for (int test = 1; test <= tests; ++test) {
        // Spaces the tests evenly: 10 tests over 10 days start 24 hours apart, the first at nowUtc
        // - span, the last a day before nowUtc.
        const auto started = nowUtc - span + span * (test - 1) / std::max(1, tests);
        bank::UsedTable used(bank.templates.size(), false);
        for (int position = 1; position <= kTestLength && static_cast<int>(rows.size()) < questions;
             ++position) {
            bank::UsedTable before = used;
            const auto question =
                bank::GenerateQuestion(bank, used, bank::kBlankStyleInteractive, engine);
            std::size_t index = 0;
            // The index is read off the table: the first entry that the draw changed. The loop has
            // no bound, so it relies on each draw changing one.
            while (used[index] == before[index])
                ++index;
            history::HistoryRow row;
            row.test = test;
            row.startedUtc = started;
            row.kind = test % 5 == 0 ? drill::TestKind::Practice : drill::TestKind::Test;
            row.bank = QString::fromLatin1(drill::kBuiltInBankName);
            row.scheme = 1 + test % 3;
            row.position = position;
            row.templateIndex = static_cast<int>(index);
            row.question = QString::fromStdString(question.question);
            row.answer = QString::fromStdString(question.answer);
            row.milliseconds = 4000 + engine() % 8000;
            const auto roll = engine() % 10;
            if (roll < 6) {
                row.typed = row.answer;
                row.outcome = drill::Outcome::Correct;
            } else if (roll < 9) {
                row.typed = QString::fromStdString(withOneWrong(question, engine));
                row.outcome = drill::Outcome::False;
            } else {
                row.typed = QStringLiteral("");
                row.outcome = drill::Outcome::NoAnswer;
            }
            rows.push_back(std::move(row));
        }
    }
    history::HistoryStore store(path);
    if (store.open()) return false;
    const auto added = store.importRows(rows, history::builtInTemplate);
    // An import of fewer rows than asked for counts as a failure too.
    return added && *added == questions;
}

}  // namespace quorvel::benchdata
