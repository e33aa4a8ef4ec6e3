#pragma once

#include <QtPlugin>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::modules {

// The speech module, with flite and LAME: sentences read aloud as MP3 files.
class SpeechWriter {
public:
    static constexpr const char* kModule = "quorvel_speech";

    virtual ~SpeechWriter() = default;
    // Each text's MP3 in order (empty for one that gave no sound); progress is called on the
    // caller's thread.
    virtual std::vector<std::string> spokenMp3s(
        const std::vector<std::string>& texts,
        const std::function<void(int done, int total)>& progress) const = 0;
};

}  // namespace quorvel::modules

#define QUORVEL_SPEECH_WRITER_IID "org.quorvel.Quorvel.SpeechWriter/1"
Q_DECLARE_INTERFACE(quorvel::modules::SpeechWriter, QUORVEL_SPEECH_WRITER_IID)
