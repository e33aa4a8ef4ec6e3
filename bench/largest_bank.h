#pragma once

#include "bank/bank_parser.h"

#include <string>

namespace quorvel::benchdata {

// A bank at the sentence limit: 10,000 sentences of one to three groups,
// drawing from 50 lists of 20 entries, with a comment now and then.
inline std::string largestBank()
{
    std::string text = "Quorvel sentence bank 1\ntitle: The largest bank\n";
    for (int list = 0; list < 50; ++list) {
        text.append("list place_").append(std::to_string(list)).append(":");
        for (int entry = 0; entry < 20; ++entry)
            text.append(entry ? " | " : " ").append("the old house ").append(std::to_string(entry));
        text += '\n';
    }
    for (std::size_t k = 0; k < bank::kMaxBankSentences; ++k) {
        if (k % 100 == 0) text.append("# part ").append(std::to_string(k / 100)).append("\n");
        const auto place = std::to_string(k % 50);
        text.append("Sentence ").append(std::to_string(k)).append(" was written [in] {place_");
        text.append(place).append("}");
        if (k % 2) text.append(" [at] the end [of] the day");
        if (k % 3 == 0) text.append(", and again [by] {place_").append(place).append("}");
        text += '\n';
    }
    return text;
}

}  // namespace quorvel::benchdata
