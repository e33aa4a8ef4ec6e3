#pragma once

#include "core/result.h"
#include "drill/boxes.h"
#include "drill/recorder.h"
#include "history/record_file.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::history {

inline constexpr int kSchemaVersion = 1;

// One counted question with its test, as exported and imported.
struct HistoryRow {
    int test = 0;  // the test's number in the record, 1 for the oldest
    qint64 startedUtc = 0;
    drill::TestKind kind = drill::TestKind::Test;
    QString bank;
    int scheme = 1;
    int position = 0;
    int templateIndex = 0;
    QString question;
    QString answer;
    QString typed;
    drill::Outcome outcome = drill::Outcome::NoAnswer;
    qint64 milliseconds = 0;
};

struct ReviewedTest {
    drill::TestKind kind = drill::TestKind::Test;
    std::vector<HistoryRow> questions;
};

// What opening the record tells the learner, if anything. It is no failure
// in the sense of Result: recording never stops the drill, so a record that
// cannot be used is told like one set aside and started afresh, and
// isOpen() says whether answers are being kept.
using RecordNotice = std::optional<QString>;

// The template text of index `index` in the bank named `bank`, if known.
using TemplateResolver = std::function<std::optional<std::string>(const QString& bank, int index)>;

// The learner's record in an SQLite file. A test's column `chosen` is 1 when
// any of its questions was answered by choosing among options, 0 when all
// were typed; its column `forgiven` is 1 when any was scored with spaces and
// capitals forgiven. Each counted question is one
// transaction; a fault never stops the drill: the store reports it once
// through the problem handler and, for a damaged file, sets it aside and
// starts afresh.
class HistoryStore : public drill::Recorder {
public:
    explicit HistoryStore(QString path);
    ~HistoryStore() override;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens or creates the record without reading through it.
    RecordNotice open();
    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }
    // For read-only figures computed beside the store, such as progress.
    const QSqlDatabase& database() const { return db_; }
    // Told once about a fault met while recording.
    void setProblemHandler(std::function<void(const QString& message)> handler);
    // Caps the file's size in pages, as a full disk would.
    void limitPages(int pages);

    void testStarted(const drill::TestStart& test) override;
    void questionCounted(const drill::CountedQuestion& question) override;

    // The test in progress when it has counted questions, else the latest.
    std::optional<ReviewedTest> testForReview() const;
    std::vector<drill::TemplateBox> boxes(const std::string& bank) const;
    // What the learner has written in the place of `preposition` in false
    // answers on the bank, in lower case, most frequent first.
    std::vector<std::string> confusions(const std::string& bank,
                                        const std::string& preposition) const;
    // Rows in test and position order.
    Result<void> exportRows(const std::function<void(const HistoryRow&)>& row) const;
    // Adds the rows not yet there and recomputes every box, all or nothing;
    // gives how many were added.
    Result<int> importRows(const std::vector<HistoryRow>& rows, const TemplateResolver& resolve);
    // Closes and deletes the file with its journal; the next open starts afresh.
    // Where the file cannot be deleted (Windows keeps a file another window
    // holds open), its record is emptied to a new record's in one transaction.
    Result<void> forget();

private:
    void close();
    // A damaged file's failure names the file and gives only what is wrong
    // with it; any other failure says it all.
    Result<void> openOnce();
    Result<void> commit(const drill::CountedQuestion& question);
    Result<void> recomputeBoxes();
    Result<void> emptyInPlace();
    std::optional<int> schemaCookie() const;
    void report(const QString& message);

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    std::optional<drill::TestStart> test_;
    qint64 testId_ = 0;
    // The schema's change counter when opened: emptying the record in place
    // makes its tables anew, so a change means the record was forgotten.
    int schemaCookie_ = 0;
    std::optional<FileIdentity> file_;  // the file the connection was opened on
    std::function<void(const QString&)> problem_;
};

QString outcomeName(drill::Outcome outcome);
std::optional<drill::Outcome> outcomeFromName(const QString& name);
QString kindName(drill::TestKind kind);
std::optional<drill::TestKind> kindFromName(const QString& name);

}  // namespace quorvel::history
