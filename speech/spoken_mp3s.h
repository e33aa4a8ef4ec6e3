#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvel::speech {

// Called on the caller's thread as texts are done.
using TextsDone = std::function<void(int done, int total)>;

// Each text read aloud as an MP3, in the order given, made on every core; an empty string
// for a text that gave no sound.
std::vector<std::string> spokenMp3s(const std::vector<std::string>& texts,
                                    const TextsDone& progress = {});

}  // namespace quorvel::speech
