#pragma once

#include "ui/main/speaker.h"

#include <QtPlugin>

#include <memory>

namespace quorvel::modules {

// The speech module, with Qt TextToSpeech: the library comes at the first
// sentence read, not at the start.
class SpeechEngine {
public:
    static constexpr const char* kModule = "quorvel_speech";

    virtual ~SpeechEngine() = default;
    virtual std::unique_ptr<Speaker> speaker(const VoiceChoice& choice) const = 0;
};

}  // namespace quorvel::modules

#define QUORVEL_SPEECH_ENGINE_IID "org.quorvel.Quorvel.SpeechEngine/1"
Q_DECLARE_INTERFACE(quorvel::modules::SpeechEngine, QUORVEL_SPEECH_ENGINE_IID)
