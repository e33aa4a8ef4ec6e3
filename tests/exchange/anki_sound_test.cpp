/*
 * Checks that decks get spoken sentences and that these arrive intact in the package. The first
 * tests call addSounds on a deck, pack it with ankiPackage, and read the zip back with unpacked to
 * compare media map, files and note fields. The AnkiSoundJob tests drive the same work through a
 * session, which writes the package to a path; they look at the written file, the progress reports
 * and what a failed write leaves behind. addSounds changes the deck it is given, so tests that
 * need the state without sound copy the deck first.
 */
#include "exchange/anki_sound.h"
#include "bank/bank.h"
#include "exchange/anki_notes.h"
#include "exchange/anki_package.h"
#include "session/session.h"
#include "tests/support/anki_deck_file.h"
#include "tests/support/mp3_duration.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace quorvel;
using namespace quorvel::exchange;
using fixtures::Collection;
using fixtures::decodedMp3;
using fixtures::unzipped;

// A fixed time in milliseconds, so that the packages do not depend on the clock.
constexpr qint64 kNowMs = 1'800'000'000'123;

// What the tests need from a package once it is read back: raw zip entries, the parsed media map
// and the note fields.
struct Unpacked {
    std::map<std::string, QByteArray> entries;
    QJsonObject media;
    std::vector<std::string> fields;  // each note's flds, in the deck's order
};

// Returns by value, so it can only use EXPECT checks: gtest's ASSERT macros need a function that
// returns void. If the collection cannot be written out, the result comes back with its fields
// empty.
Unpacked unpacked(const QByteArray& package)
{
    Unpacked deck;
    deck.entries = unzipped(package);
    deck.media = QJsonDocument::fromJson(deck.entries["media"]).object();
    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("collection.anki2"));
    if (!fixtures::writeCollection(package, path)) return deck;
    Collection collection(path);
    EXPECT_EQ(collection.value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    // Due numbers follow the deck's order, so sorting by them makes fields[i] belong to notes[i].
    for (const auto& row : collection.rows(QStringLiteral(
             "SELECT n.flds FROM notes n JOIN cards c ON c.nid = n.id ORDER BY c.due")))
        deck.fields.push_back(row[0].toString().toStdString());
    return deck;
}

// The same count and seed give the same sentences, as the engine is created anew for each call.
AnkiDeck drawnDeck(int count, unsigned seed)
{
    bank::RandomEngine engine(seed);
    return bankDeck(flashcardQuiz(bank::sentenceBank(), count, engine));
}

// Every note's back plays its own sentence: one media file per note, listed in the media
// map under its number, decoding to speech as long as the sentence.
TEST(AnkiSound, EveryNotePlaysItsSentenceFromTheDecksMedia)
{
    auto deck = drawnDeck(12, 5);
    // Copied before addSounds appends to the notes, to have the earlier fields for comparison.
    const auto plain = deck;
    std::vector<int> told;
    // The callback gets the number done and a second number that is ignored here. Only the last
    // report is checked, so addSounds may report as often as it likes as long as it ends at 12.
    ASSERT_TRUE(addSounds(deck, [&](int done, int) { told.push_back(done); }));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 12);
    const auto package = ankiPackage(deck, kNowMs);
    ASSERT_TRUE(package) << package.error().message;
    const auto read = unpacked(*package);
    ASSERT_EQ(read.fields.size(), 12u);
    ASSERT_EQ(read.media.size(), 12);
    // The collection and the media list, then one file per note.
    ASSERT_EQ(read.entries.size(), 2u + 12u);
    // The media map leads from entry number to file name; the notes know only the name, so it is
    // turned round here.
    std::map<std::string, std::string> fileNamed;  // media name -> zip entry
    for (auto it = read.media.begin(); it != read.media.end(); ++it) {
        ASSERT_EQ(read.entries.count(it.key().toStdString()), 1u) << it.key().toStdString();
        fileNamed[it.value().toString().toStdString()] = it.key().toStdString();
    }
    for (std::size_t i = 0; i < read.fields.size(); ++i) {
        const auto& sentence = plain.notes[i].sentence;
        SCOPED_TRACE(sentence);
        // The Extra field as without sound, the sound after it.
        const auto before = plain.notes[i].text + '\x1f' + plain.notes[i].extra;
        const auto& fields = read.fields[i];
        // Comparing the prefix first makes the substr below valid and shows that adding sound
        // changed nothing before it.
        ASSERT_EQ(fields.substr(0, before.size()), before);
        const auto sound = fields.substr(before.size());
        ASSERT_TRUE(sound.starts_with("<br>[sound:") && sound.ends_with(".mp3]")) << sound;
        // "<br>[sound:" has 11 characters and the closing bracket one, so 12 come off the length
        // and the name keeps its ".mp3".
        const auto name = sound.substr(11, sound.size() - 12);
        EXPECT_EQ(name, soundFileName(sentence));
        EXPECT_TRUE(name.starts_with("quorvel-"));
        // "quorvel-" fills positions 0 to 7 and 16 hex digits positions 8 to 23, so the first
        // other character is the dot at 24. With ".mp3" that makes 28.
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 8), 24u) << name;
        EXPECT_EQ(name.size(), 28u);
        ASSERT_EQ(fileNamed.count(name), 1u);
        const auto decoded = decodedMp3(read.entries.at(fileNamed[name]).toStdString());
        ASSERT_TRUE(decoded);
        // A loose band that catches silence, cut-off speech or the wrong sentence's file: 40
        // characters must last between 2 and 10 seconds.
        const double perCharacter = decoded->seconds / double(sentence.size());
        EXPECT_GE(perCharacter, 0.05);
        EXPECT_LE(perCharacter, 0.25);
    }
}

// A sentence in two notes is one file; a later export brings the same names and bytes, so
// that Anki updates its media instead of keeping copies.
TEST(AnkiSound, OneFilePerSentenceTheSameAtEveryExport)
{
    AnkiDeck deck;
    deck.name = "Quorvel::My mistakes";
    // Notes "a" and "c" differ in guid and in the case of their cloze but share the sentence "At
    // noon.", so two files must serve three notes, listed in the order of first use.
    deck.notes = {{"a", "{{c1::At}} noon.", "At noon.", "At noon.", {"box1"}, "At noon."},
                  {"b", "{{c1::On}} Monday.", "On Monday.", "On Monday.", {"box1"}, "On Monday."},
                  {"c", "{{c1::at}} noon.", "At noon.", "At noon.", {"box1"}, "At noon."}};
    auto first = deck;
    auto second = deck;
    ASSERT_TRUE(addSounds(first));
    ASSERT_TRUE(addSounds(second));
    ASSERT_EQ(first.media.size(), 2u);
    EXPECT_EQ(first.media[0].name, soundFileName("At noon."));
    EXPECT_EQ(first.media[1].name, soundFileName("On Monday."));
    EXPECT_NE(first.media[0].name, first.media[1].name);
    EXPECT_EQ(first.notes[0].extra, first.notes[2].extra);
    for (std::size_t i = 0; i < first.media.size(); ++i) {
        EXPECT_EQ(first.media[i].name, second.media[i].name);
        EXPECT_EQ(first.media[i].data, second.media[i].data);
    }
    const auto package = ankiPackage(first, kNowMs);
    ASSERT_TRUE(package) << package.error().message;
    const auto read = unpacked(*package);
    // The collection, the media list and two sound files.
    EXPECT_EQ(read.entries.size(), 4u);
    // The keys are positions in deck.media, written as strings.
    EXPECT_EQ(read.media, (QJsonObject{{"0", QString::fromStdString(first.media[0].name)},
                                       {"1", QString::fromStdString(first.media[1].name)}}));
}

// Runs deck jobs through a session into a temporary folder that goes away with the test.
class AnkiSoundJob : public ::testing::Test {
protected:
    std::string path(const char* name) const
    {
        return QDir(folder.path()).filePath(QLatin1String(name)).toStdString();
    }
    QByteArray bytesOf(const std::string& file) const
    {
        QFile read(QString::fromStdString(file));
        // A file that cannot be opened reads as empty bytes.
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    session::Session session{11};
};

// Without sound the job writes the deck as ever: the collection and an empty media list.
TEST_F(AnkiSoundJob, TheRequestsSoundDecidesTheMedia)
{
    // Only the count and the path are given, so this also checks that sound is off by default.
    session::BankDeckRequest request{5, path("plain.apkg")};
    ASSERT_TRUE(session.writeBankDeck(request).written());
    const auto plain = unpacked(bytesOf(request.path));
    EXPECT_EQ(plain.entries.size(), 2u);
    EXPECT_EQ(plain.entries.at("media"), "{}");
    for (const auto& fields : plain.fields)
        EXPECT_EQ(fields.find("[sound:"), std::string::npos);

    request.path = path("sound.apkg");
    request.sound = true;
    int last = 0;
    // Keeps the latest count, which must end at the number of cards.
    const auto result = session.writeBankDeck(request, [&](int done, int) { last = done; });
    ASSERT_TRUE(result.written());
    EXPECT_EQ(result.cards, 5);
    EXPECT_EQ(last, 5);
    const auto sound = unpacked(bytesOf(request.path));
    EXPECT_EQ(sound.entries.size(), 2u + 5u);
    EXPECT_EQ(sound.media.size(), 5);
}

TEST_F(AnkiSoundJob, AnUnwritableTargetFailsAndWritesNothing)
{
    // The folder in this path is not created, so the file cannot be opened for writing.
    const auto target = path("no such folder/deck.apkg");
    session::BankDeckRequest bank{3, target, bank::TopicSet::all(), true};
    const auto result = session.writeBankDeck(bank);
    EXPECT_EQ(result.status, session::JobResult::Status::Failed);
    // Must hold before the failure is dereferenced on the next line.
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->path, target);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));

    history::RecordedMistake mistake;
    mistake.bank = bank::kBuiltInRecordName;
    mistake.question = "We met ___ noon.";
    mistake.answer = "We met at noon.";
    mistake.typed = "in";
    mistake.box = 1;
    // The mistakes deck goes through a different job with the same target and sound on, and must
    // fail in the same way.
    const auto mistakes =
        session.writeMistakesDeck({target, true}, std::vector<history::RecordedMistake>{mistake});
    EXPECT_EQ(mistakes.status, session::JobResult::Status::Failed);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    // The listing takes in folders as well as files, so it also shows that the jobs did not create
    // the missing folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

}  // namespace
