/*
 * Reads arbitrary bytes as a history CSV, writes the accepted rows out again and reads that text
 * back. The comparison is between rows, not bytes, since the input may use other quoting or line
 * endings than the writer does.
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
    if (reading.error) {
        FUZZ_CHECK(reading.error->startsWith(QStringLiteral("line ")));
        // Rows read before the fault must be gone too, so that a refused file is never taken in
        // part.
        FUZZ_CHECK(reading.rows.empty());
        return 0;
    }
    // The header comes first because the reader refuses text without it, even when there are no
    // rows.
    QByteArray again = history::csvHeaderLine();
    for (const auto& row : reading.rows)
        history::appendCsvRow(again, row);
    const auto second = history::readHistoryCsv(again);
    FUZZ_CHECK(!second.error);
    // Equal sizes are checked first, as the loop indexes both lists with one counter.
    FUZZ_CHECK(second.rows.size() == reading.rows.size());
    for (std::size_t i = 0; i < reading.rows.size(); ++i) {
        const auto& a = reading.rows[i];
        const auto& b = second.rows[i];
        FUZZ_CHECK(a.test == b.test && a.startedUtc == b.startedUtc && a.kind == b.kind);
        FUZZ_CHECK(a.bank == b.bank && a.scheme == b.scheme && a.position == b.position);
        FUZZ_CHECK(a.templateIndex == b.templateIndex && a.outcome == b.outcome);
        FUZZ_CHECK(a.question == b.question && a.answer == b.answer && a.typed == b.typed);
        FUZZ_CHECK(a.milliseconds == b.milliseconds);
    }
    return 0;
}
