#pragma once

#include "core/result.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::session {

// What a job did: its files written, or why none was.
struct JobResult {
    enum class Status {
        Written,
        // Files were in the way and the replace policy kept them.
        Kept,
        // Nothing to write, such as a record without mistakes.
        Empty,
        Failed,
    };
    Status status = Status::Written;
    std::vector<std::string> files;  // written, or kept: the ones in the way
    std::optional<Failure> failure;  // why it failed
    int pages = 0;                   // of a PDF or a print
    int cards = 0;                   // of a deck
    int questions = 0;               // of sheets or a quiz, every version counted
    std::optional<unsigned> seed;    // a PDF's, to draw it again

    bool written() const { return status == Status::Written; }
};

}  // namespace quorvel::session
