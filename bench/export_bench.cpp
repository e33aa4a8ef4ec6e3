// The export command as a teacher runs it: a whole process writing every built-in sentence,
// in each format, typed and with choices.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Starts the program anew in each iteration and waits for it to end, so process start, export and
// exit are all in the figure. The arguments are put together once, before the timing.
void BM_ExportProcess(benchmark::State& state, const char* format, bool choices)
{
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral("export"), QStringLiteral("--format"),
                          QLatin1String(format),    QStringLiteral("--count"),
                          QStringLiteral("359"),    QStringLiteral("--seed"),
                          QStringLiteral("1"),      QStringLiteral("--force")};
    if (choices) arguments << QStringLiteral("--choices");
    arguments << folder.filePath(QStringLiteral("quiz"));
    auto environment = QProcessEnvironment::systemEnvironment();
    // Points the child's configuration at the temporary folder, so that the settings of whoever
    // runs the benchmark do not change the figures.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUORVEL_BINARY), arguments);
        // The wait fails after 60,000 ms and also when the program could not be started; either
        // way, or on a non-zero exit code, the benchmark is marked as failed.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the export failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_ExportProcess, moodle, "moodle", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportProcess, moodle_choices, "moodle", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportProcess, qti, "qti", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportProcess, qti_choices, "qti", true)->Unit(benchmark::kMillisecond);

}  // namespace
