// Start-up cost of the real window against a bare main window with the same
// menus: each sample is a fresh process, timed from before the application
// object exists until the window has been shown and painted. The real window
// runs twice per round: with no learner's record, and with one of 100,000
// counted questions.
#include "bench/record_fixture.h"
#include "ui/tf_prepositions.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<QMainWindow> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto* bar = window->menuBar();
    auto* test = bar->addMenu(QStringLiteral("Test"));
    test->addAction(QStringLiteral("New"));
    test->addAction(QStringLiteral("Exit"));
    auto* options = bar->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("Number of questions ..."));
    auto* schemes = options->addMenu(QStringLiteral("Answer evaluation"));
    for (const char* caption : {"1  0", "1 -1", "1   0   -1"}) {
        schemes->addAction(QString::fromLatin1(caption))->setCheckable(true);
    }
    bar->addMenu(QStringLiteral("Extras"))->addAction(QStringLiteral("Create exercise file"));
    bar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    window->setWindowTitle(QStringLiteral("English Grammar"));
    window->resize(909, 255);
    return window;
}

// Quits once the first full repaint of the window has been handled.
class PaintedProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int runChild(bool real, int argc, char** argv)
{
    const auto start = Clock::now();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    std::unique_ptr<QMainWindow> window;
    if (real) {
        window = std::make_unique<TfPrepositions>();
    } else {
        window = bareWindow();
    }
    PaintedProbe probe;
    window->installEventFilter(&probe);
    window->show();
    QApplication::exec();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::printf("%lld\n", static_cast<long long>(micros));
    return 0;
}

struct Sample {
    double micros;
    long peakKiB;
};

// The child's data folder decides which record it finds.
Sample runSample(const char* self, const char* mode, const QString& dataHome = {})
{
    if (!dataHome.isEmpty()) setenv("XDG_DATA_HOME", dataHome.toLocal8Bit().constData(), 1);
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", mode);
        std::exit(1);
    }
    return {std::stod(text), usage.ru_maxrss};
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
    if (argc > 1 && std::strcmp(argv[1], "--quorvel") == 0) return runChild(true, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return runChild(false, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--fill") == 0) {
        QCoreApplication app(argc, argv);
        quorvel::bench::fillRecord(
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quorvel/history.sqlite"),
            100'000);
        return 0;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    // Two data folders beside the benchmark: one without a record, one with
    // a record of 100,000 counted questions.
    QTemporaryDir empty(QDir::currentPath() + QStringLiteral("/startup-none-XXXXXX"));
    QTemporaryDir full(QDir::currentPath() + QStringLiteral("/startup-record-XXXXXX"));
    const auto sampleWithoutRecord = [&](const char* mode) {
        // Every start finds an empty folder.
        QDir(empty.path()).removeRecursively();
        QDir().mkpath(empty.path());
        return runSample(argv[0], mode, empty.path());
    };
    std::vector<double> bareTime, realTime;
    std::vector<long> bareMemory, realMemory;
    for (int round = 0; round < rounds; ++round) {
        // Alternate so that drift on the machine hits both alike.
        const auto bare = sampleWithoutRecord("--bare");
        const auto real = sampleWithoutRecord("--quorvel");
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
        noneTime.push_back(sampleWithoutRecord("--quorvel").micros);
        recordTime.push_back(runSample(argv[0], "--quorvel", full.path()).micros);
    }
    const double timeRatio = median(realTime) / median(bareTime);
    const double memoryRatio =
        static_cast<double>(median(realMemory)) / static_cast<double>(median(bareMemory));
    std::printf("rounds %d (platform %s)\n", rounds, std::getenv("QT_QPA_PLATFORM"));
    std::printf("bare window : %8.0f us  %7ld KiB peak (medians)\n", median(bareTime),
                median(bareMemory));
    std::printf("quorvel     : %8.0f us  %7ld KiB peak (medians)\n", median(realTime),
                median(realMemory));
    std::printf("ratio       : time %.3f (target <= 1.10), memory %.3f (target <= 1.08)\n",
                timeRatio, memoryRatio);
    std::printf("no record   : %8.0f us (median)\n", median(noneTime));
    std::printf("100k record : %8.0f us (median; 100,000 counted questions)\n", median(recordTime));
    std::printf("record/none : time %.3f (target <= 1.00 within noise)\n",
                median(recordTime) / median(noneTime));
    return 0;
}
