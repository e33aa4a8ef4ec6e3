#include "exchange/anki_ids.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>

namespace quorvel::exchange {
namespace {

// Letters and digits only: other flashcard programs rewrite the HTML and quote characters
// of Anki's own alphabet, which would change the GUID on its way.
constexpr std::string_view kGuidAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray sha1(std::string_view text)
{
    return QCryptographicHash::hash(QByteArrayView(text.data(), qsizetype(text.size())),
                                    QCryptographicHash::Sha1);
}

std::uint64_t leadingBits(const QByteArray& digest, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<unsigned char>(digest[i]);
    return value;
}

// Ids stay below 2^53, so that readers holding them in a double read them exactly, and far
// above Anki's default deck 1.
qint64 idOf(std::string_view kind, std::string_view name)
{
    constexpr std::uint64_t kRange = std::uint64_t(1) << 50;
    const auto hash = leadingBits(sha1(std::string(kind) + '\x1f' + std::string(name)), 8);
    return static_cast<qint64>(kRange + hash % kRange);
}

}  // namespace

std::string noteGuid(std::string_view bankName, std::string_view templateText,
                     std::string_view sentence)
{
    std::string key;
    key.append(bankName).append(1, '\x1f').append(templateText).append(1, '\x1f').append(sentence);
    auto value = leadingBits(sha1(key), 8);
    std::string guid;
    do {
        guid.insert(guid.begin(), kGuidAlphabet[value % kGuidAlphabet.size()]);
        value /= kGuidAlphabet.size();
    } while (value != 0);
    return guid;
}

qint64 deckId(std::string_view deckName)
{
    return idOf("deck", deckName);
}

qint64 noteTypeId()
{
    return idOf("note type", kNoteTypeName);
}

qint64 fieldChecksum(std::string_view plain)
{
    return static_cast<qint64>(leadingBits(sha1(plain), 4));
}

}  // namespace quorvel::exchange
