/*
 * Turns history rows into CSV text and back, and moves a whole record between a HistoryStore and
 * such text. Reading goes in stages: the bytes are checked as UTF-8, splitRecords cuts them into
 * records, the header is compared, readRow converts each record and checks its ranges, and each
 * row is held against the rows before it. The first fault found ends the reading. importCsv hands
 * the rows to the store only after all this has passed, so a refused file leaves the record as it
 * was.
 */
#include "history/history_csv.h"

#include "bank/bank.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

#include <limits>
#include <map>
#include <tuple>

namespace quorvel::history {
namespace {

// Must equal the number of names in kCsvHeader and the number of fields appendCsvRow writes.
constexpr int kColumns = 12;

QString tr(const char* text)
{
    return QCoreApplication::translate("history", text);
}

Failure failure(const QString& message)
{
    return Failure(message.toStdString());
}

// Quotes inside a quoted field are doubled, so the text a "b" is written as "a ""b""", which
// splitRecords turns back.
void appendField(QByteArray& out, const QByteArray& field)
{
    const bool quote =
        field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n');
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

QByteArray isoUtc(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"))
        .toLatin1();
}

// 4250 gives 4.250 and 4005 gives 4.005. Without the padding 4005 would be written as 4.5 and read
// back as 4500.
QByteArray secondsText(qint64 milliseconds)
{
    return QByteArray::number(milliseconds / 1000) + '.' +
           QByteArray::number(milliseconds % 1000).rightJustified(3, '0');
}

struct Record {
    int line = 0;
    std::vector<QByteArray> fields;
};

// Splits into records; a quoted field may hold line breaks, so each record
// carries the line it starts on.
Result<void> splitRecords(const QByteArray& bytes, std::vector<Record>& records)
{
    int line = 1;
    qsizetype at = 0;
    const qsizetype size = bytes.size();
    // A line break at the very end starts no further record, and empty input gives none. A blank
    // line in between becomes a record with one empty field, which readRow refuses for its field
    // count.
    while (at < size) {
        Record record{line, {}};
        QByteArray field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            field.clear();
            if (at < size && bytes[at] == '"') {
                ++at;
                // An unclosed quote swallows everything up to the end of the input, so the message
                // names the line where it opened, not the last one.
                const int opened = line;
                for (;;) {
                    if (at >= size)
                        return failure(tr("line %1: a quoted field is not closed").arg(opened));
                    const char c = bytes[at++];
                    if (c == '"') {
                        // Two quotes in a row stand for one quote in the text; a single one closes
                        // the field.
                        if (at < size && bytes[at] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes must be counted too, or the records after this one
                    // would name the wrong line.
                    if (c == '\n') ++line;
                    field += c;
                }
                if (at < size && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n') {
                    return failure(tr("line %1: text follows a closing quote").arg(line));
                }
            } else {
                while (at < size && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n') {
                    if (bytes[at] == '"')
                        return failure(tr("line %1: a quote inside a field").arg(line));
                    field += bytes[at++];
                }
            }
            record.fields.push_back(field);
            // The last record may end without a line break. After a comma the loop runs once more
            // even at the end of the input, so "a,b," gives three fields, the last one empty.
            if (at >= size) {
                endOfRecord = true;
            } else if (bytes[at] == ',') {
                ++at;
            } else {
                // A bare line feed ends a record as well as CRLF does, although the writer uses
                // CRLF.
                if (bytes[at] == '\r') {
                    ++at;
                    if (at >= size || bytes[at] != '\n') {
                        return failure(
                            tr("line %1: a carriage return without a line feed").arg(line));
                    }
                }
                ++at;
                ++line;
                endOfRecord = true;
            }
        }
        records.push_back(std::move(record));
    }
    return {};
}

// Both bounds are included. At most twelve digits pass the pattern, far below the limit of a
// qint64, so toLongLong cannot overflow before the range is checked. An empty text, a sign or a
// decimal point gives nothing.
std::optional<qint64> wholeNumber(const QByteArray& text, qint64 lowest, qint64 highest)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(QString::fromLatin1(text)).hasMatch()) return std::nullopt;
    const auto value = text.toLongLong();
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

Result<void> readRow(const Record& record, HistoryRow& row)
{
    const auto& f = record.fields;
    const auto fault = [&record](const QString& why) {
        return failure(tr("line %1: %2").arg(record.line).arg(why));
    };
    // Comes first because the code below indexes fields 0 to 11.
    if (static_cast<int>(f.size()) != kColumns) {
        return fault(tr("%1 fields instead of %2").arg(f.size()).arg(kColumns));
    }
    const auto test = wholeNumber(f[0], 1, std::numeric_limits<int>::max());
    if (!test) return fault(tr("the test number is not a whole number"));
    row.test = static_cast<int>(*test);
    static const QRegularExpression iso(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$"));
    // Both tests are needed: Qt::ISODate also takes other spellings, such as a time without the Z,
    // which would be read as local time, and the pattern alone would let a month 13 through.
    const auto started = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODate);
    if (!iso.match(QString::fromLatin1(f[1])).hasMatch() || !started.isValid()) {
        return fault(tr("the start is not a UTC time like 2026-12-22T16:20:05Z"));
    }
    row.startedUtc = started.toSecsSinceEpoch();
    const auto kind = kindFromName(QString::fromUtf8(f[2]));
    if (!kind) return fault(tr("the kind is neither test nor practice"));
    row.kind = *kind;
    row.bank = QString::fromUtf8(f[3]);
    if (row.bank.isEmpty()) return fault(tr("the bank is empty"));
    const auto scheme = wholeNumber(f[4], 1, 3);
    if (!scheme) return fault(tr("the scheme is not 1, 2 or 3"));
    row.scheme = static_cast<int>(*scheme);
    const auto position = wholeNumber(f[5], 1, 100000);
    if (!position) return fault(tr("the position is not a whole number from 1"));
    row.position = static_cast<int>(*position);
    const auto index = wholeNumber(f[6], 0, 1000000);
    if (!index) return fault(tr("the template is not a whole number"));
    row.templateIndex = static_cast<int>(*index);
    row.question = QString::fromUtf8(f[7]);
    row.answer = QString::fromUtf8(f[8]);
    row.typed = QString::fromUtf8(f[9]);
    const auto outcome = outcomeFromName(QString::fromUtf8(f[10]));
    if (!outcome) return fault(tr("the outcome is not correct, false or no answer"));
    row.outcome = *outcome;
    static const QRegularExpression seconds(QStringLiteral("^([0-9]{1,9})(?:\\.([0-9]{1,3}))?$"));
    const auto match = seconds.match(QString::fromLatin1(f[11]));
    if (!match.hasMatch()) return fault(tr("the seconds are not a number like 4.250"));
    // For "4.25" the whole part gives 4000 and the fraction is filled up on the right to "250", so
    // the sum is 4250. Without a fraction the capture is empty and becomes "000".
    row.milliseconds = match.captured(1).toLongLong() * 1000 +
                       match.captured(2).leftJustified(3, u'0').toLongLong();
    return {};
}

}  // namespace

QByteArray csvHeaderLine()
{
    return QByteArray(kCsvHeader) + "\r\n";
}

void appendCsvRow(QByteArray& out, const HistoryRow& row)
{
    // What is joined in without appendField is a number, a time or one of the fixed names, none of
    // which holds a comma, a quote or a line break.
    out += QByteArray::number(row.test) + ',' + isoUtc(row.startedUtc) + ',' +
           kindName(row.kind).toLatin1() + ',';
    appendField(out, row.bank.toUtf8());
    out += ',' + QByteArray::number(row.scheme) + ',' + QByteArray::number(row.position) + ',' +
           QByteArray::number(row.templateIndex) + ',';
    appendField(out, row.question.toUtf8());
    out += ',';
    appendField(out, row.answer.toUtf8());
    out += ',';
    appendField(out, row.typed.toUtf8());
    out += ',' + outcomeName(row.outcome).toLatin1() + ',' + secondsText(row.milliseconds) + "\r\n";
}

Result<std::vector<HistoryRow>> readHistoryCsv(const QByteArray& bytes)
{
    int line = 1;
    // Checked before anything is converted, because fromUtf8 in readRow would quietly put
    // replacement characters in place of bad bytes. Splitting at the line feed cuts no valid
    // character apart, since no multi-byte UTF-8 sequence contains that byte.
    for (const auto& text : bytes.split('\n')) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString decoded = utf8.decode(text);
        if (utf8.hasError()) {
            return failure(tr("line %1: the text is not UTF-8").arg(line));
        }
        ++line;
    }
    std::vector<Record> records;
    if (auto split = splitRecords(bytes, records); !split) return split.error();
    // An empty input has no record at all and is refused here as well. The names are compared
    // after unquoting, so a header with quoted names passes, but their order must match.
    if (records.empty() || records.front().fields.size() != kColumns ||
        records.front().fields != [] {
            std::vector<QByteArray> names;
            for (const auto& name : QByteArray(kCsvHeader).split(','))
                names.push_back(name);
            return names;
        }()) {
        return failure(tr("line 1: the header is not %1").arg(QLatin1String(kCsvHeader)));
    }
    // Every row of one test must agree on the test's own columns, and no
    // position may come twice.
    std::map<int, std::tuple<qint64, drill::TestKind, QString, int>> tests;
    std::map<std::pair<int, int>, int> positions;
    std::vector<HistoryRow> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        HistoryRow row;
        if (auto read = readRow(records[i], row); !read) return read.error();
        const auto identity = std::make_tuple(row.startedUtc, row.kind, row.bank, row.scheme);
        // emplace leaves an existing entry alone and returns it, so the first row of a test sets
        // the start, kind, bank and scheme that its later rows are held to. The rows of a test
        // need not stand together.
        const auto [known, added] = tests.emplace(row.test, identity);
        if (!added && known->second != identity) {
            return failure(tr("line %1: test %2 differs from its earlier rows")
                               .arg(records[i].line)
                               .arg(row.test));
        }
        // importRows skips a position that is already in the record, so without this check the
        // second of two such rows would vanish without a word.
        if (!positions.emplace(std::make_pair(row.test, row.position), records[i].line).second) {
            return failure(tr("line %1: position %2 of test %3 comes twice")
                               .arg(records[i].line)
                               .arg(row.position)
                               .arg(row.test));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::string> templateAt(const bank::Bank& bank, int index)
{
    if (index < 0 || index >= static_cast<int>(bank.templates.size())) return std::nullopt;
    return std::string(bank.templates[static_cast<std::size_t>(index)]);
}

std::optional<std::string> builtInTemplate(const QString& bank, int index)
{
    if (bank != QLatin1String(drill::kBuiltInBankName)) return std::nullopt;
    return templateAt(bank::sentenceBank(), index);
}

Result<QByteArray> exportCsv(const HistoryStore& store)
{
    QByteArray out = csvHeaderLine();
    const auto exported =
        store.exportRows([&out](const HistoryRow& row) { appendCsvRow(out, row); });
    // A failure midway drops the rows already written to out, so no partial export is returned.
    if (!exported) return exported.error();
    return out;
}

Result<int> importCsv(HistoryStore& store, const QByteArray& bytes, const TemplateResolver& resolve)
{
    const auto rows = readHistoryCsv(bytes);
    if (!rows) return rows.error();
    return store.importRows(*rows, resolve);
}

}  // namespace quorvel::history
