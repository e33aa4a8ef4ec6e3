// The voice module: Qt TextToSpeech comes with the first sentence read aloud.
#include "modules/voice_engine.h"
#include "ui/main/qt_speaker.h"

#include <QObject>

namespace quorvel::modules {

class VoicePlugin : public QObject, public VoiceEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_VOICE_ENGINE_IID)
    Q_INTERFACES(quorvel::modules::VoiceEngine)

public:
    std::unique_ptr<Speaker> speaker(const VoiceChoice& choice) const override
    {
        return std::make_unique<QtSpeaker>(choice);
    }
};

}  // namespace quorvel::modules

#include "voice_plugin.moc"
