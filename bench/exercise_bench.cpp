/*
 * Times the drawing of a 359-entry sheet from the built-in bank, once with its files written and
 * once without, so the gap between the two figures is what turning the sheet into files and
 * writing them costs.
 */
#include "exercise/exercise_sheet.h"
#include "exercise/sheet_writer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

// A full 359-entry sheet: drawing every template, then writing both files.
void BM_BuildAndWriteFullSheet(benchmark::State& state)
{
    QTemporaryDir folder;
    const auto names = exercise::sheetNames(folder.filePath("Exercise.txt").toStdString());
    // Seeded once, outside the loop: the sequence runs on from sheet to sheet, yet starts the same
    // in each run.
    bank::RandomEngine engine(1);
    for (auto _ : state) {
        const auto sheet = exercise::buildExercise(bank::sentenceBank(), 359, engine);
        if (!quorvel::writeAllOrNone(exercise::sheetFiles(sheet, names))) {
            state.SkipWithError("writing failed");
            return;
        }
    }
}
BENCHMARK(BM_BuildAndWriteFullSheet)->Unit(benchmark::kMicrosecond);

void BM_BuildFullSheet(benchmark::State& state)
{
    bank::RandomEngine engine(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(exercise::buildExercise(bank::sentenceBank(), 359, engine));
    }
}
BENCHMARK(BM_BuildFullSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
