/*
 * Builds a 44-byte header, then the samples, every number written low byte first through put.
 */
#include "speech/wave_file.h"

#include <cstdint>

namespace quorvel::speech {
namespace {

// RIFF is little-endian whatever the machine.
void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string waveOf(const Samples& samples)
{
    const auto dataBytes = std::uint32_t(samples.pcm.size() * 2);
    const auto rate = std::uint32_t(samples.rate);
    std::string wave;
    wave.reserve(44 + dataBytes);
    wave += "RIFF";
    // Counts what follows this field: 100 samples are 200 bytes of data, so 236.
    put(wave, 36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(wave, 16, 4);
    put(wave, 1, 2);  // PCM
    put(wave, 1, 2);  // mono
    put(wave, rate, 4);
    // Bytes per second, then bytes per sample: 16-bit mono takes two.
    put(wave, rate * 2, 4);
    put(wave, 2, 2);
    put(wave, 16, 2);
    wave += "data";
    put(wave, dataBytes, 4);
    for (const short sample : samples.pcm)
        put(wave, std::uint16_t(sample), 2);
    return wave;
}

}  // namespace quorvel::speech
