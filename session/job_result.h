#pragma once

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
    // When failed: the file that could not be written, when it was a file,
    // and the reason, in English.
    std::string failedFile;
    std::string error;
    int pages = 0;  // of a PDF or a print
    int cards = 0;  // of a deck

    bool written() const { return status == Status::Written; }
};

}  // namespace quorvel::session
