/*
 * Forwards the Speaker calls to the voice module's own speaker, which loaded() fetches on demand
 * with the stored choice.
 */
#include "ui/main/module_speaker.h"

#include "modules/module_loader.h"
#include "modules/voice_engine.h"

Speaker* ModuleSpeaker::loaded()
{
    // An empty optional means not tried yet, a null pointer inside it that loading failed; so a
    // failure is remembered and not tried again.
    if (!speaker_) {
        const auto engine = quorvel::modules::loadModule<quorvel::modules::VoiceEngine>();
        speaker_ = engine && *engine ? (*engine)->speaker(choice_) : nullptr;
    }
    return speaker_->get();
}

bool ModuleSpeaker::available()
{
    auto* speaker = loaded();
    return speaker && speaker->available();
}

void ModuleSpeaker::say(const QString& text)
{
    if (auto* speaker = loaded()) speaker->say(text);
}

void ModuleSpeaker::stop()
{
    // Nothing can be speaking before the module is loaded.
    if (speaker_ && *speaker_) (*speaker_)->stop();
}

QStringList ModuleSpeaker::engines()
{
    auto* speaker = loaded();
    return speaker ? speaker->engines() : QStringList();
}

QStringList ModuleSpeaker::englishVoices(const QString& engine)
{
    auto* speaker = loaded();
    return speaker ? speaker->englishVoices(engine) : QStringList();
}

void ModuleSpeaker::use(const VoiceChoice& choice)
{
    // Stored before loaded(), so that a module loaded by this very call starts with the new
    // choice.
    choice_ = choice;
    if (auto* speaker = loaded()) speaker->use(choice);
}
