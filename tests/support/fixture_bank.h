#pragma once

#include "bank/bank.h"
#include "bank/generator.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace quorvel::fixtures {

// A small bank for tests: the given templates over 67 word lists that each
// hold one word, "w0" to "w66", unless a test puts its own words in.
class FixtureBank {
public:
    explicit FixtureBank(std::vector<std::string> templates,
                         std::map<std::size_t, std::vector<std::string_view>> words = {})
        : texts_(templates.begin(), templates.end()), entries_(67)
    {
        for (const auto& text : texts_)
            templates_.emplace_back(text);
        for (std::size_t list = 0; list < entries_.size(); ++list) {
            names_.push_back(std::string("w").append(std::to_string(list)));
            entries_[list] = {names_.back()};
        }
        for (auto& [list, entries] : words)
            entries_[list] = std::move(entries);
        for (const auto& entries : entries_)
            lists_.emplace_back(entries);
    }

    // count templates "Sentence k lies [in] the box", k = 1 to count.
    static FixtureBank numbered(int count)
    {
        std::vector<std::string> templates;
        for (int k = 1; k <= count; ++k) {
            templates.push_back(std::string("Sentence ").append(std::to_string(k)) +
                                " lies [in] the box");
        }
        return FixtureBank(std::move(templates));
    }

    FixtureBank(const FixtureBank&) = delete;
    FixtureBank(FixtureBank&&) = default;

    bank::Bank bank() const { return {templates_, lists_}; }
    bank::UsedTable cleared() const { return bank::UsedTable(templates_.size(), false); }

private:
    std::deque<std::string> texts_;  // stable storage behind the views
    std::deque<std::string> names_;
    std::vector<std::string_view> templates_;
    std::vector<std::vector<std::string_view>> entries_;
    std::vector<bank::WordList> lists_;
};

}  // namespace quorvel::fixtures
