#pragma once

#include "core/result.h"
#include "exchange/anki_package.h"

#include <functional>
#include <string>

namespace quorvel::exchange {

// The media file a sentence is read aloud in: named after a hash of its text, so that a later
// export of the same sentence brings the same file and Anki keeps one copy.
std::string soundFileName(const std::string& sentence);

// Every note's complete sentence read aloud (the speech module) into the deck's media, once
// per distinct sentence, and played on the back: "[sound:NAME.mp3]" ends its Extra field.
// progress is told of the sentences done.
Result<void> addSounds(AnkiDeck& deck,
                       const std::function<void(int done, int total)>& progress = {});

}  // namespace quorvel::exchange
