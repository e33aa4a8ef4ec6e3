/*
 * Encodes one spoken text as an MP3 in memory: LAME is set to mono at the samples' own rate, given
 * them all in one call, then flushed, and the buffer is cut to the bytes written. An encoder error
 * gives an empty string.
 */
#include "speech/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>

namespace quorvel::speech {
namespace {

struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Quality 7 of LAME's 0 (best) to 9 (smallest): clear speech at about 24 kbit/s.
constexpr int kVbrQuality = 7;

}  // namespace

std::string mp3Of(const Samples& samples)
{
    std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
    // Rate 0 is what spoken leaves when flite gave no wave.
    if (!lame || samples.rate <= 0) return {};
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), samples.rate);
    lame_set_out_samplerate(lame.get(), samples.rate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), kVbrQuality);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) return {};
    // The count sizes the buffer: 16000 samples make 16000 + 4000 + 7200 = 27200 bytes.
    const int count = static_cast<int>(samples.pcm.size());
    // LAME's own bound for a buffer that holds every frame of the samples.
    std::string mp3(static_cast<std::size_t>(count + count / 4 + 7200), '\0');
    auto* out = reinterpret_cast<unsigned char*>(mp3.data());
    const int size = static_cast<int>(mp3.size());
    const int encoded =
        lame_encode_buffer(lame.get(), samples.pcm.data(), nullptr, count, out, size);
    if (encoded < 0) return {};
    // LAME still holds the last samples; they go behind the bytes already written, in the room
    // left.
    const int flushed = lame_encode_flush(lame.get(), out + encoded, size - encoded);
    if (flushed < 0) return {};
    mp3.resize(static_cast<std::size_t>(encoded + flushed));
    return mp3;
}

}  // namespace quorvel::speech
