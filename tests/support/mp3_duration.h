#pragma once

// Decoding an MP3 back in tests with LAME's own decoder: how long it plays, or nothing when
// it does not decode.
#include <lame/lame.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::fixtures {

struct Decoded {
    double seconds = 0;
    int rate = 0;
    int channels = 0;
};

inline std::optional<Decoded> decodedMp3(const std::string& mp3)
{
    if (mp3.empty()) return std::nullopt;
    hip_t hip = hip_decode_init();
    if (!hip) return std::nullopt;
    std::vector<unsigned char> in(mp3.begin(), mp3.end());
    // hip_decode gives at most a frame's samples a call: the rest come with no more input.
    std::vector<short> left(1152 * 16), right(1152 * 16);
    mp3data_struct header{};
    long samples = 0;
    bool failed = false;
    constexpr std::size_t kChunk = 512;
    for (std::size_t at = 0; at < in.size() && !failed; at += kChunk) {
        const auto size = std::min(kChunk, in.size() - at);
        int got = hip_decode_headers(hip, in.data() + at, size, left.data(), right.data(), &header);
        while (got > 0) {
            samples += got;
            got = hip_decode_headers(hip, nullptr, 0, left.data(), right.data(), &header);
        }
        failed = got < 0;
    }
    hip_decode_exit(hip);
    if (failed || !header.header_parsed || header.samplerate <= 0 || samples == 0)
        return std::nullopt;
    return Decoded{double(samples) / header.samplerate, header.samplerate, header.stereo};
}

}  // namespace quorvel::fixtures
