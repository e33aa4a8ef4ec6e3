#pragma once

#include "ui/main/speaker.h"

#include <memory>
#include <optional>

// The voice module's speaker, loaded at its first use; a module that
// cannot be loaded is a speaker without a voice.
class ModuleSpeaker final : public Speaker {
public:
    explicit ModuleSpeaker(VoiceChoice choice) : choice_(std::move(choice)) {}

    bool available() override;
    void say(const QString& text) override;
    void stop() override;
    QStringList engines() override;
    QStringList englishVoices(const QString& engine) override;
    void use(const VoiceChoice& choice) override;

private:
    Speaker* loaded();

    VoiceChoice choice_;
    std::optional<std::unique_ptr<Speaker>> speaker_;
};
