#pragma once

#include "ui/main/speaker.h"

#include <QtPlugin>

#include <memory>

namespace quorvel::modules {

// The voice module, with Qt TextToSpeech: the library comes at the first
// sentence read, not at the start.
class VoiceEngine {
public:
    static constexpr const char* kModule = "quorvel_voice";

    virtual ~VoiceEngine() = default;
    virtual std::unique_ptr<Speaker> speaker(const VoiceChoice& choice) const = 0;
};

}  // namespace quorvel::modules

#define QUORVEL_VOICE_ENGINE_IID "org.quorvel.Quorvel.VoiceEngine/1"
Q_DECLARE_INTERFACE(quorvel::modules::VoiceEngine, QUORVEL_VOICE_ENGINE_IID)
