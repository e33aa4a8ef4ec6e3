#pragma once

#include "ui/main/speaker.h"

#include <functional>
#include <string>

// flite's US English voice slt behind Speaker, where Qt TextToSpeech is
// absent (the Windows build): each sentence is synthesized to a WAV in
// memory and handed to the player, which keeps playing it until the next
// one or stop (a null wave).
class FliteSpeaker final : public Speaker {
public:
    using Player = std::function<void(const std::string* wave)>;

    static constexpr const char* kEngine = "flite";
    static constexpr const char* kVoice = "slt";

    FliteSpeaker(VoiceChoice choice, Player player);
    ~FliteSpeaker() override;

    bool available() override { return true; }
    void say(const QString& text) override;
    void stop() override;
    QStringList engines() override;
    QStringList englishVoices(const QString& engine) override;
    void use(const VoiceChoice& choice) override { choice_ = choice; }

private:
    VoiceChoice choice_;
    Player player_;
    // What the player plays from: it must outlive the sound.
    std::string wave_;
};
