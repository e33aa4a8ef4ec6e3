#pragma once

#include <string>
#include <vector>

namespace quorvel::speech {

struct Samples {
    std::vector<short> pcm;  // mono, 16 bit
    int rate = 0;
};

// The text read aloud by flite's US English voice slt. The voice is registered once and
// shared: synthesis only reads it. The noise flite mixes into unvoiced sounds comes from
// rand(), seeded here from the text, so that a text always sounds the same: the program's
// rand, one sequence per thread (core/thread_rand.h).
Samples spoken(const std::string& text);

}  // namespace quorvel::speech
