#include "speech/flite_speech.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace quorvel::speech {
namespace {

cst_voice* voice()
{
    static std::once_flag registered;
    static cst_voice* slt = nullptr;
    std::call_once(registered, [] {
        flite_init();
        slt = register_cmu_us_slt(nullptr);
    });
    return slt;
}

// FNV-1a: the same seed for the same text on every build and system.
unsigned seedOf(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

Samples spoken(const std::string& text, std::optional<double> stretch)
{
    auto* slt = voice();
    static std::mutex one;
    const std::lock_guard guard(one);
    std::srand(seedOf(text));
    // The voice is shared: its own stretch is back once this text is said.
    const float own = flite_get_param_float(slt->features, "duration_stretch", 1.0f);
    if (stretch) flite_feat_set_float(slt->features, "duration_stretch", float(*stretch));
    cst_wave* wave = flite_text_to_wave(text.c_str(), slt);
    if (stretch) flite_feat_set_float(slt->features, "duration_stretch", own);
    Samples samples;
    if (!wave) return samples;
    samples.pcm.assign(wave->samples, wave->samples + wave->num_samples * wave->num_channels);
    samples.rate = wave->sample_rate;
    delete_wave(wave);
    return samples;
}

}  // namespace quorvel::speech
