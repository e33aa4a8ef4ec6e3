#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>

namespace quorvel::exchange {

// A note's GUID, of letters and digits, from the bank's name in the record, the template and
// the complete sentence with its drawn words: a later export of the same sentence carries
// the same GUID, so importing it updates the note instead of adding a copy.
std::string noteGuid(std::string_view bankName, std::string_view templateText,
                     std::string_view sentence);

// A deck's id, the same for every export of that deck name.
qint64 deckId(std::string_view deckName);

// The one note type every deck uses, so that a sentence's note keeps its type whichever
// deck brought it.
inline constexpr const char* kNoteTypeName = "Quorvel cloze";
qint64 noteTypeId();

// The checksum Anki keeps of a note's first field without HTML: the first 32 bits of its
// SHA-1.
qint64 fieldChecksum(std::string_view plain);

}  // namespace quorvel::exchange
