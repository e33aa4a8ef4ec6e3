#pragma once

#include "speech/flite_speech.h"

#include <string>

namespace quorvel::speech {

// The samples as a mono MP3 (LAME, variable bit rate tuned for speech), or nothing when LAME
// refuses them.
std::string mp3Of(const Samples& samples);

}  // namespace quorvel::speech
