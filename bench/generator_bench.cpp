#include "bank/blank_notes.h"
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

// A test of 20 questions drawn as the drill draws it: from every sentence,
// or (argument 0 to 5) from the sentences of one topic, the others marked
// afresh as each new test marks them.
void BM_DrawTestOf20(benchmark::State& state)
{
    const auto& bank = sentenceBank();
    RandomEngine engine(1);
    const bool narrowed = state.range(0) >= 0;
    const auto topics = narrowed ? TopicSet::of({kTopics[state.range(0)]}) : TopicSet::all();
    for (auto _ : state) {
        auto used = usedOutside(bank, topics);
        for (int question = 0; question < 20; ++question) {
            const auto index = drawUnusedTemplate(bank, used, engine);
            benchmark::DoNotOptimize(fillTemplate(bank, index, kBlankStyleInteractive, engine));
        }
    }
    state.SetLabel(narrowed ? std::string(topicKey(kTopics[state.range(0)])) : "every topic");
}
BENCHMARK(BM_DrawTestOf20)->DenseRange(-1, 5);

// The sentences of one topic, listed as each narrowed test lists them.
void BM_SentencesOfTopic(benchmark::State& state)
{
    const auto& bank = sentenceBank();
    for (auto _ : state)
        benchmark::DoNotOptimize(sentencesOfTopics(bank, TopicSet::of({Topic::Place})));
}
BENCHMARK(BM_SentencesOfTopic);

}  // namespace
