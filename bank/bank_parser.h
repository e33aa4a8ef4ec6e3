#pragma once

#include "bank/loaded_bank.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bank {

inline constexpr std::size_t kMaxBankBytes = 10'000'000;
inline constexpr std::size_t kMaxBankSentences = 10'000;
inline constexpr std::size_t kMaxBankLists = 1'000;
inline constexpr std::size_t kMaxListEntries = 1'000;
inline constexpr std::size_t kMaxSentenceGroups = 10;

// One fault of a file, at a line and a column (both from 1; columns count
// characters, not bytes).
struct BankError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    bool operator==(const BankError&) const = default;
};

// Either the bank or every error of the file, in file order; never both.
// Warnings, also in file order, are doubts that do not refuse the bank.
struct BankParse {
    std::optional<LoadedBank> bank;
    std::vector<BankError> errors;
    std::vector<BankError> warnings;
};

// Reads the bytes of a sentence-bank file.
BankParse parseBank(std::string_view bytes);

}  // namespace quorvel::bank
