/*
 * Reads an input, writes the accepted rows out under a fresh header, reads that text again and
 * compares the two lists of rows field by field. The bytes themselves are not compared, because
 * the same rows can be spelled in more than one way: 4.25 and 4.250 seconds read alike.
 */
#include "fuzz/check.h"
#include "history/history_csv.h"

#include <QByteArray>

using namespace quorvel;

// Input: a whole CSV file. A file read without fault must write back to rows
// that read the same; a refused one names its line.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const auto bytes =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto reading = history::readHistoryCsv(bytes);
    if (!reading) {
        FUZZ_CHECK(reading.error().message.starts_with("line "));
        return 0;
    }
    QByteArray again = history::csvHeaderLine();
    for (const auto& row : *reading)
        history::appendCsvRow(again, row);
    const auto second = history::readHistoryCsv(again);
    FUZZ_CHECK(second.has_value());
    // The loop below indexes both lists with the same i, so their sizes are compared first.
    FUZZ_CHECK(second->size() == reading->size());
    for (std::size_t i = 0; i < reading->size(); ++i) {
        const auto& a = (*reading)[i];
        const auto& b = (*second)[i];
        FUZZ_CHECK(a.test == b.test && a.startedUtc == b.startedUtc && a.kind == b.kind);
        FUZZ_CHECK(a.bank == b.bank && a.scheme == b.scheme && a.position == b.position);
        FUZZ_CHECK(a.templateIndex == b.templateIndex && a.outcome == b.outcome);
        FUZZ_CHECK(a.question == b.question && a.answer == b.answer && a.typed == b.typed);
        FUZZ_CHECK(a.milliseconds == b.milliseconds);
    }
    return 0;
}
