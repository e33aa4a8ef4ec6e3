/*
 * Times parseBank on texts built before the timed loops, so that no figure includes the building.
 * A large bank is read once intact and once with broken sentences, and the built-in bank is read
 * from its file form. Each iteration also pays for freeing the result it parsed.
 */
#include "bank/bank_parser.h"
#include "bank/bank_text.h"
#include "bench/largest_bank.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quorvel::bank;
using quorvel::benchdata::largestBank;

void BM_ParseLargestBank(benchmark::State& state)
{
    const auto text = largestBank();
    for (auto _ : state) {
        auto parsed = parseBank(text);
        if (!parsed.bank) state.SkipWithError("the bank was refused");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["sentences"] = kMaxBankSentences;
}
BENCHMARK(BM_ParseLargestBank)->Unit(benchmark::kMillisecond);

// The same size of file with an error in every tenth sentence: every error
// is found and reported.
void BM_CheckFaultyBank(benchmark::State& state)
{
    auto text = largestBank();
    std::size_t line = 0;
    for (std::size_t pos = text.find('\n'); pos != std::string::npos;
         pos = text.find('\n', pos + 1)) {
        // Overwriting the S in place keeps the length, so the search positions stay valid. After
        // the last newline pos + 1 equals the size, which compare accepts and finds unequal.
        if (++line % 10 == 0 && text.compare(pos + 1, 9, "Sentence ") == 0) text[pos + 1] = '[';
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(parseBank(text));
    state.counters["errors"] = static_cast<double>(parseBank(text).errors.size());
}
BENCHMARK(BM_CheckFaultyBank)->Unit(benchmark::kMillisecond);

// The built-in bank as a file, read back.
void BM_ParseBuiltInExport(benchmark::State& state)
{
    const auto text = bankFileText(sentenceBank());
    for (auto _ : state)
        benchmark::DoNotOptimize(parseBank(text));
}
BENCHMARK(BM_ParseBuiltInExport)->Unit(benchmark::kMicrosecond);

}  // namespace
