#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace quorvel::exchange {

// One cloze note of a deck; its one card asks every blank of the sentence at once.
struct AnkiNote {
    std::string guid;
    std::string text;       // the Text field, HTML with the clozes
    std::string extra;      // the Extra field, HTML
    std::string plainText;  // the Text field without HTML, as Anki sorts and checksums it
    std::vector<std::string> tags;
    std::string sentence;  // the complete sentence, as read aloud
};

// A file of the deck's media, referenced from a field as [sound:NAME].
struct AnkiMedia {
    std::string name;
    std::string data;
};

struct AnkiDeck {
    std::string name;  // "Parent::Child"; the parents are created with it
    std::vector<AnkiNote> notes;
    std::vector<AnkiMedia> media;
};

// The bytes of an .apkg file: a zip of collection.anki2, an SQLite collection of schema 11
// holding the deck, its notes and their new cards, the media files numbered in order
// and the media list naming them. nowMs stamps the
// collection and numbers the notes and cards, as Anki numbers what it creates: callers
// stamp with QDateTime::currentMSecsSinceEpoch().
Result<QByteArray> ankiPackage(const AnkiDeck& deck, qint64 nowMs);

}  // namespace quorvel::exchange
