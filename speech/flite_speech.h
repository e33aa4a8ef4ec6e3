#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel::speech {

struct Samples {
    std::vector<short> pcm;  // mono, 16 bit
    int rate = 0;
};

// The text read aloud by flite's US English voice slt, one text at a time: flite's
// thread safety is not documented, and the noise it mixes into unvoiced sounds comes from
// the C library's one rand(), seeded here from the text so that a text always sounds the
// same. Callers may encode in parallel.
// A stretch above 1 speaks slower (flite's duration_stretch); none keeps the voice's own.
Samples spoken(const std::string& text, std::optional<double> stretch = std::nullopt);

}  // namespace quorvel::speech
