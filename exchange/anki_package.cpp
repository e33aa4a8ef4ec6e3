#include "exchange/anki_package.h"

#include "exchange/anki_ids.h"
#include "exchange/zip_archive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>

namespace quorvel::exchange {
namespace {

// Schema 11 of an Anki collection, with Anki's own indexes.
const char* const kSchema[] = {
    "CREATE TABLE col (id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL,"
    " scm integer NOT NULL, ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL,"
    " ls integer NOT NULL, conf text NOT NULL, models text NOT NULL, decks text NOT NULL,"
    " dconf text NOT NULL, tags text NOT NULL)",
    "CREATE TABLE notes (id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL,"
    " mod integer NOT NULL, usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL,"
    " sfld integer NOT NULL, csum integer NOT NULL, flags integer NOT NULL, data text NOT NULL)",
    "CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL,"
    " ord integer NOT NULL, mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL,"
    " queue integer NOT NULL, due integer NOT NULL, ivl integer NOT NULL,"
    " factor integer NOT NULL, reps integer NOT NULL, lapses integer NOT NULL,"
    " left integer NOT NULL, odue integer NOT NULL, odid integer NOT NULL,"
    " flags integer NOT NULL, data text NOT NULL)",
    "CREATE TABLE revlog (id integer PRIMARY KEY, cid integer NOT NULL, usn integer NOT NULL,"
    " ease integer NOT NULL, ivl integer NOT NULL, lastIvl integer NOT NULL,"
    " factor integer NOT NULL, time integer NOT NULL, type integer NOT NULL)",
    "CREATE TABLE graves (usn integer NOT NULL, oid integer NOT NULL, type integer NOT NULL)",
    "CREATE INDEX ix_notes_usn ON notes (usn)",
    "CREATE INDEX ix_cards_usn ON cards (usn)",
    "CREATE INDEX ix_revlog_usn ON revlog (usn)",
    "CREATE INDEX ix_cards_nid ON cards (nid)",
    "CREATE INDEX ix_cards_sched ON cards (did, queue, due)",
    "CREATE INDEX ix_revlog_cid ON revlog (cid)",
    "CREATE INDEX ix_notes_csum ON notes (csum)",
};

constexpr int kSchemaVersion = 11;
constexpr qint64 kDefaultDeckId = 1;
constexpr qint64 kDefaultOptionsId = 1;
// Changes not yet synchronised, as in every freshly exported deck.
constexpr int kUnsynced = -1;
constexpr char kFieldSeparator = '\x1f';

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject deckJson(qint64 id, const QString& name, qint64 nowSeconds)
{
    const QJsonArray zeroes{0, 0};
    return {{"id", id},
            {"name", name},
            {"mod", nowSeconds},
            {"usn", kUnsynced},
            {"lrnToday", zeroes},
            {"revToday", zeroes},
            {"newToday", zeroes},
            {"timeToday", zeroes},
            {"collapsed", false},
            {"browserCollapsed", false},
            {"desc", ""},
            {"dyn", 0},
            {"conf", kDefaultOptionsId},
            {"extendNew", 0},
            {"extendRev", 0}};
}

// The deck, every parent its name implies, and Anki's default deck.
QJsonObject decksJson(const std::string& name, qint64 nowSeconds)
{
    QJsonObject decks;
    decks.insert(QString::number(kDefaultDeckId),
                 deckJson(kDefaultDeckId, QStringLiteral("Default"), nowSeconds));
    for (auto end = name.find("::"); end != std::string::npos; end = name.find("::", end + 2)) {
        const auto parent = name.substr(0, end);
        decks.insert(QString::number(deckId(parent)),
                     deckJson(deckId(parent), text(parent), nowSeconds));
    }
    decks.insert(QString::number(deckId(name)), deckJson(deckId(name), text(name), nowSeconds));
    return decks;
}

QJsonObject fieldJson(const QString& name, int ord)
{
    return {{"name", name},    {"ord", ord}, {"sticky", false},      {"rtl", false},
            {"font", "Arial"}, {"size", 20}, {"media", QJsonArray()}};
}

QJsonObject noteTypesJson(qint64 deck, qint64 nowSeconds)
{
    const QJsonObject cloze{{"name", "Cloze"},
                            {"ord", 0},
                            {"qfmt", "{{cloze:Text}}"},
                            {"afmt", "{{cloze:Text}}<br>{{Extra}}"},
                            {"bqfmt", ""},
                            {"bafmt", ""},
                            {"did", QJsonValue::Null},
                            {"bfont", ""},
                            {"bsize", 0}};
    const QJsonObject type{
        {"id", noteTypeId()},
        {"name", kNoteTypeName},
        {"type", 1},  // cloze
        {"mod", nowSeconds},
        {"usn", kUnsynced},
        {"sortf", 0},
        {"did", deck},
        {"tmpls", QJsonArray{cloze}},
        {"flds",
         QJsonArray{fieldJson(QStringLiteral("Text"), 0), fieldJson(QStringLiteral("Extra"), 1)}},
        {"css",
         ".card { font-family: arial; font-size: 20px; text-align: center; color: black;"
         " background-color: white; }\n.cloze { font-weight: bold; color: blue; }"},
        {"latexPre",
         "\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n"
         "\\usepackage[utf8]{inputenc}\n\\usepackage{amssymb,amsmath}\n"
         "\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n\\begin{document}\n"},
        {"latexPost", "\\end{document}"},
        {"latexsvg", false},
        {"req", QJsonArray{QJsonArray{0, "any", QJsonArray{0}}}},
        {"tags", QJsonArray()},
        {"vers", QJsonArray()}};
    return {{QString::number(noteTypeId()), type}};
}

QJsonObject optionsJson()
{
    const QJsonObject fresh{{"bury", false},
                            {"delays", QJsonArray{1.0, 10.0}},
                            {"initialFactor", 2500},
                            {"ints", QJsonArray{1, 4, 0}},
                            {"order", 1},
                            {"perDay", 20}};
    const QJsonObject lapse{{"delays", QJsonArray{10.0}},
                            {"leechAction", 1},
                            {"leechFails", 8},
                            {"minInt", 1},
                            {"mult", 0.0}};
    const QJsonObject review{{"perDay", 200},     {"ease4", 1.3},  {"fuzz", 0.05},
                             {"hardFactor", 1.2}, {"ivlFct", 1.0}, {"maxIvl", 36500},
                             {"bury", false},     {"minSpace", 1}};
    const QJsonObject options{{"id", kDefaultOptionsId},
                              {"mod", 0},
                              {"name", "Default"},
                              {"usn", 0},
                              {"maxTaken", 60},
                              {"autoplay", true},
                              {"timer", 0},
                              {"replayq", true},
                              {"dyn", false},
                              {"new", fresh},
                              {"lapse", lapse},
                              {"rev", review}};
    return {{QString::number(kDefaultOptionsId), options}};
}

QJsonObject configurationJson(qint64 deck)
{
    return {{"activeDecks", QJsonArray{deck}},
            {"curDeck", deck},
            {"newSpread", 0},
            {"collapseTime", 1200},
            {"timeLim", 0},
            {"estTimes", true},
            {"dueCounts", true},
            {"curModel", QString::number(noteTypeId())},
            {"nextPos", 1},
            {"sortType", "noteFld"},
            {"sortBackwards", false},
            {"addToCur", true}};
}

QString tagsText(const std::vector<std::string>& tags)
{
    QString joined;
    for (const auto& tag : tags)
        joined += u' ' + text(tag);
    return tags.empty() ? QString() : joined + u' ';
}

Failure reason(const QString& message)
{
    return Failure(message.toStdString());
}

// An open SQLite connection that is closed and removed on every way out.
class Collection {
public:
    explicit Collection(const QString& path)
    {
        static std::atomic<int> serial{0};
        name_ = QStringLiteral("quorvel-anki-%1").arg(serial++);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(path);
    }
    ~Collection()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    Result<void> open()
    {
        if (db_.open()) return {};
        return reason(db_.lastError().text());
    }
    QSqlDatabase& db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

Result<void> run(QSqlQuery& query, const QString& statement = {})
{
    if (statement.isEmpty() ? query.exec() : query.exec(statement)) return {};
    return reason(query.lastError().databaseText());
}

Result<void> writeSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // The file is a scratch copy until it is zipped: no journal is needed.
    for (const auto* pragma : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"}) {
        if (auto done = run(query, QString::fromLatin1(pragma)); !done) return done;
    }
    for (const char* statement : kSchema) {
        if (auto done = run(query, QString::fromLatin1(statement)); !done) return done;
    }
    return {};
}

Result<void> writeCollectionRow(QSqlDatabase& db, const AnkiDeck& deck, qint64 nowMs)
{
    const qint64 nowSeconds = nowMs / 1000;
    const qint64 deckNumber = deckId(deck.name);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO col VALUES (1, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?)"));
    query.addBindValue(nowSeconds - nowSeconds % 86400);
    query.addBindValue(nowMs);
    query.addBindValue(nowMs);
    query.addBindValue(kSchemaVersion);
    query.addBindValue(compact(configurationJson(deckNumber)));
    query.addBindValue(compact(noteTypesJson(deckNumber, nowSeconds)));
    query.addBindValue(compact(decksJson(deck.name, nowSeconds)));
    query.addBindValue(compact(optionsJson()));
    query.addBindValue(QStringLiteral("{}"));
    return run(query);
}

Result<void> writeNotes(QSqlDatabase& db, const AnkiDeck& deck, qint64 nowMs)
{
    const qint64 nowSeconds = nowMs / 1000;
    const qint64 deckNumber = deckId(deck.name);
    QSqlQuery note(db);
    QSqlQuery card(db);
    if (!note.prepare(
            QStringLiteral("INSERT INTO notes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '')")) ||
        !card.prepare(QStringLiteral("INSERT INTO cards VALUES (?, ?, ?, 0, ?, ?, 0, 0, ?, 0, 0,"
                                     " 0, 0, 0, 0, 0, 0, '')"))) {
        return reason(note.lastError().databaseText() + card.lastError().databaseText());
    }
    qint64 id = nowMs;
    int position = 0;
    for (const auto& each : deck.notes) {
        ++id;
        ++position;
        note.addBindValue(id);
        note.addBindValue(text(each.guid));
        note.addBindValue(noteTypeId());
        note.addBindValue(nowSeconds);
        note.addBindValue(kUnsynced);
        note.addBindValue(tagsText(each.tags));
        note.addBindValue(text(each.text + kFieldSeparator + each.extra));
        note.addBindValue(text(each.plainText));
        note.addBindValue(fieldChecksum(each.plainText));
        if (auto done = run(note); !done) return done;
        card.addBindValue(id);
        card.addBindValue(id);
        card.addBindValue(deckNumber);
        card.addBindValue(nowSeconds);
        card.addBindValue(kUnsynced);
        card.addBindValue(position);  // new cards come in the order of the deck
        if (auto done = run(card); !done) return done;
    }
    return {};
}

Result<void> writeCollection(const QString& path, const AnkiDeck& deck, qint64 nowMs)
{
    Collection collection(path);
    if (auto opened = collection.open(); !opened) return opened;
    auto& db = collection.db();
    if (auto done = writeSchema(db); !done) return done;
    if (!db.transaction()) return reason(db.lastError().text());
    auto written = writeCollectionRow(db, deck, nowMs);
    if (written) written = writeNotes(db, deck, nowMs);
    if (!written) {
        db.rollback();
        return written;
    }
    if (!db.commit()) return reason(db.lastError().text());
    return {};
}

}  // namespace

Result<QByteArray> ankiPackage(const AnkiDeck& deck, qint64 nowMs)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) return reason(scratch.errorString());
    const auto path = scratch.filePath(QStringLiteral("collection.anki2"));
    if (const auto written = writeCollection(path, deck, nowMs); !written) {
        return reason(QStringLiteral("the flashcard collection cannot be written: %1")
                          .arg(QString::fromStdString(written.error().message)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return reason(QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    std::vector<ZipEntry> entries{{QStringLiteral("collection.anki2"), file.readAll()}};
    // Anki's list of media: each file's number in the zip, and its name.
    QJsonObject media;
    for (std::size_t i = 0; i < deck.media.size(); ++i) {
        const auto number = QString::number(i);
        media.insert(number, text(deck.media[i].name));
        entries.push_back({number, QByteArray::fromStdString(deck.media[i].data)});
    }
    entries.insert(entries.begin() + 1,
                   {QStringLiteral("media"),
                    deck.media.empty() ? QByteArrayLiteral("{}") : compact(media).toUtf8()});
    return zipArchive(entries);
}

}  // namespace quorvel::exchange
