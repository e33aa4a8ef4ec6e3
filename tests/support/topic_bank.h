#pragma once

#include "bank/bank_parser.h"

#include <string>

namespace quorvel::fixtures {

// An annotated bank: `time` sentences with a time blank, `place` with a place
// blank, `both` with one of each, `movement` with a movement blank, in this
// order; each sentence names its number, so no two are alike.
inline bank::LoadedBank topicBank(int time, int place, int both, int movement)
{
    std::string text = "Quorvel sentence bank 1\n";
    const auto add = [&text](int count, const char* pattern) {
        for (int k = 1; k <= count; ++k) {
            std::string line = pattern;
            line.replace(line.find("%N"), 2, std::to_string(k));
            text += line + '\n';
        }
    };
    add(time, "We met %N [at#time-clock] noon");
    add(place, "Box %N lies [in#place-inside] the car");
    add(both, "[On#time-day] Monday %N we sat [at#place-point] home");
    add(movement, "Car %N drove [to#move-to] town");
    auto parsed = bank::parseBank(text);
    return std::move(*parsed.bank);
}

}  // namespace quorvel::fixtures
