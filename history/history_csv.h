#pragma once

#include "bank/bank.h"
#include "core/result.h"
#include "history/history_store.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quorvel::history {

// The header line's columns, in order.
inline constexpr const char* kCsvHeader =
    "test,started,kind,bank,scheme,position,template,question,answer,typed,outcome,seconds";

// RFC 4180: CRLF after every record, a field quoted when it holds a comma,
// a quote or a line break.
QByteArray csvHeaderLine();
void appendCsvRow(QByteArray& out, const HistoryRow& row);

// Reads a whole export; any fault refuses the file as a whole, the failure
// "line N: why" for the first.
Result<std::vector<HistoryRow>> readHistoryCsv(const QByteArray& bytes);

// Template `index` of the bank, if it has one.
std::optional<std::string> templateAt(const bank::Bank& bank, int index);
// Resolves templates of the built-in bank, the only one known here.
std::optional<std::string> builtInTemplate(const QString& bank, int index);

// The whole record as CSV.
Result<QByteArray> exportCsv(const HistoryStore& store);
// Adds the rows of a CSV export not yet in the record and gives how many;
// refuses a malformed file as a whole, naming the line of its first fault.
Result<int> importCsv(HistoryStore& store, const QByteArray& bytes,
                      const TemplateResolver& resolve);

}  // namespace quorvel::history
