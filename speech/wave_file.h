#pragma once

#include "speech/flite_speech.h"

#include <string>

namespace quorvel::speech {

// The samples as a WAV file in memory (RIFF, 16-bit PCM, mono): what Windows' PlaySound
// plays from memory.
std::string waveOf(const Samples& samples);

}  // namespace quorvel::speech
