#include "bank/generator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel::bank;

// One question drawn from a table with a few templates used, as in a test.
void BM_GenerateQuestion(benchmark::State& state)
{
    const auto& bank = sentenceBank();
    RandomEngine engine(1);
    UsedTable used(bank.templates.size(), false);
    std::size_t drawn = 0;
    for (auto _ : state) {
        if (drawn++ == 20) {
            state.PauseTiming();
            used.assign(used.size(), false);
            drawn = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(GenerateQuestion(bank, used, kBlankStyleInteractive, engine));
    }
}
BENCHMARK(BM_GenerateQuestion);

// A whole bank's worth of questions from a cleared table.
void BM_Generate359(benchmark::State& state)
{
    const auto& bank = sentenceBank();
    RandomEngine engine(1);
    UsedTable used(bank.templates.size(), false);
    for (auto _ : state) {
        used.assign(used.size(), false);
        for (int call = 0; call < 359; ++call) {
            benchmark::DoNotOptimize(GenerateQuestion(bank, used, kBlankStyleFile, engine));
        }
    }
    state.SetItemsProcessed(state.iterations() * 359);
}
BENCHMARK(BM_Generate359);

}  // namespace
