#pragma once

#include "bank/bank.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::bank {

// The first line of every sentence-bank file: the format and its version.
inline constexpr std::string_view kBankHeader = "Quorvel sentence bank 1";

// The bank in the sentence-bank format, LF line ends: the title when there is
// one, list n as "list NAME: entry | entry" with NAME listNames[n] (its
// number when no names are given), then the templates as they stand.
std::string bankFileText(const Bank& bank, std::span<const std::string> listNames = {});

struct BankSummary {
    std::size_t sentences = 0;
    std::size_t lists = 0;
    std::size_t groups = 0;  // preposition groups over all templates
};
BankSummary summarise(const Bank& bank);

}  // namespace quorvel::bank
