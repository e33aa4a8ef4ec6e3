// Times the two Anki exports as a learner runs them, each as a whole process: every built-in
// sentence (`quorvel export --format anki`) and the mistakes of a record of 100,000 counted
// questions (`quorvel history --anki`), each also with every sentence read aloud (--audio,
// on every core). Prints the median and the slowest of RUNS runs and the deck's size.
//   anki_bench [RUNS]
#include "bench/filled_record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kQuestions = 100'000;
constexpr int kDays = 365;

// Milliseconds of one run, or a negative number when it failed.
double timedRun(const QStringList& arguments)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(QUORVEL_BINARY), arguments);
    const bool done = process.waitForFinished(60'000);
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "quorvel %s: %s\n", qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
        return -1;
    }
    return elapsed;
}

bool report(const char* what, const QStringList& arguments, int runs, const QString& output)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double elapsed = timedRun(arguments);
        if (elapsed < 0) return false;
        times.push_back(elapsed);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.1f ms, slowest %7.1f ms of %d runs, %lld bytes\n", what,
                times[times.size() / 2], times.back(), runs,
                static_cast<long long>(QFileInfo(output).size()));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs =
        std::max(1, QCoreApplication::arguments().value(1, QStringLiteral("9")).toInt());
    QTemporaryDir folder;
    const auto record = folder.filePath(QStringLiteral("history.sqlite"));
    if (!folder.isValid() || !quorvel::benchdata::fillRecord(record, kQuestions, kDays,
                                                             QDateTime::currentSecsSinceEpoch())) {
        std::fprintf(stderr, "could not fill the record\n");
        return 1;
    }
    const auto bankDeck = folder.filePath(QStringLiteral("bank.apkg"));
    const auto mistakesDeck = folder.filePath(QStringLiteral("mistakes.apkg"));
    const QStringList bankExport{QStringLiteral("export"),
                                 QStringLiteral("--format"),
                                 QStringLiteral("anki"),
                                 QStringLiteral("--force"),
                                 QStringLiteral("--seed"),
                                 QStringLiteral("1"),
                                 bankDeck};
    const QStringList mistakesExport{QStringLiteral("history"), QStringLiteral("--anki"),
                                     mistakesDeck, QStringLiteral("--record"), record};
    const auto withSound = [](QStringList arguments) {
        return arguments << QStringLiteral("--audio");
    };
    const bool ok =
        report("every built-in sentence (export --format anki)", bankExport, runs, bankDeck) &&
        report("mistakes of 100,000 questions (history --anki)", mistakesExport, runs,
               mistakesDeck) &&
        report("every built-in sentence, with sound (--audio)", withSound(bankExport), runs,
               bankDeck) &&
        report("those mistakes, with sound (--audio)", withSound(mistakesExport), runs,
               mistakesDeck);
    return ok ? 0 : 1;
}
