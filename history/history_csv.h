#pragma once

#include "bank/bank.h"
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

struct CsvReading {
    std::vector<HistoryRow> rows;
    std::optional<QString> error;  // "line N: why", for the first fault
};
// Reads a whole export; any fault refuses the file as a whole.
CsvReading readHistoryCsv(const QByteArray& bytes);

// Template `index` of the bank, if it has one.
std::optional<std::string> templateAt(const bank::Bank& bank, int index);
// Resolves templates of the built-in bank, the only one known here.
std::optional<std::string> builtInTemplate(const QString& bank, int index);

// The whole record as CSV.
bool exportCsv(const HistoryStore& store, QByteArray& out, QString* error);
// Adds the rows of a CSV export not yet in the record; refuses a malformed
// file as a whole, naming the line of its first fault.
bool importCsv(HistoryStore& store, const QByteArray& bytes, const TemplateResolver& resolve,
               int* added, QString* error);

}  // namespace quorvel::history
