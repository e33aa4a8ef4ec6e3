#include "ui/main/flite_speaker.h"

#include "speech/flite_speech.h"
#include "speech/wave_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Options > Voice's rate, -10 to 10, as Qt's engines take it: from half
// to twice the voice's own pace. The voice's pace stays its own at 0.
std::optional<double> stretchOf(int rate)
{
    rate = std::clamp(rate, -10, 10);
    if (rate == 0) return std::nullopt;
    return std::pow(2.0, -rate / 10.0);
}

}  // namespace

FliteSpeaker::FliteSpeaker(VoiceChoice choice, Player player)
    : choice_(std::move(choice)), player_(std::move(player))
{
}

FliteSpeaker::~FliteSpeaker()
{
    stop();
}

void FliteSpeaker::say(const QString& text)
{
    stop();
    wave_ = quorvel::speech::waveOf(
        quorvel::speech::spoken(text.toStdString(), stretchOf(choice_.rate)));
    player_(&wave_);
}

void FliteSpeaker::stop()
{
    player_(nullptr);
}

QStringList FliteSpeaker::engines()
{
    return {kEngine};
}

QStringList FliteSpeaker::englishVoices(const QString& engine)
{
    return engine == kEngine ? QStringList{kVoice} : QStringList();
}
