// The learner's record on this machine's disk: committing one counted
// question, choosing a practice, the options of a question and exporting, over a record of 100,000
// counted questions. The record lives beside the benchmark, not in /tmp,
// so the figures are those of a real disk.
#include "bench/record_fixture.h"
#include "drill/answer_options.h"
#include "drill/boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using namespace quorvel;

constexpr int kRecordSize = 100'000;

// The folder is made at the first call, under the current directory, and removed with everything
// in it when the program exits.
QTemporaryDir& folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/history-bench-XXXXXX"));
    return dir;
}

// The large record, filled once.
const QString& largeRecord()
{
    // The lambda runs at the first call and not again, so the benchmarks here share one file, and
    // what one of them adds stays for the next.
    static const QString path = [] {
        const auto file = folder().filePath(QStringLiteral("large.sqlite"));
        bench::fillRecord(file, kRecordSize);
        return file;
    }();
    return path;
}

// Position 1 gives template 1 and position 359 gives template 0, so the index stays within 0 to
// 358. The sentence is the same for every position and has two wrong blanks of three, marked true
// where the typed word differs from the expected one.
drill::CountedQuestion falseAnswer(int position)
{
    drill::CountedQuestion question;
    question.position = position;
    question.templateIndex = position % 359;
    question.templateText = std::string(bank::sentenceBank().templates[question.templateIndex]);
    question.question = "I don't know ___ certain, but I think she's ___ leave ___ the moment.";
    question.answer = "I don't know for certain, but I think she's on leave at the moment.";
    question.typed = "I don't know in certain, but I think she's in leave at the moment.";
    question.outcome = drill::Outcome::False;
    question.milliseconds = 8250;
    question.countedUtc = 1'800'000'000 + position;
    question.blanks = {{"for", "in", true}, {"on", "in", true}, {"at", "at", false}};
    return question;
}

void CommitOneQuestion(benchmark::State& state)
{
    history::HistoryStore store(largeRecord());
    if (store.open()) state.SkipWithError("record did not open");
    store.testStarted({1'800'000'000, drill::TestKind::Test, 359, 1, "built-in"});
    int position = 0;
    for (auto _ : state) {
        // A test holds at most 359 questions; start the next one then.
        if (position == 359) {
            // Starting a test is kept out of the timing. The 200 iterations set below end before
            // position 359; a higher count would need the new test.
            state.PauseTiming();
            store.testStarted({1'800'000'000, drill::TestKind::Test, 359, 1, "built-in"});
            position = 0;
            state.ResumeTiming();
        }
        store.questionCounted(falseAnswer(++position));
    }
}
// The fixed count bounds how far the shared record grows: 15 repetitions of 200 questions add
// 3,000 to the 100,000 before the benchmarks registered after this one run.
BENCHMARK(CommitOneQuestion)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The store goes out of scope in each iteration, so closing the record is timed along with opening
// it.
void OpenLargeRecord(benchmark::State& state)
{
    for (auto _ : state) {
        history::HistoryStore store(largeRecord());
        if (store.open()) state.SkipWithError("record did not open");
    }
}
BENCHMARK(OpenLargeRecord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The record's tests lie months back, so every box is due, box 5 too.
void ChoosePractice(benchmark::State& state)
{
    history::HistoryStore store(largeRecord());
    if (store.open()) state.SkipWithError("record did not open");
    std::vector<drill::TemplateBox> chosen;
    for (auto _ : state) {
        // The boxes are fetched anew each time, so the figure covers both asking the store and
        // making the choice.
        const auto boxes = store.boxes("built-in");
        chosen = drill::practiceChoice(boxes, 1'800'000'000, 359, drill::LearnerDays());
        benchmark::DoNotOptimize(chosen);
    }
    state.counters["due"] = static_cast<double>(chosen.size());
    state.counters["due_box5"] = static_cast<double>(std::count_if(
        chosen.begin(), chosen.end(),
        [](const drill::TemplateBox& entry) { return entry.box == drill::kHighestBox; }));
}
BENCHMARK(ChoosePractice)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// What showing one question costs when answering by choosing: the learner's
// slips for each of its three blanks, and the options drawn from them.
void OptionsOfOneQuestion(benchmark::State& state)
{
    history::HistoryStore store(largeRecord());
    if (store.open()) state.SkipWithError("record did not open");
    const auto question = falseAnswer(1);
    const auto prepositions = drill::bankPrepositions(bank::sentenceBank());
    // Holds the store by reference and asks it at each call; the benchmark itself keeps no slips
    // from one iteration to the next.
    const drill::ConfusionSource confusions = [&store](const std::string& preposition) {
        return store.confusions("built-in", preposition);
    };
    bank::RandomEngine engine{7};
    for (auto _ : state) {
        auto options = drill::optionsForQuestion(question.question, question.answer, confusions,
                                                 prepositions, engine);
        benchmark::DoNotOptimize(options);
    }
}
BENCHMARK(OptionsOfOneQuestion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Each repetition makes a single export and holds the whole CSV in memory. The MiB counter gives
// its size: 10,485,760 bytes would show as 10.
void Export100k(benchmark::State& state)
{
    history::HistoryStore store(largeRecord());
    if (store.open()) state.SkipWithError("record did not open");
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto out = history::exportCsv(store);
        if (!out) {
            state.SkipWithError("export failed");
            return;
        }
        bytes = out->size();
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1024 * 1024);
}
BENCHMARK(Export100k)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fills the record before any timing starts. OpenLargeRecord calls largeRecord() inside its
    // timed loop, so without this line a run of that benchmark alone would count the filling.
    largeRecord();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
