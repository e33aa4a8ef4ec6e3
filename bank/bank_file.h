#pragma once

#include "bank/bank_parser.h"
#include "bank/loaded_bank.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::bank {

// A bank read from a file, or why not: lines "FILE:LINE:COLUMN: message",
// FILE as the caller named it.
struct BankFileLoad {
    std::optional<LoadedBank> bank;
    std::vector<std::string> errorLines;
    // "FILE:LINE:COLUMN: warning: ..." for a bank that loads all the same.
    std::vector<std::string> warningLines;
};

// The error lines name the file as `shownName`, or as `path` when it is empty.
BankFileLoad loadBankFile(const std::string& path, const std::string& shownName = {});

}  // namespace quorvel::bank
