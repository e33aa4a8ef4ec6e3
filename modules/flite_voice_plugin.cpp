// The voice module where Qt TextToSpeech is absent (the Windows build):
// flite's voice slt, played through winmm, comes with the first sentence
// read aloud.
#include "modules/voice_engine.h"
#include "ui/main/flite_speaker.h"

#include <QObject>

// mmsystem.h needs windows.h's types first.
#include <windows.h>

#include <mmsystem.h>

namespace quorvel::modules {
namespace {

// PlaySound plays from the caller's memory, and a null sound stops it.
void playWave(const std::string* wave)
{
    if (wave)
        PlaySoundA(wave->data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    else
        PlaySoundA(nullptr, nullptr, 0);
}

}  // namespace

class FliteVoicePlugin : public QObject, public VoiceEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_VOICE_ENGINE_IID)
    Q_INTERFACES(quorvel::modules::VoiceEngine)

public:
    std::unique_ptr<Speaker> speaker(const VoiceChoice& choice) const override
    {
        return std::make_unique<FliteSpeaker>(choice, playWave);
    }
};

}  // namespace quorvel::modules

#include "flite_voice_plugin.moc"
