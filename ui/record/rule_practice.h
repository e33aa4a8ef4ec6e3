#pragma once

#include "bank/bank.h"

#include <functional>
#include <string>
#include <vector>

// What Progress's Topics tab works on: the bank in use and its name in the
// record, and how the main window starts a practice of some of its templates.
struct RulePractice {
    const quorvel::bank::Bank* bank = nullptr;  // nothing: the built-in bank
    std::string bankName;
    int limit = 20;  // at most this many sentences
    std::function<void(const std::vector<std::size_t>& templates)> start;
};
