#include "exchange/anki_sound.h"

#include "modules/module_loader.h"
#include "modules/speech_writer.h"

#include <QCryptographicHash>

#include <map>

namespace quorvel::exchange {

std::string soundFileName(const std::string& sentence)
{
    const auto hash =
        QCryptographicHash::hash(QByteArray::fromStdString(sentence), QCryptographicHash::Sha1);
    return "quorvel-" + hash.toHex().left(16).toStdString() + ".mp3";
}

Result<void> addSounds(AnkiDeck& deck, const std::function<void(int done, int total)>& progress)
{
    const auto writer = modules::loadModule<modules::SpeechWriter>();
    if (!writer) return writer.error();
    std::map<std::string, std::size_t> fileOf;  // each distinct sentence's place in the media
    std::vector<std::string> sentences;
    for (const auto& note : deck.notes) {
        if (fileOf.try_emplace(note.sentence, sentences.size()).second)
            sentences.push_back(note.sentence);
    }
    const auto mp3s = (*writer)->spokenMp3s(sentences, progress);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (mp3s[i].empty()) return Failure("the sentence cannot be read aloud: " + sentences[i]);
    }
    for (auto& note : deck.notes)
        note.extra += "<br>[sound:" + soundFileName(note.sentence) + "]";
    for (std::size_t i = 0; i < sentences.size(); ++i)
        deck.media.push_back({soundFileName(sentences[i]), mp3s[i]});
    return {};
}

}  // namespace quorvel::exchange
