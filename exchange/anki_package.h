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
};

struct AnkiDeck {
    std::string name;  // "Parent::Child"; the parents are created with it
    std::vector<AnkiNote> notes;
};

// The bytes of an .apkg file: a zip of collection.anki2, an SQLite collection of schema 11
// holding the deck, its notes and their new cards, and an empty media list. nowMs stamps the
// collection and numbers the notes and cards, as Anki numbers what it creates: callers
// stamp with QDateTime::currentMSecsSinceEpoch().
Result<QByteArray> ankiPackage(const AnkiDeck& deck, qint64 nowMs);

}  // namespace quorvel::exchange
