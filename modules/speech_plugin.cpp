// The speech module: Qt TextToSpeech comes with the first sentence read.
#include "modules/speech_engine.h"
#include "ui/main/qt_speaker.h"

#include <QObject>

namespace quorvel::modules {

class SpeechPlugin : public QObject, public SpeechEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_SPEECH_ENGINE_IID)
    Q_INTERFACES(quorvel::modules::SpeechEngine)

public:
    std::unique_ptr<Speaker> speaker(const VoiceChoice& choice) const override
    {
        return std::make_unique<QtSpeaker>(choice);
    }
};

}  // namespace quorvel::modules

#include "speech_plugin.moc"
