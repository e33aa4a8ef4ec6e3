/*
 * Keeps the learner's answers in an SQLite file and reads them back for review, boxes, confusions
 * and export. open() makes or updates the schema and replaces a damaged file; testStarted() then
 * only remembers the test, and questionCounted() writes each answer in a transaction of its own
 * through commit(). Several windows may share the file, so the store notes the file's identity and
 * SQLite's schema version at opening and compares them later to notice that the record was
 * replaced or emptied. Import adds rows in one transaction, and forget() deletes the file or
 * empties it in place.
 */
#include "history/history_store.h"

#include "bank/generator.h"
#include "drill/correction.h"
#include "history/record_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <map>
#include <utility>

namespace quorvel::history {
namespace {

// SQLite's primary result codes that say the file itself is bad.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Added to records made before; older programs leave it at its default.
const char* const kForgivenColumn =
    "ALTER TABLE test ADD COLUMN forgiven INTEGER NOT NULL DEFAULT 0 CHECK(forgiven IN (0, 1))";

// The day's figures count questions by the day they were counted on; added
// to records made before too.
const char* const kCountedIndex =
    "CREATE INDEX IF NOT EXISTS question_counted ON question(counted)";

// The first try of a sentence answered twice; NULL for one answered once.
const char* const kFirstTypedColumn = "ALTER TABLE question ADD COLUMN first_typed TEXT";

// Whether a rule's hint was shown for the question; 0 in records made before.
const char* const kHintedColumn =
    "ALTER TABLE question ADD COLUMN hinted INTEGER NOT NULL DEFAULT 0 CHECK(hinted IN (0, 1))";

// The columns added since the first schema, which an older record gains on opening.
const struct {
    // openOnce() looks for the column name in the table and runs the statement only where it is
    // missing, because SQLite's ADD COLUMN fails on a column that already exists.
    const char* table;
    const char* name;
    const char* statement;
} kAddedColumns[] = {{"test", "forgiven", kForgivenColumn},
                     {"question", "first_typed", kFirstTypedColumn},
                     {"question", "hinted", kHintedColumn}};

// Serves importRows(), which finds a test by these four columns. Dropping a table drops its
// indexes too, so the rebuild for the listening kind runs this statement again, after the drop has
// freed the index's name.
const char* const kTestIdentityIndex =
    "CREATE INDEX test_identity ON test(started, kind, bank, scheme)";

// Records made before listening tests allow only tests and practices; SQLite
// changes no CHECK in place, so the test table is copied into a new one. The
// foreign keys are off meanwhile, or dropping the old table would delete
// every question with it.
const char* const kListeningKindTest =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'test'"
    " AND sql LIKE '%''listening''%'";
// The order counts: the new table is filled before the old one is dropped, and takes the name test
// only once that is free. The ids are copied as they are, so the questions still point to their
// tests. The copy reads forgiven, so that column must have been added to the old table before.
const char* const kListeningKind[] = {
    "CREATE TABLE test_listening(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('test','practice','listening')), length INTEGER NOT NULL,"
    " scheme INTEGER NOT NULL CHECK(scheme BETWEEN 1 AND 3), bank TEXT NOT NULL,"
    " chosen INTEGER NOT NULL DEFAULT 0 CHECK(chosen IN (0, 1)),"
    " forgiven INTEGER NOT NULL DEFAULT 0 CHECK(forgiven IN (0, 1)))",
    "INSERT INTO test_listening(id, started, kind, length, scheme, bank, chosen, forgiven)"
    " SELECT id, started, kind, length, scheme, bank, chosen, forgiven FROM test",
    "DROP TABLE test",
    "ALTER TABLE test_listening RENAME TO test",
    kTestIdentityIndex,
};

// Run from top to bottom inside one transaction, for a new record and again by emptyInPlace().
// Later columns come through the same ALTER statements that an older record gets, so both end up
// with the same columns. UNIQUE(test_id, position) and UNIQUE(bank, text) are what the ON CONFLICT
// clauses further down rely on. The trigger makes a test's tally row with its first question and
// adds to it after that: one correct, one false and one unanswered question give 3, 1 and 1.
const char* const kSchema[] = {
    "CREATE TABLE test(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('test','practice','listening')), length INTEGER NOT NULL,"
    " scheme INTEGER NOT NULL CHECK(scheme BETWEEN 1 AND 3), bank TEXT NOT NULL,"
    " chosen INTEGER NOT NULL DEFAULT 0 CHECK(chosen IN (0, 1)))",
    kForgivenColumn,
    kTestIdentityIndex,
    "CREATE TABLE sentence(id INTEGER PRIMARY KEY, bank TEXT NOT NULL, text TEXT NOT NULL,"
    " box INTEGER CHECK(box BETWEEN 1 AND 5), last_counted INTEGER, UNIQUE(bank, text))",
    "CREATE TABLE question(id INTEGER PRIMARY KEY,"
    " test_id INTEGER NOT NULL REFERENCES test(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, sentence_id INTEGER NOT NULL REFERENCES sentence(id),"
    " template INTEGER NOT NULL, question TEXT NOT NULL, answer TEXT NOT NULL,"
    " typed TEXT NOT NULL, outcome TEXT NOT NULL CHECK(outcome IN ('correct','false','no answer')),"
    " milliseconds INTEGER NOT NULL, counted INTEGER NOT NULL, UNIQUE(test_id, position))",
    kFirstTypedColumn,
    kHintedColumn,
    "CREATE TABLE blank(question_id INTEGER NOT NULL REFERENCES question(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, expected TEXT NOT NULL, typed TEXT NOT NULL,"
    " wrong INTEGER NOT NULL, PRIMARY KEY(question_id, position))",
    // The progress figures count by test and by template without reading rows;
    // each test's outcomes are tallied as its questions arrive.
    "CREATE TABLE IF NOT EXISTS test_tally(test_id INTEGER PRIMARY KEY"
    " REFERENCES test(id) ON DELETE CASCADE, questions INTEGER NOT NULL,"
    " correct INTEGER NOT NULL, wrong INTEGER NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS question_tally AFTER INSERT ON question BEGIN"
    " INSERT INTO test_tally VALUES(new.test_id, 1, new.outcome = 'correct',"
    " new.outcome = 'false') ON CONFLICT(test_id) DO UPDATE SET questions = questions + 1,"
    " correct = correct + excluded.correct, wrong = wrong + excluded.wrong; END",
    "CREATE INDEX IF NOT EXISTS question_test ON question(test_id, outcome, sentence_id)",
    "CREATE INDEX IF NOT EXISTS question_sentence ON question(sentence_id, outcome, test_id)",
    "CREATE INDEX IF NOT EXISTS blank_pair ON blank(expected, typed, wrong, question_id)",
    // The learner's slips are looked up by the preposition expected.
    "CREATE INDEX IF NOT EXISTS blank_expected ON blank(lower(expected))",
    kCountedIndex,
};

// SQLite's extended codes keep the primary one in their low byte: 267 & 0xff is 11, a corrupt
// file. An error without a numeric code gives 0, which isDamage() does not take for damage.
int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

Failure failure(const QString& message, int code = 0)
{
    Failure result(message.toStdString());
    result.code = code;
    return result;
}

QString reasonOf(const Failure& failure)
{
    return QString::fromStdString(failure.message);
}

// openOnce() names the file in its failure when the file itself is bad.
bool damagedFile(const Failure& failure)
{
    return !failure.path.empty();
}

QString notOpen()
{
    return QCoreApplication::translate("history", "the record is not open");
}

// These codes decide whether a file is renamed aside. A full disk, a lock or a missing permission
// gives another code and leaves the record where it is.
bool isDamage(int code)
{
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Runs a prepared or plain statement; a failure carries SQLite's primary code.
Result<void> run(QSqlQuery& query, const QString& text = {})
{
    // An empty text means that the caller has prepared the query and bound its values already.
    if (text.isEmpty() ? query.exec() : query.exec(text)) return {};
    return failure(query.lastError().databaseText(), primaryCode(query.lastError()));
}

// As run(), for a statement that must give a row: none is a failure without
// a reason.
Result<void> runForRow(QSqlQuery& query, const QString& text = {})
{
    // On success the query stands on its first row, so callers read value() without calling next()
    // themselves.
    if (auto ran = run(query, text); !ran) return ran;
    if (!query.next()) return failure(QString());
    return {};
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

std::vector<drill::BlankRecord> blanksOf(const HistoryRow& row)
{
    // Imported rows bring no details of their blanks, so these are worked out again from the three
    // texts, and for false answers alone.
    if (row.outcome != drill::Outcome::False) return {};
    return drill::blankRecords(
        drill::checkBlanks(utf8(row.question), utf8(row.answer), utf8(row.typed)));
}

QString freshRecordNote(const QString& native, const QString& reason, const QString& aside)
{
    return QCoreApplication::translate("history",
                                       "The record %1 could not be read (%2). It has been "
                                       "renamed to %3, and a fresh record has been started.")
        .arg(native, reason, QDir::toNativeSeparators(aside));
}

// Shared by commit() and importRows(), so that both write a question in the same way. The first
// try and the hint are not part of it: commit() sets them by updates of its own, and imported
// questions keep the defaults. countedUtc is in seconds, unlike milliseconds.
struct StoredQuestion {
    qint64 testId;
    qint64 sentenceId;
    int position;
    int templateIndex;
    QString question;
    QString answer;
    QString typed;
    drill::Outcome outcome;
    qint64 milliseconds;
    qint64 countedUtc;
};

// A question already in the record (the same test and position) is kept as it is.
void bindQuestion(QSqlQuery& query, const StoredQuestion& stored)
{
    // This only prepares and binds; the caller runs the query and can tell by the affected rows
    // whether the question was new. The values must follow the order of the columns in the
    // statement, where position comes before sentence_id, unlike in the struct.
    query.prepare(QStringLiteral(
        "INSERT INTO question(test_id, position, sentence_id, template, question, answer, typed,"
        " outcome, milliseconds, counted) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(test_id, position) DO NOTHING"));
    query.addBindValue(stored.testId);
    query.addBindValue(stored.position);
    query.addBindValue(stored.sentenceId);
    query.addBindValue(stored.templateIndex);
    // An empty text must stay text, not become NULL.
    for (const auto* text : {&stored.question, &stored.answer, &stored.typed})
        query.addBindValue(text->isNull() ? QStringLiteral("") : *text);
    query.addBindValue(outcomeName(stored.outcome));
    query.addBindValue(stored.milliseconds);
    query.addBindValue(stored.countedUtc);
}

Result<void> insertBlanks(QSqlDatabase& db, qint64 questionId,
                          const std::vector<drill::BlankRecord>& blanks)
{
    // Runs inside the caller's transaction and leaves the rollback to it. The statement is
    // prepared once and bound again for each blank, with positions counted from 1.
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO blank(question_id, position, expected, typed, wrong)"
                       " VALUES(?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < blanks.size(); ++i) {
        insert.addBindValue(questionId);
        insert.addBindValue(static_cast<int>(i + 1));
        insert.addBindValue(QString::fromStdString(blanks[i].expected));
        insert.addBindValue(QString::fromStdString(blanks[i].typed));
        insert.addBindValue(blanks[i].wrong ? 1 : 0);
        if (auto ran = run(insert); !ran) return ran;
    }
    return {};
}

}  // namespace

// These names are stored in the record, where the CHECK on question.outcome allows just these
// three, and they are written to the CSV. A changed name would be refused on writing, and the old
// one would no longer be recognised on reading.
QString outcomeName(drill::Outcome outcome)
{
    switch (outcome) {
        case drill::Outcome::Correct:
            return QStringLiteral("correct");
        case drill::Outcome::False:
            return QStringLiteral("false");
        case drill::Outcome::NoAnswer:
            break;
    }
    return QStringLiteral("no answer");
}

std::optional<drill::Outcome> outcomeFromName(const QString& name)
{
    // Tries each outcome through outcomeName(), so the two directions cannot drift apart.
    for (const auto outcome :
         {drill::Outcome::Correct, drill::Outcome::False, drill::Outcome::NoAnswer}) {
        if (name == outcomeName(outcome)) return outcome;
    }
    return std::nullopt;
}

// The CHECK on test.kind allows just these names, so a new kind needs the table rebuilt in older
// records, as kListeningKind does for listening.
QString kindName(drill::TestKind kind)
{
    switch (kind) {
        case drill::TestKind::Practice:
            return QStringLiteral("practice");
        case drill::TestKind::Listening:
            return QStringLiteral("listening");
        case drill::TestKind::Test:
            break;
    }
    return QStringLiteral("test");
}

std::optional<drill::TestKind> kindFromName(const QString& name)
{
    if (name == QLatin1String("test")) return drill::TestKind::Test;
    if (name == QLatin1String("practice")) return drill::TestKind::Practice;
    if (name == QLatin1String("listening")) return drill::TestKind::Listening;
    return std::nullopt;
}

HistoryStore::HistoryStore(QString path) : path_(std::move(path))
{
    // Qt finds connections by name across the whole process, so each store takes the next number.
    // The counter is atomic so that stores made on different threads do not get the same one.
    static std::atomic<int> stores{0};
    connection_ = QStringLiteral("quorvel-history-%1").arg(++stores);
}

HistoryStore::~HistoryStore()
{
    close();
}

void HistoryStore::setProblemHandler(std::function<void(const QString&)> handler)
{
    problem_ = std::move(handler);
}

void HistoryStore::limitPages(int pages)
{
    // Does nothing on a closed store. The limit belongs to the connection and is not kept in the
    // file, so the next open() starts without it. Once it is reached, SQLite fails writes that
    // need more pages as if the disk were full.
    if (!open_) return;
    QSqlQuery query(db_);
    query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
}

void HistoryStore::close()
{
    open_ = false;
    // Asks db_ rather than open_, because a failed openOnce() leaves a connection behind although
    // the store never counted as open. db_ has to let go of the connection before
    // removeDatabase(), or Qt warns that it is still in use. A second call finds nothing to do.
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Gives nothing when the record opened without news. A text can mean either that a fresh record
// replaced a bad one or that opening failed; open_ tells the two apart.
RecordNotice HistoryStore::open()
{
    close();
    const auto native = QDir::toNativeSeparators(path_);
    QString damageNote;
    // Damage found beforehand is dealt with before SQLite opens the file. If the file cannot be
    // renamed, opening stops here and the file stays under its name.
    if (const auto damage = damageOf(path_)) {
        const auto aside = setAside(path_);
        if (!aside) {
            return QCoreApplication::translate(
                       "history",
                       "The record %1 cannot be read (%2) and cannot be renamed aside. "
                       "Your answers are not being kept.")
                .arg(native, *damage);
        }
        damageNote = freshRecordNote(native, *damage, *aside);
    }
    auto opened = openOnce();
    // Some damage shows only once SQLite reads the file. The connection is closed before the
    // rename, and a fresh file is tried once; if that fails too, the failure is told instead of
    // trying again.
    if (!opened && damagedFile(opened.error())) {
        close();
        const auto aside = setAside(path_);
        if (!aside) return reasonOf(opened.error());
        damageNote = freshRecordNote(native, reasonOf(opened.error()), *aside);
        opened = openOnce();
    }
    if (!opened) {
        close();
        if (damagedFile(opened.error()))
            return QCoreApplication::translate(
                       "history",
                       "The record %1 cannot be read (%2). Your answers are not being kept.")
                .arg(native, reasonOf(opened.error()));
        return reasonOf(opened.error());
    }
    open_ = true;
    // The old row id means nothing in a file just opened, so a test under way gets a new row with
    // its next answer. The schema version and the file's identity are noted for the later
    // comparisons in commit() and questionCounted().
    testId_ = 0;
    schemaCookie_ = schemaCookie().value_or(0);
    file_ = fileIdentity(path_);
    if (!damageNote.isEmpty()) return damageNote;
    return std::nullopt;
}

// Opens the file and brings its schema up.
Result<void> HistoryStore::openOnce()
{
    const auto native = QDir::toNativeSeparators(path_);
    const auto notKept = [&native](const QString& reason) {
        return failure(
            QCoreApplication::translate(
                "history", "Your answers are not being kept: the record %1 cannot be written (%2).")
                .arg(native, reason));
    };
    // The path in the failure is the mark damagedFile() looks for; notKept() leaves it out, so
    // open() renames nothing then.
    const auto damage = [this](const std::string& reason, int code) {
        Failure failure(reason, path_.toStdString());
        failure.code = code;
        return failure;
    };
    // A bad file is damage; anything else means the record cannot be written.
    const auto told = [&](const Failure& fault) {
        return isDamage(fault.code) ? damage(fault.message, fault.code) : notKept(reasonOf(fault));
    };
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return notKept(QCoreApplication::translate("history", "the folder %1 cannot be created")
                           .arg(QDir::toNativeSeparators(folder)));
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path_);
    // Another window may be writing; wait for it instead of failing.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db_.open()) return notKept(db_.lastError().databaseText());

    QSqlQuery query(db_);
    if (auto ran = runForRow(query, QStringLiteral("PRAGMA user_version")); !ran)
        return told(ran.error());
    const int version = query.value(0).toInt();
    // This failure carries no path, so open() does not take the file for damaged and rename it.
    // The check comes before the journal mode or the schema is touched.
    if (version > kSchemaVersion) {
        return failure(
            QCoreApplication::translate(
                "history",
                "The record %1 was written by a newer version of Quorvel. It is left as it is, "
                "and your answers are not being kept.")
                .arg(native));
    }
    // SQLite gives version 0 for a new, empty file and for a database that never set one, so the
    // number of schema entries tells them apart. Code 0 goes with the damage because SQLite itself
    // reports no error here.
    if (version == 0) {
        // A database of something else is no record to add to.
        if (auto ran = runForRow(query, QStringLiteral("SELECT count(*) FROM sqlite_master"));
            !ran) {
            return told(ran.error());
        }
        if (query.value(0).toInt() != 0)
            return damage(utf8(QCoreApplication::translate("history", "it holds other data")), 0);
    }
    // WAL: a killed process loses at most the open transaction, and a
    // power cut leaves the file whole.
    const QString setup[] = {QStringLiteral("PRAGMA journal_mode = WAL"),
                             QStringLiteral("PRAGMA synchronous = NORMAL"),
                             QStringLiteral("PRAGMA foreign_keys = ON")};
    // synchronous and foreign_keys belong to the connection, not to the file, so they are set at
    // each opening. Without foreign_keys, deleting a test would not take its questions and blanks
    // with it.
    for (const auto& statement : setup) {
        if (auto ran = run(query, statement); !ran) return told(ran.error());
    }
    // Also used before a transaction has begun; the ROLLBACK then fails, and its result is
    // ignored.
    const auto fail = [&](const Failure& fault) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        return told(fault);
    };
    const auto hasColumn = [&](const auto& column) -> Result<bool> {
        if (auto ran = runForRow(
                query,
                QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                    .arg(QLatin1String(column.table), QLatin1String(column.name)));
            !ran) {
            return ran.error();
        }
        return query.value(0).toInt() != 0;
    };
    const QString countedIndexCount = QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'question_counted'");
    // A record with the current version number can still lack the later columns, the index on
    // counted or the listening kind, so each is looked for. A complete record returns here without
    // waiting for the write lock.
    if (version == kSchemaVersion) {
        bool complete = true;
        for (const auto& column : kAddedColumns) {
            const auto has = hasColumn(column);
            if (!has) return fail(has.error());
            complete = complete && *has;
        }
        if (auto ran = runForRow(query, countedIndexCount); !ran) return fail(ran.error());
        complete = complete && query.value(0).toInt() != 0;
        if (auto ran = runForRow(query, QString::fromLatin1(kListeningKindTest)); !ran)
            return fail(ran.error());
        if (complete && query.value(0).toInt() != 0) return {};
    }
    // SQLite ignores a change of foreign_keys inside a transaction, so it is switched off before
    // BEGIN and on again after COMMIT.
    if (auto ran = run(query, QStringLiteral("PRAGMA foreign_keys = OFF")); !ran)
        return told(ran.error());
    // IMMEDIATE takes the write lock at once, so what is read from here on cannot be changed by
    // another window before the commit.
    if (auto ran = run(query, QStringLiteral("BEGIN IMMEDIATE")); !ran) return fail(ran.error());
    // Another window may have made the schema while this one waited.
    if (auto ran = runForRow(query, QStringLiteral("PRAGMA user_version")); !ran)
        return fail(ran.error());
    if (query.value(0).toInt() == 0) {
        for (const auto* statement : kSchema) {
            if (auto ran = run(query, QString::fromLatin1(statement)); !ran)
                return fail(ran.error());
        }
        // The version is part of the same transaction as the tables, so another window sees either
        // an empty file or the finished schema, not something between.
        if (auto ran = run(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            !ran) {
            return fail(ran.error());
        }
    } else {
        // Another window may have added a column while this one waited.
        for (const auto& column : kAddedColumns) {
            const auto has = hasColumn(column);
            if (!has) return fail(has.error());
            if (*has) continue;
            if (auto ran = run(query, QString::fromLatin1(column.statement)); !ran)
                return fail(ran.error());
        }
        if (auto ran = run(query, QString::fromLatin1(kCountedIndex)); !ran)
            return fail(ran.error());
        // Must follow the loop above, because the rebuild copies the forgiven column out of the
        // old table.
        if (auto ran = runForRow(query, QString::fromLatin1(kListeningKindTest)); !ran)
            return fail(ran.error());
        if (query.value(0).toInt() == 0) {
            for (const auto* statement : kListeningKind) {
                if (auto ran = run(query, QString::fromLatin1(statement)); !ran)
                    return fail(ran.error());
            }
        }
    }
    if (auto ran = run(query, QStringLiteral("COMMIT")); !ran) return fail(ran.error());
    if (auto ran = run(query, QStringLiteral("PRAGMA foreign_keys = ON")); !ran)
        return told(ran.error());
    return {};
}

void HistoryStore::report(const QString& message)
{
    // Without a handler the message is dropped.
    if (problem_) problem_(message);
}

void HistoryStore::testStarted(const drill::TestStart& test)
{
    // Nothing is written yet, so a test left before its first counted question leaves no row
    // behind.
    test_ = test;
    testId_ = 0;  // the test's row is written with its first counted question
}

// An answer can take several ways: into the file as it is, into a new file when the old one was
// replaced, or into a fresh file once a damaged one has been set aside. When none works, the store
// stays closed and the first line turns later answers away, so the learner is told once and not at
// each question.
void HistoryStore::questionCounted(const drill::CountedQuestion& question)
{
    if (!open_ || !test_) return;
    // Another window may have forgotten the record or set it aside, and may
    // have started a new one under its name; writing on into the old file
    // would lose every answer.
    const auto reopen = [this] {
        if (const auto problem = open()) report(*problem);
        // open() can return a note and still have opened the record, so open_ decides whether to
        // go on.
        return open_;
    };
    if (fileIdentity(path_) != file_ && !reopen()) return;
    auto written = commit(question);
    if (written) {
        // Forgotten while this answer was written: it goes into the new record.
        if (fileIdentity(path_) == file_ || !reopen()) return;
        // open() has set testId_ to 0, so this second try writes the test's row into the new file
        // before the question.
        written = commit(question);
        if (written) return;
    }
    const auto native = QDir::toNativeSeparators(path_);
    QString reason = reasonOf(written.error());
    // A full disk or a lock held too long says nothing against the file, so it keeps its name and
    // its answers, and only the writing stops.
    if (!isDamage(written.error().code)) {
        close();
        report(QCoreApplication::translate(
                   "history",
                   "Your answers are no longer being kept: the record %1 cannot be written (%2).")
                   .arg(native, reason));
        return;
    }
    close();
    const auto aside = setAside(path_);
    const auto reopened = aside ? open()
                                : std::optional<QString>(QCoreApplication::translate(
                                      "history", "it cannot be renamed"));
    // reopened is empty when all went well and holds a text otherwise, so the good case is its
    // absence. The message at the end gives that text, the failed rename or opening, and falls
    // back on the reason of the last write that failed.
    if (aside && !reopened) {
        // The fresh record is told with what was wrong with the old one.
        const auto again = commit(question);
        if (again) {
            report(freshRecordNote(native, reason, *aside));
            return;
        }
        reason = reasonOf(again.error());
    }
    close();
    report(
        QCoreApplication::translate(
            "history", "Your answers are no longer being kept: the record %1 cannot be read (%2).")
            .arg(native, reopened.value_or(reason)));
}

// Writes the test's row if it has none yet, moves the sentence to its next box, then adds the
// question and its blanks, all or nothing. It needs an open store and a started test, which
// questionCounted() makes sure of.
Result<void> HistoryStore::commit(const drill::CountedQuestion& question)
{
    QSqlQuery query(db_);
    // The write lock comes first because the box is read before it is written. A transaction that
    // starts by reading fails on its first write if another window has committed in between.
    if (auto begun = run(query, QStringLiteral("BEGIN IMMEDIATE")); !begun) return begun;
    // Forgotten by another window that could not delete the file: the test's
    // row is gone, and its id may already belong to another test.
    if (const auto cookie = schemaCookie(); cookie && *cookie != schemaCookie_) {
        // Emptying a record drops and makes tables, which raises SQLite's schema version. It is
        // read inside the transaction, so it cannot change again before the commit. With testId_
        // at 0 the test gets a new row below.
        schemaCookie_ = *cookie;
        testId_ = 0;
    }
    // A rollback also takes away a test row inserted in this try, so the id must go back with it.
    // Otherwise the next answer would name a test that is not in the record.
    const qint64 testBefore = testId_;
    const auto fail = [&](Result<void> failed) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        testId_ = testBefore;
        return failed;
    };
    if (testId_ == 0) {
        query.prepare(QStringLiteral(
            "INSERT INTO test(started, kind, length, scheme, bank) VALUES(?, ?, ?, ?, ?)"));
        query.addBindValue(static_cast<qint64>(test_->startedUtc));
        query.addBindValue(kindName(test_->kind));
        query.addBindValue(test_->length);
        query.addBindValue(test_->scheme);
        query.addBindValue(QString::fromStdString(test_->bank));
        if (auto ran = run(query); !ran) return fail(ran);
        testId_ = query.lastInsertId().toLongLong();
    }
    // This mark and the next one belong to the whole test: one such question sets them, and later
    // questions without it do not clear them. The condition on the old value spares rewriting the
    // row each time.
    if (question.chosen) {
        query.prepare(QStringLiteral("UPDATE test SET chosen = 1 WHERE id = ? AND chosen = 0"));
        query.addBindValue(testId_);
        if (auto ran = run(query); !ran) return fail(ran);
    }
    if (question.forgiven) {
        query.prepare(QStringLiteral("UPDATE test SET forgiven = 1 WHERE id = ? AND forgiven = 0"));
        query.addBindValue(testId_);
        if (auto ran = run(query); !ran) return fail(ran);
    }
    const auto bank = QString::fromStdString(test_->bank);
    const auto text = QString::fromStdString(question.templateText);
    query.prepare(QStringLiteral("SELECT id, box FROM sentence WHERE bank = ? AND text = ?"));
    query.addBindValue(bank);
    query.addBindValue(text);
    if (auto ran = run(query); !ran) return fail(ran);
    qint64 sentenceId = 0;
    // Stays empty both for a sentence not in the record yet and for one whose box is NULL, so
    // nextBox() treats the two alike.
    std::optional<int> box;
    if (query.next()) {
        sentenceId = query.value(0).toLongLong();
        if (!query.value(1).isNull()) box = query.value(1).toInt();
    }
    query.finish();
    const int next =
        drill::nextBox(box, question.outcome, question.firstTyped.has_value() || question.hinted);
    if (sentenceId != 0) {
        query.prepare(QStringLiteral("UPDATE sentence SET box = ?, last_counted = ? WHERE id = ?"));
        query.addBindValue(next);
        query.addBindValue(static_cast<qint64>(question.countedUtc));
        query.addBindValue(sentenceId);
        if (auto ran = run(query); !ran) return fail(ran);
    } else {
        query.prepare(QStringLiteral(
            "INSERT INTO sentence(bank, text, box, last_counted) VALUES(?, ?, ?, ?)"));
        query.addBindValue(bank);
        query.addBindValue(text);
        query.addBindValue(next);
        query.addBindValue(static_cast<qint64>(question.countedUtc));
        if (auto ran = run(query); !ran) return fail(ran);
        sentenceId = query.lastInsertId().toLongLong();
    }
    const StoredQuestion stored{testId_,
                                sentenceId,
                                question.position,
                                question.templateIndex,
                                QString::fromStdString(question.question),
                                QString::fromStdString(question.answer),
                                QString::fromStdString(question.typed),
                                question.outcome,
                                question.milliseconds,
                                question.countedUtc};
    bindQuestion(query, stored);
    if (auto ran = run(query); !ran) return fail(ran);
    const auto questionId = query.lastInsertId().toLongLong();
    if (question.firstTyped) {
        query.prepare(QStringLiteral("UPDATE question SET first_typed = ? WHERE id = ?"));
        query.addBindValue(QString::fromStdString(*question.firstTyped));
        query.addBindValue(questionId);
        if (auto ran = run(query); !ran) return fail(ran);
    }
    if (question.hinted) {
        query.prepare(QStringLiteral("UPDATE question SET hinted = 1 WHERE id = ?"));
        query.addBindValue(questionId);
        if (auto ran = run(query); !ran) return fail(ran);
    }
    if (auto ran = insertBlanks(db_, questionId, question.blanks); !ran) return fail(ran);
    if (auto ran = run(query, QStringLiteral("COMMIT")); !ran) return fail(ran);
    return {};
}

std::optional<ReviewedTest> HistoryStore::testForReview() const
{
    if (!open_) return std::nullopt;
    QSqlQuery query(db_);
    // The test under way is shown if it has a row already, otherwise the one with the highest id
    // among those with questions. If the schema version has changed or cannot be read, testId_ may
    // name another test, so it is not used.
    qint64 id = schemaCookie() == schemaCookie_ ? testId_ : 0;
    if (id == 0) {
        // max() over an empty table still gives one row, holding NULL, so next() alone would not
        // show that there is no test.
        if (!query.exec(QStringLiteral("SELECT max(test_id) FROM question")) || !query.next() ||
            query.value(0).isNull()) {
            return std::nullopt;
        }
        id = query.value(0).toLongLong();
    }
    query.prepare(QStringLiteral(
        "SELECT t.kind, q.position, q.template, q.question, q.answer, q.typed, q.outcome,"
        " q.milliseconds FROM question q JOIN test t ON t.id = q.test_id WHERE q.test_id = ?"
        " ORDER BY q.position"));
    query.addBindValue(id);
    if (!query.exec()) return std::nullopt;
    ReviewedTest test;
    while (query.next()) {
        test.kind = kindFromName(query.value(0).toString()).value_or(drill::TestKind::Test);
        HistoryRow row;
        row.position = query.value(1).toInt();
        row.templateIndex = query.value(2).toInt();
        row.question = query.value(3).toString();
        row.answer = query.value(4).toString();
        row.typed = query.value(5).toString();
        row.outcome = outcomeFromName(query.value(6).toString()).value_or(drill::Outcome::NoAnswer);
        row.milliseconds = query.value(7).toLongLong();
        test.questions.push_back(std::move(row));
    }
    if (test.questions.empty()) return std::nullopt;
    return test;
}

// An empty list means a closed store, a failed query or no sentence with a box, and the caller
// cannot tell which. Sentences whose box is NULL are left out.
std::vector<drill::TemplateBox> HistoryStore::boxes(const std::string& bank) const
{
    std::vector<drill::TemplateBox> result;
    if (!open_) return result;
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("SELECT text, box, last_counted FROM sentence"
                       " WHERE bank = ? AND box IS NOT NULL"));
    query.addBindValue(QString::fromStdString(bank));
    if (!query.exec()) return result;
    while (query.next()) {
        result.push_back(
            {utf8(query.value(0).toString()), query.value(1).toInt(), query.value(2).toLongLong()});
    }
    return result;
}

std::vector<std::string> HistoryStore::confusions(const std::string& bank,
                                                  const std::string& preposition) const
{
    std::vector<std::string> result;
    if (!open_) return result;
    QSqlQuery query(db_);
    // Wrong entries are trimmed and put in lower case before they are grouped, so " In" and "in"
    // count as one slip. Left out are empty entries, the blank's own mark, and entries that match
    // the expected word but for case or outer spaces. The most frequent slip comes first; a tie
    // goes to the one made last, then to the alphabet. The index blank_expected serves the lookup
    // because it is built on the same lower(expected).
    query.prepare(QStringLiteral(
        "SELECT lower(trim(b.typed)) AS slip FROM blank b"
        " JOIN question q ON q.id = b.question_id JOIN test t ON t.id = q.test_id"
        " WHERE t.bank = ? AND lower(b.expected) = lower(?) AND b.wrong = 1"
        " AND trim(b.typed) NOT IN ('', ?) AND lower(trim(b.typed)) <> lower(b.expected)"
        " GROUP BY slip ORDER BY count(*) DESC, max(q.counted) DESC, slip"));
    query.addBindValue(QString::fromStdString(bank));
    query.addBindValue(QString::fromStdString(preposition));
    query.addBindValue(QString::fromLatin1(bank::kShortBlankText));
    if (!query.exec()) return result;
    while (query.next())
        result.push_back(utf8(query.value(0).toString()));
    return result;
}

Result<void> HistoryStore::exportRows(const std::function<void(const HistoryRow&)>& row) const
{
    if (!open_) return failure(notOpen());
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (auto ran = run(query, QStringLiteral("SELECT t.id, t.started, t.kind, t.bank, t.scheme,"
                                             " q.position, q.template, q.question, q.answer,"
                                             " q.typed, q.outcome, q.milliseconds FROM question q"
                                             " JOIN test t ON t.id = q.test_id"
                                             " ORDER BY t.id, q.position"));
        !ran) {
        return ran;
    }
    qint64 lastId = 0;
    // One object is filled again for each row and passed by reference, so a callback that wants to
    // keep a row must copy it.
    HistoryRow current;
    while (query.next()) {
        const auto id = query.value(0).toLongLong();
        // Tests are numbered from 1 in the order of their ids, without gaps: ids 3 and 7 come out
        // as 1 and 2. This relies on the query sorting by test id, which keeps the rows of a test
        // together.
        if (id != lastId) {
            ++current.test;
            lastId = id;
        }
        current.startedUtc = query.value(1).toLongLong();
        current.kind = kindFromName(query.value(2).toString()).value_or(drill::TestKind::Test);
        current.bank = query.value(3).toString();
        current.scheme = query.value(4).toInt();
        current.position = query.value(5).toInt();
        current.templateIndex = query.value(6).toInt();
        current.question = query.value(7).toString();
        current.answer = query.value(8).toString();
        current.typed = query.value(9).toString();
        current.outcome =
            outcomeFromName(query.value(10).toString()).value_or(drill::Outcome::NoAnswer);
        current.milliseconds = query.value(11).toLongLong();
        row(current);
    }
    return {};
}

// Takes all the rows or none: an unknown template or a failing statement rolls everything back.
// Questions already in the record are passed over, so the same file can be imported twice, and the
// second time gives 0.
Result<int> HistoryStore::importRows(const std::vector<HistoryRow>& rows,
                                     const TemplateResolver& resolve)
{
    if (!open_) return failure(notOpen());
    int added = 0;
    QSqlQuery query(db_);
    if (auto begun = run(query, QStringLiteral("BEGIN IMMEDIATE")); !begun) return begun.error();
    const auto fail = [this](const Failure& fault) -> Result<int> {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        return fault;
    };
    std::map<int, qint64> testIds;  // the file's test number -> row id
    std::map<int, qint64> elapsed;  // milliseconds into each test so far
    std::map<std::pair<QString, QString>, qint64> sentences;
    std::map<int, int> lengths;
    // The rows do not carry the length of their test, so its highest position stands in: positions
    // 1, 2 and 5 give a length of 5. It must be known before the first row of the test is
    // inserted, hence a pass of its own.
    for (const auto& row : rows)
        lengths[row.test] = std::max(lengths[row.test], row.position);
    for (const auto& row : rows) {
        auto& testId = testIds[row.test];
        // A new map entry starts at 0, which SQLite does not hand out as an id, so 0 means not
        // looked up yet. A test in the record with the same start, kind, bank and scheme is taken
        // for the same one, and its own length is left as it is.
        if (testId == 0) {
            query.prepare(
                QStringLiteral("SELECT id FROM test WHERE started = ? AND kind = ? AND"
                               " bank = ? AND scheme = ? ORDER BY id LIMIT 1"));
            query.addBindValue(row.startedUtc);
            query.addBindValue(kindName(row.kind));
            query.addBindValue(row.bank);
            query.addBindValue(row.scheme);
            if (auto ran = run(query); !ran) return fail(ran.error());
            if (query.next()) {
                testId = query.value(0).toLongLong();
            } else {
                query.prepare(
                    QStringLiteral("INSERT INTO test(started, kind, length, scheme, bank)"
                                   " VALUES(?, ?, ?, ?, ?)"));
                query.addBindValue(row.startedUtc);
                query.addBindValue(kindName(row.kind));
                query.addBindValue(lengths[row.test]);
                query.addBindValue(row.scheme);
                query.addBindValue(row.bank);
                if (auto ran = run(query); !ran) return fail(ran.error());
                testId = query.lastInsertId().toLongLong();
            }
        }
        const auto text = resolve(row.bank, row.templateIndex);
        // The sentence table is keyed by the template's text, not its index, so a row whose text
        // cannot be found has no sentence to belong to.
        if (!text) {
            return fail(failure(QCoreApplication::translate(
                                    "history", "template %1 of the sentence bank \"%2\" is unknown")
                                    .arg(row.templateIndex)
                                    .arg(row.bank)));
        }
        const auto key = std::make_pair(row.bank, QString::fromStdString(*text));
        auto& sentenceId = sentences[key];
        if (sentenceId == 0) {
            // Setting bank to itself changes nothing, but it makes RETURNING give the id of a row
            // that was already there. With DO NOTHING a known sentence would give no row, and
            // runForRow() would fail.
            query.prepare(
                QStringLiteral("INSERT INTO sentence(bank, text) VALUES(?, ?)"
                               " ON CONFLICT(bank, text) DO UPDATE SET bank = bank"
                               " RETURNING id"));
            query.addBindValue(key.first);
            query.addBindValue(key.second);
            if (auto ran = runForRow(query); !ran) return fail(ran.error());
            sentenceId = query.value(0).toLongLong();
            query.finish();
        }
        // When each question was counted is not in the file: the test's
        // start plus the time spent on it so far stands in.
        elapsed[row.test] += row.milliseconds;
        bindQuestion(query, {testId, sentenceId, row.position, row.templateIndex, row.question,
                             row.answer, row.typed, row.outcome, row.milliseconds,
                             row.startedUtc + elapsed[row.test] / 1000});
        if (auto ran = run(query); !ran) return fail(ran.error());
        // After a skipped insert, lastInsertId() would name some earlier row, so going on would
        // attach these blanks to the wrong question.
        if (query.numRowsAffected() != 1) continue;  // already there
        ++added;
        if (auto ran = insertBlanks(db_, query.lastInsertId().toLongLong(), blanksOf(row)); !ran)
            return fail(ran.error());
    }
    // Imported questions may lie before, between or after those in the record, and a box depends
    // on the order of the answers, so the boxes are worked out from the start. This happens before
    // the COMMIT, so questions and boxes arrive together.
    if (auto ran = recomputeBoxes(); !ran) return fail(ran.error());
    if (auto ran = run(query, QStringLiteral("COMMIT")); !ran) return fail(ran.error());
    return added;
}

// Replays every counted question in the order it was counted.
Result<void> HistoryStore::recomputeBoxes()
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // The fourth column asks the same as the last argument of nextBox() in commit(), whether there
    // was a first try or a hint. The two must stay alike, or an import would change the boxes of
    // answers given before it. Test and position settle the order of questions counted in the same
    // second.
    if (auto ran = run(query, QStringLiteral("SELECT sentence_id, outcome, counted,"
                                             " first_typed IS NOT NULL OR hinted = 1"
                                             " FROM question ORDER BY counted, test_id, position"));
        !ran) {
        return ran;
    }
    // Holds each sentence's box so far and the time of its latest question. A new entry has no
    // box, just as a sentence has before its first answer.
    std::map<qint64, std::pair<std::optional<int>, qint64>> boxes;
    while (query.next()) {
        auto& [box, last] = boxes[query.value(0).toLongLong()];
        const auto outcome =
            outcomeFromName(query.value(1).toString()).value_or(drill::Outcome::NoAnswer);
        box = drill::nextBox(box, outcome, query.value(3).toBool());
        last = query.value(2).toLongLong();
    }
    query.finish();
    QSqlQuery update(db_);
    update.prepare(QStringLiteral("UPDATE sentence SET box = ?, last_counted = ? WHERE id = ?"));
    for (const auto& [id, entry] : boxes) {
        // The box is set here, because an entry enters the map together with a result of
        // nextBox(). Sentences without any question are not in the map and keep what they have.
        update.addBindValue(*entry.first);
        update.addBindValue(entry.second);
        update.addBindValue(id);
        if (auto ran = run(update); !ran) return ran;
    }
    return {};
}

// SQLite raises this number itself when the schema changes, through whichever connection. It is
// not user_version, which holds the record's own format number.
std::optional<int> HistoryStore::schemaCookie() const
{
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA schema_version")) || !query.next()) return std::nullopt;
    return query.value(0).toInt();
}

// Drops every table and makes the schema anew, so that the file holds what a
// new record holds; the freed pages are overwritten with zeros.
Result<void> HistoryStore::emptyInPlace()
{
    // Uses openOnce() and not open(), which would rename a damaged file and so keep the old
    // answers under another name. The store ends up closed, whether this succeeds or fails.
    if (const auto opened = openOnce(); !opened) {
        close();
        // Whether damaged or not, the reason is all that forget() tells.
        return Failure(opened.error().message);
    }
    QSqlQuery query(db_);
    const auto fail = [&](Result<void> failed) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        close();
        return failed;
    };
    // Both pragmas must be set outside a transaction; without the foreign
    // keys the tables can be dropped in any order.
    for (const auto& statement :
         {QStringLiteral("PRAGMA foreign_keys = OFF"), QStringLiteral("PRAGMA secure_delete = ON"),
          QStringLiteral("BEGIN IMMEDIATE"),
          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                         " AND name NOT LIKE 'sqlite_%'")}) {
        if (auto ran = run(query, statement); !ran) return fail(ran);
    }
    // The names are gathered before the first DROP, because SQLite refuses to drop a table while a
    // SELECT on the same connection is still open.
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    query.finish();
    for (const auto& table : tables) {
        // The names come from the file itself, so a quote in one is doubled to stay part of the
        // quoted name.
        const auto quoted = QString(table).replace(u'"', QStringLiteral("\"\""));
        if (auto ran = run(query, QStringLiteral("DROP TABLE \"%1\"").arg(quoted)); !ran)
            return fail(ran);
    }
    // Making the tables again raises the schema version further, and by that commit() in another
    // window learns that its test's row is gone. The new version number joins the same
    // transaction, so no window sees a record without its schema.
    for (const auto* statement : kSchema) {
        if (auto ran = run(query, QString::fromLatin1(statement)); !ran) return fail(ran);
    }
    for (const auto& statement : {QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion),
                                  QStringLiteral("COMMIT")}) {
        if (auto ran = run(query, statement); !ran) return fail(ran);
    }
    // The journal still holds the old pages until they are copied back;
    // another window reading just then keeps them a little longer.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    close();
    return {};
}

Result<void> HistoryStore::forget()
{
    // The store's own connection must be closed first, since some systems do not delete an open
    // file. The store stays closed afterwards, but the started test is remembered, so after
    // another open() its next answer begins a new row.
    close();
    testId_ = 0;
    for (const auto* suffix : {"", "-wal", "-shm"}) {
        const QString file = path_ + QLatin1String(suffix);
        QFile target(file);
        // A file that is not there counts as forgotten, so calling this without a record succeeds.
        if (target.exists() && !target.remove()) {
            // Only the file itself comes first: its journal goes with it.
            if (*suffix == '\0') return emptyInPlace();
            return failure(target.errorString());
        }
    }
    return {};
}

}  // namespace quorvel::history
