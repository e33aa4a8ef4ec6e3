#include "bank/bank_parser.h"
#include "bank/bank_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quorvel::bank;

// A bank at the sentence limit: 10,000 sentences of one to three groups,
// drawing from 50 lists of 20 entries, with a comment now and then.
std::string largestBank()
{
    std::string text = "Quorvel sentence bank 1\ntitle: The largest bank\n";
    for (int list = 0; list < 50; ++list) {
        text.append("list place_").append(std::to_string(list)).append(":");
        for (int entry = 0; entry < 20; ++entry)
            text.append(entry ? " | " : " ").append("the old house ").append(std::to_string(entry));
        text += '\n';
    }
    for (std::size_t k = 0; k < kMaxBankSentences; ++k) {
        if (k % 100 == 0) text.append("# part ").append(std::to_string(k / 100)).append("\n");
        const auto place = std::to_string(k % 50);
        text.append("Sentence ").append(std::to_string(k)).append(" was written [in] {place_");
        text.append(place).append("}");
        if (k % 2) text.append(" [at] the end [of] the day");
        if (k % 3 == 0) text.append(", and again [by] {place_").append(place).append("}");
        text += '\n';
    }
    return text;
}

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
