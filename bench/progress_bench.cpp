// The progress window's figures over a record of 100,000 counted questions
// spread over a year (PROGRESS_BENCH_DAYS days if set): each figure for each
// period, the day's figures, and the window opened and painted over that record.
#include "bank/bank.h"
#include "bench/filled_record.h"
#include "drill/answer_options.h"
#include "history/daily_figures.h"
#include "history/progress.h"
#include "ui/record/learner_record.h"
#include "ui/record/progress_window.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace quorvel;

// In tests of ten this makes 10,000 tests, one starting about every 53 minutes over 365 days.
constexpr int kQuestions = 100'000;
constexpr int kDays = 365;

int days()
{
    // Gives 0 when the variable is unset or not a number, so these cases, like zero and negative
    // values, fall back to kDays.
    const int chosen = qEnvironmentVariableIntValue("PROGRESS_BENCH_DAYS");
    return chosen > 0 ? chosen : kDays;
}

std::int64_t nowUtc()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString recordPath()
{
    // Declared before the path, whose first use fills a file inside it; both last until the
    // program exits.
    static QTemporaryDir folder;
    static const QString path = [] {
        const auto file = folder.filePath(QStringLiteral("history.sqlite"));
        if (!benchdata::fillRecord(file, kQuestions, days(), nowUtc())) {
            std::fprintf(stderr, "could not fill the record\n");
            std::exit(1);
        }
        return file;
    }();
    return path;
}

void BM_ComputeProgress(benchmark::State& state)
{
    history::HistoryStore store(recordPath());
    if (store.open()) {
        state.SkipWithError("the record did not open");
        return;
    }
    const auto period = static_cast<history::Period>(state.range(0));
    const history::ProgressQuery query{period,
                                       nowUtc(),
                                       drill::kBuiltInBankName,
                                       static_cast<int>(bank::sentenceBank().templates.size()),
                                       drill::bankPrepositions(bank::sentenceBank()),
                                       drill::LearnerDays()};
    std::size_t tests = 0;
    for (auto _ : state) {
        const auto figures = history::computeProgress(store, query);
        if (!figures) {
            state.SkipWithError(figures.error().message.c_str());
            return;
        }
        tests = figures->tests.size();
        benchmark::DoNotOptimize(figures);
    }
    state.counters["tests"] = static_cast<double>(tests);
}
BENCHMARK(BM_ComputeProgress)
    ->ArgName("period")
    ->Arg(static_cast<int>(history::Period::LastWeek))
    ->Arg(static_cast<int>(history::Period::LastMonth))
    ->Arg(static_cast<int>(history::Period::Everything))
    ->Unit(benchmark::kMillisecond);

// The learner's day over the same record: today's count, the streak of days
// with the goal met and the fortnight's forecast, in the system's time zone.
void BM_DailyFigures(benchmark::State& state)
{
    history::HistoryStore store(recordPath());
    if (store.open()) {
        state.SkipWithError("the record did not open");
        return;
    }
    const history::DailyQuery query{nowUtc(), drill::LearnerDays(),
                                    static_cast<int>(state.range(0)), drill::kBuiltInBankName};
    history::DailyFigures daily;
    for (auto _ : state) {
        const auto figures = history::computeDailyFigures(store, query);
        if (!figures) {
            state.SkipWithError(figures.error().message.c_str());
            return;
        }
        daily = *figures;
        benchmark::DoNotOptimize(daily);
    }
    state.counters["today"] = daily.today;
    state.counters["streak"] = daily.streak;
    state.counters["due_today"] = daily.forecast[0];
}
BENCHMARK(BM_DailyFigures)->ArgName("goal")->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

// The status line's count before an answer opens the record: the file opened
// for reading, counted and closed.
void BM_TodayFromTheFile(benchmark::State& state)
{
    const auto path = recordPath();
    int today = 0;
    for (auto _ : state) {
        const auto counted = history::questionsTodayIn(path, nowUtc(), drill::LearnerDays());
        if (!counted) {
            state.SkipWithError(counted.error().message.c_str());
            return;
        }
        today = *counted;
    }
    state.counters["today"] = today;
}
BENCHMARK(BM_TodayFromTheFile)->Unit(benchmark::kMillisecond);

// From nothing to the window painted: the record opened, every figure
// computed, both charts and the four tables laid out and drawn.
void BM_OpenProgressWindow(benchmark::State& state)
{
    const auto path = recordPath();
    std::size_t tests = 0;
    for (auto _ : state) {
        // Built anew each time. The window is given the record, so it comes second and is
        // destroyed first; both destructions are timed, as timing has resumed by then.
        LearnerRecord record(nullptr, path);
        ProgressWindow window(record);
        window.show();
        // Paints at once instead of waiting for an event loop, as none runs here.
        window.repaint();
        if (!window.figures()) {
            state.SkipWithError("the window shows no figures");
            return;
        }
        tests = window.figures()->tests.size();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    state.counters["tests"] = static_cast<double>(tests);
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform when constructed. The 0 keeps a platform
    // already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Points Qt's standard folders at test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    recordPath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
