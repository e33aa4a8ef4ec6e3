#pragma once

#include "ui/main/speaker.h"

#include <QPointer>

#include <optional>

class QTextToSpeech;

// Qt TextToSpeech behind Speaker. No engine is made before the first
// sentence or the first list of voices: the start only reads which engine
// plugins are installed, when first asked.
class QtSpeaker final : public Speaker {
public:
    explicit QtSpeaker(VoiceChoice choice);
    ~QtSpeaker() override;

    bool available() override;
    void say(const QString& text) override;
    void stop() override;
    QStringList engines() override;
    QStringList englishVoices(const QString& engine) override;
    void use(const VoiceChoice& choice) override;

private:
    QTextToSpeech* engine();

    VoiceChoice choice_;
    std::optional<QStringList> engines_;
    QTextToSpeech* engine_ = nullptr;
    // Known once an engine was made: whether it has an English voice.
    std::optional<bool> english_;
};
