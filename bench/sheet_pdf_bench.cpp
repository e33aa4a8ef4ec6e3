#include "bank/bank.h"
#include "core/file_batch.h"
#include "exercise/class_set.h"
#include "exercise/sheet_document.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

// A class set as a teacher makes one: 30 versions of 40 sentences, the keys
// included, drawn, laid out and written.
void BM_ClassSetPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("Class.pdf")).toStdString();
    bank::RandomEngine engine(1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto set = exercise::drawClassSet(bank::sentenceBank(), 40, 30, engine);
        const auto pdf = exercise::classSetPdf(set, exercise::Paper::A4, {});
        if (!quorvel::writeAllOrNone({{path, pdf.bytes}})) {
            state.SkipWithError("writing failed");
            return;
        }
        bytes = pdf.bytes.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ClassSetPdf)->Unit(benchmark::kMillisecond);

// A class of 30 on one page each, the keys compact: the teacher's everyday set.
void BM_ClassSetCompactKeyPdf(benchmark::State& state)
{
    bank::RandomEngine engine(1);
    exercise::SheetLayout layout;
    layout.key = exercise::KeyStyle::Compact;
    int pages = 0;
    for (auto _ : state) {
        const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 30, engine);
        pages = exercise::classSetPdf(set, exercise::Paper::A4, {}, layout).pages;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ClassSetCompactKeyPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// Fonts and pages need a QGuiApplication; no display is needed.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
