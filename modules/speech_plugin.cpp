// The speech module: flite, its voice and LAME come at the first deck with sound.
#include "modules/speech_writer.h"
#include "speech/spoken_mp3s.h"

#include <QObject>

namespace quorvel::modules {

class SpeechPlugin : public QObject, public SpeechWriter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_SPEECH_WRITER_IID)
    Q_INTERFACES(quorvel::modules::SpeechWriter)

public:
    std::vector<std::string> spokenMp3s(
        const std::vector<std::string>& texts,
        const std::function<void(int done, int total)>& progress) const override
    {
        return speech::spokenMp3s(texts, progress);
    }
};

}  // namespace quorvel::modules

#include "speech_plugin.moc"
