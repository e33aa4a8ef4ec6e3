/*
 * Checks that sentences become well-formed WAV bytes and that a speaker hands them to its player
 * in the right order. No sound is needed: the speaker gets a recording callback in place of a real
 * player, and the recorded bytes are parsed back into channels, rate, bits and seconds. The tests
 * then compare durations with sentence length and speaking rate. On Windows, a further test loads
 * the voice module and asks its speaker for the same engine and voice names.
 */
#include "ui/main/flite_speaker.h"
#include "speech/wave_file.h"

#ifdef _WIN32
#include "modules/module_loader.h"
#include "modules/voice_engine.h"
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Walks from the last byte down, so the highest byte is shifted furthest: bytes 34 12 give 0x12,
// then 0x1234. A size above 4 would push the high bytes out of the result, and at() throws when
// the field runs past the end.
std::uint32_t le(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

// What a WAV's header says, checked against its own length.
struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
};

std::optional<Wave> readWave(const std::string& bytes)
{
    // The length test must come first, since the fields read below lie within these 44 bytes.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || bytes.compare(36, 4, "data") != 0)
        return std::nullopt;
    // The first size leaves out the 8 bytes before and including itself, the second the whole
    // 44-byte header. With 10 bytes of samples the file has 54, so they must read 46 and 10.
    if (le(bytes, 4, 4) != bytes.size() - 8 || le(bytes, 40, 4) != bytes.size() - 44 ||
        le(bytes, 20, 2) != 1)
        return std::nullopt;
    Wave wave{int(le(bytes, 22, 2)), int(le(bytes, 24, 4)), int(le(bytes, 34, 2)), 0};
    // Bytes per second must agree with the other fields: 16000 Hz, one channel and 16 bits give
    // 32000.
    if (le(bytes, 28, 4) != std::uint32_t(wave.rate * wave.channels * wave.bits / 8))
        return std::nullopt;
    wave.seconds = double(bytes.size() - 44) / le(bytes, 28, 4);
    return wave;
}

TEST(WaveFile, HeaderAndSamplesAreLittleEndianPcm)
{
    const quorvel::speech::Samples samples{{0, 1, -1, 0x1234, -32768}, 16000};
    const auto bytes = quorvel::speech::waveOf(samples);
    const auto wave = readWave(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, 16000);
    EXPECT_EQ(wave->bits, 16);
    // The explicit length of 10 keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(44), std::string("\x00\x00\x01\x00\xff\xff\x34\x12\x00\x80", 10));
}

// The player's calls: each wave played (copied, as PlaySound reads it from
// the speaker's memory until the next), and the stops.
struct Played {
    std::vector<std::string> waves;
    int stops = 0;
    // The callback holds a pointer to this object, so it must outlive the speaker; the tests
    // declare it first for that reason.
    FliteSpeaker::Player player()
    {
        return [this](const std::string* wave) {
            if (wave)
                waves.push_back(*wave);
            else
                ++stops;
        };
    }
};

TEST(FliteSpeaker, NamesItsEngineAndEnglishVoice)
{
    Played played;
    FliteSpeaker speaker({}, played.player());
    EXPECT_TRUE(speaker.available());
    EXPECT_EQ(speaker.engines(), QStringList{"flite"});
    EXPECT_EQ(speaker.englishVoices("flite"), QStringList{"slt"});
    EXPECT_EQ(speaker.englishVoices("sapi"), QStringList());
}

TEST(FliteSpeaker, SaysEachSentenceAsAWaveOfItsLengthAfterStoppingTheLast)
{
    Played played;
    FliteSpeaker speaker({}, played.player());
    const std::vector<QString> sentences = {"On Monday.",
                                            "The train from New York arrives at platform 3 on "
                                            "Monday morning, just after 9 o'clock."};
    for (const auto& sentence : sentences)
        speaker.say(sentence);
    // Counted straight after the calls, so say() has to reach the player before it returns.
    ASSERT_EQ(played.waves.size(), sentences.size());
    // One stop for each sentence, the first included, although nothing was playing yet.
    EXPECT_EQ(played.stops, 2);
    std::vector<double> seconds;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        SCOPED_TRACE(sentences[i].toStdString());
        const auto wave = readWave(played.waves[i]);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bits, 16);
        EXPECT_GE(wave->rate, 16000);
        const double perCharacter = wave->seconds / sentences[i].size();
        // For the 10 characters of "On Monday." this allows 0.5 to 2.5 seconds.
        EXPECT_GE(perCharacter, 0.05);
        EXPECT_LE(perCharacter, 0.25);
        seconds.push_back(wave->seconds);
    }
    EXPECT_GT(seconds[1], 3 * seconds[0]);
    speaker.stop();
    EXPECT_EQ(played.stops, 3);
}

// The rate of Options > Voice: the slowest takes well over the voice's own
// time, the fastest well under; the same rate, the same wave.
TEST(FliteSpeaker, RateStretchesTheSentence)
{
    Played played;
    FliteSpeaker speaker({}, played.player());
    const QString sentence = "She has lived in Paris since 1999, with her sister.";
    std::vector<double> seconds;
    // Rate 0 comes again after 10, so a setting left over from the faster rate would make the last
    // wave differ from the second.
    for (const int rate : {-10, 0, 10, 0}) {
        speaker.use({"flite", "slt", rate});
        speaker.say(sentence);
        const auto wave = readWave(played.waves.back());
        ASSERT_TRUE(wave);
        seconds.push_back(wave->seconds);
    }
    EXPECT_GT(seconds[0], 1.5 * seconds[1]);
    EXPECT_LT(seconds[2], 0.75 * seconds[1]);
    EXPECT_EQ(played.waves[1], played.waves[3]);
}

#ifdef _WIN32
// Where Qt TextToSpeech is absent, the voice module is flite's.
TEST(VoiceModule, IsFliteWithItsVoiceSlt)
{
    const auto engine = quorvel::modules::loadModule<quorvel::modules::VoiceEngine>();
    ASSERT_TRUE(engine) << engine.error().message;
    // The load can succeed and still hold a null engine, so both levels are checked before the
    // call through it.
    ASSERT_TRUE(*engine);
    const auto speaker = (*engine)->speaker({});
    ASSERT_TRUE(speaker);
    EXPECT_TRUE(speaker->available());
    EXPECT_EQ(speaker->engines(), QStringList{"flite"});
    EXPECT_EQ(speaker->englishVoices("flite"), QStringList{"slt"});
}
#endif

}  // namespace
