#include "speech/spoken_mp3s.h"
#include "tests/support/mp3_duration.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using quorvel::fixtures::decodedMp3;
using quorvel::speech::spokenMp3s;

const std::vector<std::string> kSentences = {
    "We met at noon.",
    "She has lived in Paris since 1999, with her sister.",
    "The train from New York arrives at platform 3 on Monday morning, just after 9 o'clock.",
    "He's good at chess.",
    "On Monday.",
};

// Each MP3 is mono, decodes, and plays about as long as its sentence takes to say.
TEST(SpokenMp3s, EachSentenceDecodesAsMonoSpeechOfItsLength)
{
    const auto mp3s = spokenMp3s(kSentences);
    ASSERT_EQ(mp3s.size(), kSentences.size());
    for (std::size_t i = 0; i < kSentences.size(); ++i) {
        SCOPED_TRACE(kSentences[i]);
        const auto decoded = decodedMp3(mp3s[i]);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, 1);
        EXPECT_GE(decoded->rate, 16000);
        const double perCharacter = decoded->seconds / double(kSentences[i].size());
        EXPECT_GE(perCharacter, 0.05);
        EXPECT_LE(perCharacter, 0.25);
        // Small enough for a deck of hundreds: under 64 kbit/s on average.
        EXPECT_LT(double(mp3s[i].size()) * 8 / decoded->seconds, 64000);
    }
    // The longest sentence plays longest: the files are not mixed up.
    EXPECT_GT(decodedMp3(mp3s[2])->seconds, decodedMp3(mp3s[0])->seconds * 2);
    EXPECT_GT(decodedMp3(mp3s[1])->seconds, decodedMp3(mp3s[4])->seconds);
}

// A sentence sounds the same at every export, whichever thread reads it and whatever else
// is read at the same time, so that a re-exported deck brings the same media files.
TEST(SpokenMp3s, TheSameSentenceGivesTheSameBytesOnEveryThread)
{
    std::vector<std::string> many;
    for (int i = 0; i < 6; ++i)
        many.insert(many.end(), kSentences.rbegin(), kSentences.rend());
    const auto once = spokenMp3s({kSentences[1]});
    const auto all = spokenMp3s(many);
    ASSERT_EQ(all.size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i) {
        if (many[i] == kSentences[1]) {
            EXPECT_TRUE(all[i] == once.front()) << i;
        }
        EXPECT_TRUE(all[i] == all[i % kSentences.size()]) << i;
    }
    EXPECT_FALSE(all[0] == all[1]);
}

TEST(SpokenMp3s, TellsProgressOnTheCallersThreadUpToTheTotal)
{
    const auto caller = std::this_thread::get_id();
    std::vector<int> told;
    const auto mp3s = spokenMp3s(kSentences, [&](int done, int total) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(total, static_cast<int>(kSentences.size()));
        told.push_back(done);
    });
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), static_cast<int>(kSentences.size()));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_TRUE(spokenMp3s({}).empty());
}

}  // namespace
