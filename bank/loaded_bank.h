#pragma once

#include "bank/bank.h"
#include "bank/rules.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvel::bank {

// A rule a bank file defines for its own blanks.
struct OwnRule {
    std::string key;
    Topic topic = Topic::Other;
    std::string name;
    std::string hint;
    std::string explanation;
    std::string examples;

    bool operator==(const OwnRule&) const = default;
};

// What a file says of one blank: a rule's key or a topic, and alternatives.
struct BlankAnnotation {
    std::string rule;  // a key of the bank's own rules or of the built-in ones
    std::optional<Topic> topic;
    std::vector<std::string> alternatives;

    bool operator==(const BlankAnnotation&) const = default;
};

struct BankAnnotations {
    std::vector<OwnRule> rules;
    // Per template, in bank order; empty when the file annotates nothing.
    std::vector<std::vector<BlankAnnotation>> blanks;
};

// A bank that owns its text, read from a sentence-bank file. It hands out the
// same view as the built-in bank, so the generator, the drill and the sheets
// run on it unchanged. Moving it keeps the view where it is.
class LoadedBank {
public:
    // The templates name lists by number, "{n}" for list n; listNames[n] is
    // the name the file gave it.
    LoadedBank(std::string title, std::vector<std::string> listNames,
               std::vector<std::vector<std::string>> lists, std::vector<std::string> templates,
               BankAnnotations annotations = {});
    LoadedBank(LoadedBank&&) noexcept;
    LoadedBank& operator=(LoadedBank&&) noexcept;
    ~LoadedBank();

    const Bank& view() const;
    std::span<const std::string> listNames() const;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

// The title in a record name made for a loaded bank: "Trip 3B 0a1b2c3d" gives
// "Trip 3B". Any other name comes back as it is.
std::string titleOfRecordName(std::string_view recordName);

}  // namespace quorvel::bank
