// Start-up cost of the program's window against a bare Qt window with the
// same menus (bare_window, which links Qt Widgets only), side by side in one
// run. Each sample is a fresh process of the real program, timed from before
// it is spawned until a preloaded probe (paint_probe) reports that its first
// repaint has been handled; its peak memory is the process's own. The
// program then runs twice a round more: with no learner's record, and with
// one of 100,000 counted questions.
#include "bench/record_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double micros;
    long peakKiB;
};

// The program runs with the probe preloaded, on data and configuration
// folders of its own, so that neither the user's record nor their settings
// (language, answering by choosing) play a part.
Sample runSample(const char* program, const QString& dataHome, const QString& configHome)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.starts_with("LD_PRELOAD=") || text.starts_with("XDG_DATA_HOME=") ||
            text.starts_with("XDG_CONFIG_HOME="))
            continue;
        variables.push_back(text);
    }
    variables.push_back(std::string("LD_PRELOAD=") + QUORVEL_PAINT_PROBE);
    variables.push_back("XDG_DATA_HOME=" + dataHome.toStdString());
    variables.push_back("XDG_CONFIG_HOME=" + configHome.toStdString());
    std::vector<char*> environment;
    for (auto& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* args[] = {const_cast<char*>(program), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, args, environment.data()) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    auto painted = Clock::time_point{};
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, n);
        if (painted == Clock::time_point{} && text.find("painted\n") != std::string::npos)
            painted = Clock::now();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == Clock::time_point{}) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(painted - start).count();
    return {static_cast<double>(micros), usage.ru_maxrss};
}

// The record is filled by a process of its own, so that its memory is no
// sample's: a child's peak counts the memory its parent ever held.
void fillInChild(const char* self, const QString& dataHome)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_DATA_HOME", dataHome.toLocal8Bit().constData(), 1);
        execl(self, self, "--fill", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "filling the record failed\n");
        std::exit(1);
    }
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--fill") == 0) {
        QCoreApplication app(argc, argv);
        quorvel::bench::fillRecord(
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quorvel/history.sqlite"),
            100'000);
        return 0;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    // Another build of the program may stand in, to compare two versions.
    const char* program = argc > 2 ? argv[2] : QUORVEL_PROGRAM;
    // Folders beside the benchmark: settings, and data without a record and
    // with a record of 100,000 counted questions.
    QTemporaryDir config(QDir::currentPath() + QStringLiteral("/startup-config-XXXXXX"));
    QTemporaryDir empty(QDir::currentPath() + QStringLiteral("/startup-none-XXXXXX"));
    QTemporaryDir full(QDir::currentPath() + QStringLiteral("/startup-record-XXXXXX"));
    const auto sampleWithoutRecord = [&](const char* program) {
        // Every start finds an empty folder.
        QDir(empty.path()).removeRecursively();
        QDir().mkpath(empty.path());
        return runSample(program, empty.path(), config.path());
    };
    std::vector<double> bareTime, realTime;
    std::vector<long> bareMemory, realMemory;
    for (int round = 0; round < rounds; ++round) {
        // Alternate so that drift on the machine hits both alike.
        const auto bare = sampleWithoutRecord(QUORVEL_BARE_WINDOW);
        const auto real = sampleWithoutRecord(program);
        bareTime.push_back(bare.micros);
        realTime.push_back(real.micros);
        bareMemory.push_back(bare.peakKiB);
        realMemory.push_back(real.peakKiB);
    }
    // Side by side with a large record. Filling it raises the peak memory
    // this platform reports for every later child, so these rounds come
    // last and report time only.
    fillInChild(argv[0], full.path());
    std::vector<double> noneTime, recordTime;
    for (int round = 0; round < rounds; ++round) {
        noneTime.push_back(sampleWithoutRecord(program).micros);
        recordTime.push_back(runSample(program, full.path(), config.path()).micros);
    }
    const double timeRatio = median(realTime) / median(bareTime);
    const double memoryRatio =
        static_cast<double>(median(realMemory)) / static_cast<double>(median(bareMemory));
    std::printf("rounds %d (platform %s), %s\n", rounds, std::getenv("QT_QPA_PLATFORM"), program);
    std::printf("bare window : %8.0f us  %7ld KiB peak (medians)\n", median(bareTime),
                median(bareMemory));
    std::printf("quorvel     : %8.0f us  %7ld KiB peak (medians)\n", median(realTime),
                median(realMemory));
    std::printf("ratio       : time %.3f (target <= 1.05), memory %.3f (target <= 1.08)\n",
                timeRatio, memoryRatio);
    std::printf("no record   : %8.0f us (median)\n", median(noneTime));
    std::printf("100k record : %8.0f us (median; 100,000 counted questions)\n", median(recordTime));
    std::printf("record/none : time %.3f (target <= 1.00 within noise)\n",
                median(recordTime) / median(noneTime));
    return 0;
}
