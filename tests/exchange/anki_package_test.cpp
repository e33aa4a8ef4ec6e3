/*
 * Builds Anki packages in memory and reads them back through SQLite to check what a reader of the
 * file would find. The fixture runs a fixed two-note deck through ankiPackage, unpacks the bytes
 * and opens the collection, and its tests then query tables, indexes, JSON columns and card rows.
 * The BankDeck tests go one step earlier: they draw a quiz from a sentence bank with a seeded
 * engine, turn it into a deck with bankDeck, and compare tags, Extra fields and templates with the
 * sentences that were drawn. Expected ids come from the same noteTypeId and deckId functions that
 * the exchange code exposes.
 */
#include "exchange/anki_package.h"
#include "bank/bank_parser.h"
#include "exchange/anki_ids.h"
#include "exchange/anki_notes.h"
#include "exchange/anki_text.h"
#include "tests/support/anki_deck_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <atomic>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::exchange;
using fixtures::Collection;
using fixtures::unzipped;

// A fixed time in milliseconds handed to ankiPackage, so that the packages built here do not
// depend on the clock.
constexpr qint64 kNowMs = 1'800'000'000'123;

// The values are positional: guid, text, extra, plainText, tags, sentence. The first note holds an
// ampersand, so its HTML form ("&amp;") and its plain form ("&") differ and a mix-up of the two
// shows. The second has two tags and an Extra that goes on after the sentence.
AnkiDeck twoNotes()
{
    AnkiDeck deck;
    deck.name = "Quorvel::Class 3B";
    deck.notes = {{"guidOne",
                   "We met {{c1::at}} noon &amp; tea.",
                   "We met at noon &amp; tea.",
                   "We met {{c1::at}} noon & tea.",
                   {"Class_3B"},
                   "We met at noon & tea."},
                  {"guidTwo",
                   "{{c1::On}} Monday.",
                   "On Monday.<br>You wrote: In Monday.",
                   "{{c1::On}} Monday.",
                   {"Class_3B", "box2"},
                   "On Monday."}};
    return deck;
}

std::string lowered(std::string text)
{
    // Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
    // negative values, which bytes of non-ASCII UTF-8 text are wherever char is signed.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Gives each test its own freshly built package: the zip entries as bytes, and the collection
// opened as a database. A fatal failure in SetUp keeps the test body from running, so the bodies
// may dereference the collection without checking it.
class AnkiPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const auto bytes = ankiPackage(twoNotes(), kNowMs);
        ASSERT_TRUE(bytes) << bytes.error().message;
        entries = unzipped(*bytes);
        // The collection has to be on disk before the next line opens it, since Collection takes a
        // file path and not bytes.
        ASSERT_TRUE(fixtures::writeCollection(*bytes, path));
        collection.emplace(path);
    }

    // Declared first because path is initialised from it. Members are destroyed in reverse order,
    // so the collection goes before the directory that holds its file is removed.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("collection.anki2"));
    std::map<std::string, QByteArray> entries;
    // Optional because it can only be constructed once SetUp has written the file.
    std::optional<Collection> collection;
};

TEST_F(AnkiPackageTest, HoldsTheCollectionAndAnEmptyMediaList)
{
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.count("collection.anki2"), 1u);
    EXPECT_EQ(entries["media"], "{}");
    EXPECT_EQ(collection->value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(collection->value(QStringLiteral("SELECT ver FROM col")).toInt(), 11);
}

// The columns every reader of schema 11 relies on, in Anki's order.
TEST_F(AnkiPackageTest, HasTheTablesColumnsAndIndexesOfSchema11)
{
    const std::map<QString, QStringList> schema{
        {"col",
         {"id", "crt", "mod", "scm", "ver", "dty", "usn", "ls", "conf", "models", "decks", "dconf",
          "tags"}},
        {"notes",
         {"id", "guid", "mid", "mod", "usn", "tags", "flds", "sfld", "csum", "flags", "data"}},
        {"cards",
         {"id", "nid", "did", "ord", "mod", "usn", "type", "queue", "due", "ivl", "factor", "reps",
          "lapses", "left", "odue", "odid", "flags", "data"}},
        {"revlog", {"id", "cid", "usn", "ease", "ivl", "lastIvl", "factor", "time", "type"}},
        {"graves", {"usn", "oid", "type"}},
    };
    for (const auto& [table, columns] : schema) {
        QStringList found;
        // In a table_info row, column 0 is the position and column 1 the name. A missing table
        // gives no rows, so it fails the comparison below with an empty list instead of a query
        // error.
        for (const auto& row : collection->rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            found << row[1].toString();
        EXPECT_EQ(found, columns) << table.toStdString();
    }
    QStringList indexes;
    // Sorted by name, so the order in which the indexes were created does not matter. An index
    // that SQLite adds by itself for a UNIQUE constraint would be listed here too and fail the
    // comparison.
    for (const auto& row : collection->rows(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"))) {
        indexes << row[0].toString();
    }
    EXPECT_EQ(indexes,
              (QStringList{"ix_cards_nid", "ix_cards_sched", "ix_cards_usn", "ix_notes_csum",
                           "ix_notes_usn", "ix_revlog_cid", "ix_revlog_usn"}));
}

TEST_F(AnkiPackageTest, DescribesOneClozeNoteTypeAndTheDeckWithItsParent)
{
    const auto models = collection->json("models");
    ASSERT_EQ(models.size(), 1);
    // JSON object keys are strings, so the note type is filed under its id in decimal; the same id
    // must also stand inside the object as a number.
    const auto type = models.value(QString::number(noteTypeId())).toObject();
    EXPECT_EQ(type.value("name").toString(), "Quorvel cloze");
    // In Anki's note types 1 means cloze and 0 a standard type.
    EXPECT_EQ(type.value("type").toInt(), 1);
    EXPECT_EQ(type.value("id").toInteger(), noteTypeId());
    const auto fields = type.value("flds").toArray();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].toObject().value("name").toString(), "Text");
    EXPECT_EQ(fields[1].toObject().value("name").toString(), "Extra");
    const auto templates = type.value("tmpls").toArray();
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates[0].toObject().value("qfmt").toString(), "{{cloze:Text}}");
    EXPECT_EQ(templates[0].toObject().value("afmt").toString(), "{{cloze:Text}}<br>{{Extra}}");

    // Keyed by name, so the order of the JSON object plays no part. The name "Quorvel::Class 3B"
    // is a path with "::" between levels, which is why a deck for the parent "Quorvel" is expected
    // beside it and Anki's default deck with id 1.
    std::map<QString, qint64> decks;
    for (const auto& deck : collection->json("decks")) {
        decks[deck.toObject().value("name").toString()] = deck.toObject().value("id").toInteger();
    }
    EXPECT_EQ(decks,
              (std::map<QString, qint64>{{"Default", 1},
                                         {"Quorvel", deckId("Quorvel")},
                                         {"Quorvel::Class 3B", deckId("Quorvel::Class 3B")}}));
    EXPECT_EQ(collection->json("dconf").size(), 1);
    EXPECT_EQ(collection->json("conf").value("curDeck").toInteger(), deckId("Quorvel::Class 3B"));
}

TEST_F(AnkiPackageTest, KeepsEachNoteWithItsFieldsTagsChecksumAndOneNewCard)
{
    // The join gives one row per card, so a note with two cards would come twice. Sorting by due
    // restores the deck's order, which lets row i be compared with deck.notes[i].
    const auto notes = collection->rows(
        QStringLiteral("SELECT n.guid, n.mid, n.flds, n.sfld, n.csum, n.tags, c.did, c.ord,"
                       " c.type, c.queue, c.due FROM notes n JOIN cards c ON c.nid = n.id"
                       " ORDER BY c.due"));
    ASSERT_EQ(notes.size(), 2u);
    const auto deck = twoNotes();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& row = notes[i];
        const auto& note = deck.notes[i];
        EXPECT_EQ(row[0].toString().toStdString(), note.guid);
        EXPECT_EQ(row[1].toLongLong(), noteTypeId());
        // Anki keeps a note's fields in one column with the 0x1f character between them.
        EXPECT_EQ(row[2].toString().toStdString(), note.text + '\x1f' + note.extra);
        EXPECT_EQ(row[3].toString().toStdString(), note.plainText);
        // The checksum is worked out here from the digest itself and not through fieldChecksum:
        // the first four bytes become eight hex digits, read as one number. It needs 64 bits,
        // because half of the possible values do not fit a signed 32-bit integer.
        const auto sha1 = QCryptographicHash::hash(QByteArray::fromStdString(note.plainText),
                                                   QCryptographicHash::Sha1);
        EXPECT_EQ(row[4].toLongLong(), sha1.left(4).toHex().toLongLong(nullptr, 16));
        EXPECT_EQ(row[6].toLongLong(), deckId(deck.name));
        EXPECT_EQ(row[7].toInt(), 0);
        EXPECT_EQ(row[8].toInt(), 0);  // new
        EXPECT_EQ(row[9].toInt(), 0);
        // A new card's due is its place in the queue, counted from 1.
        EXPECT_EQ(row[10].toInt(), int(i) + 1);
    }
    // The blanks at both ends belong to the stored form: they let a search for " box2 " match a
    // whole tag wherever it stands in the list.
    EXPECT_EQ(notes[0][5].toString(), " Class_3B ");
    EXPECT_EQ(notes[1][5].toString(), " Class_3B box2 ");
    // These counts cover what the join leaves out: a card without a note, or a note without a
    // card.
    EXPECT_EQ(collection->value(QStringLiteral("SELECT count(*) FROM cards")).toInt(), 2);
    EXPECT_EQ(collection->value(QStringLiteral("SELECT count(DISTINCT id) FROM notes")).toInt(), 2);
}

TEST(BankDeck, DrawsAsTheSheetsDoAndKeepsEachSentencesTemplate)
{
    const auto& bank = bank::sentenceBank();
    bank::RandomEngine sheetEngine(42);
    const auto sheet = exercise::drawClassSet(bank, 40, 1, sheetEngine);
    // A second engine with the same seed, because drawing the sheet has already moved the first
    // one on. Equal sentences at each index then show that both ways of drawing use the engine
    // alike.
    bank::RandomEngine deckEngine(42);
    const auto quiz = flashcardQuiz(bank, 40, deckEngine);
    ASSERT_EQ(quiz.versions.size(), 1u);
    ASSERT_EQ(quiz.versions.front().size(), 40u);
    std::set<std::string> templates;
    for (std::size_t i = 0; i < 40; ++i) {
        const auto& sentence = quiz.versions.front()[i];
        EXPECT_EQ(sentence.sentence, sheet.front()[i].answer);
        // The template's bracketed prepositions are the sentence's blanks.
        std::vector<std::string> bracketed;
        const auto& text = sentence.templateText;
        // Takes the text between each "[" and the next "]". In "We met [in] Paris." the bracket is
        // at 7 and its end at 10, so substr(8, 2) gives "in". Both sides are lowered, so a blank
        // capitalised in the sentence still matches its template.
        for (auto at = text.find('['); at != std::string::npos; at = text.find('[', at + 1))
            bracketed.push_back(lowered(text.substr(at + 1, text.find(']', at) - at - 1)));
        std::vector<std::string> blanks;
        for (const auto& blank : sentence.blanks)
            blanks.push_back(lowered(blank.answer));
        EXPECT_EQ(blanks, bracketed) << text;
        templates.insert(sentence.templateText);
    }
    // Forty different templates for forty sentences: the draw repeats none.
    EXPECT_EQ(templates.size(), 40u);

    const auto deck = bankDeck(quiz);
    EXPECT_EQ(deck.name, "Quorvel::Built-in sentences");
    ASSERT_EQ(deck.notes.size(), 40u);
    // The bank's title, then the sentence's topics; the sentence, then its rules.
    const auto& first = quiz.versions.front()[0];
    std::vector<std::string> tags{"Built-in_sentences"};
    for (const auto topic : first.topics)
        tags.push_back("topic::" + std::string(bank::topicKey(topic)));
    EXPECT_EQ(deck.notes[0].tags, tags);
    std::string extra = fieldHtml(first.sentence);
    for (const auto& blank : first.blanks) {
        // A blank without a rule adds no line to Extra.
        if (blank.rule)
            extra += "<br>" + fieldHtml(blank.answer + " - " + ruleFeedback(*blank.rule));
    }
    EXPECT_EQ(deck.notes[0].extra, extra);
    // Without topics the tag comparison above would only cover the bank's title.
    EXPECT_FALSE(first.topics.empty()) << "the built-in sentences name their topics";
}

// A learner studies by topic through the tags, and reads each blank's rule on the back.
TEST(BankDeck, NotesOfTheTopicsCarryTopicTagsAndTheirRulesInExtra)
{
    // A "#" after a preposition names either a rule defined above or a topic. "#soon" brings the
    // rule's topic, time, and its text; "#place" brings the topic alone, so that blank gets a tag
    // but no line in Extra. The last two sentences have no place topic and must stay out of the
    // deck.
    const auto parsed = bank::parseBank(
        "Quorvel sentence bank 1\n"
        "title: Topics\n"
        "rule soon: time | soon | when | In tells how soon. | in an hour\n"
        "rule platform: place | platforms | where | At <stands> before a platform. | at 4\n"
        "We met [in#soon] an hour [near|by#place] the sea\n"
        "The train waits [at#platform] platform 4\n"
        "She walked [into#movement] the room\n"
        "Plain words [in] May\n");
    ASSERT_TRUE(parsed.errors.empty());
    const auto& bank = parsed.bank->view();
    bank::RandomEngine engine(3);
    // Exactly two of the four sentences carry the place topic, so a draw of two has to return
    // both, in whichever order the engine picks.
    const auto deck =
        bankDeck(flashcardQuiz(bank, 2, engine, bank::TopicSet::of({bank::Topic::Place})));
    const auto bytes = ankiPackage(deck, kNowMs);
    ASSERT_TRUE(bytes) << bytes.error().message;
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("collection.anki2"));
    ASSERT_TRUE(fixtures::writeCollection(*bytes, path));
    const Collection collection(path);
    // Each note's tags and Extra field, by the sentence that starts its Extra.
    std::map<std::string, std::pair<std::string, std::string>> notes;
    for (const auto& row : collection.rows(QStringLiteral("SELECT tags, flds FROM notes"))) {
        // Everything after the first 0x1f is the Extra field. Its part before the first "<br>" is
        // the sentence, used as the key so that the draw's order does not matter.
        const auto extra = row[1].toString().section(QChar(0x1f), 1);
        notes[extra.section(QStringLiteral("<br>"), 0, 0).toStdString()] = {
            row[0].toString().toStdString(), extra.toStdString()};
    }
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {"We met in an hour near the sea.",
         {" Topics topic::time topic::place ",
          "We met in an hour near the sea.<br>in - soon: In tells how soon."}},
        {"The train waits at platform 4.",
         {" Topics topic::place ",
          "The train waits at platform 4.<br>at - platforms: At &lt;stands&gt; before a "
          "platform."}},
    };
    EXPECT_EQ(notes, expected);
}

}  // namespace
