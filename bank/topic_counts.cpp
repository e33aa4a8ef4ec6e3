/*
 * Counts a bank's blanks by rule or by topic and also writes them out one by one. Both counts run
 * through countBy(), which visits the blanks, groups them by the key its caller derives from each
 * blank's note, and sorts the groups with orderOf(). Blanks are found by their opening brackets,
 * and a bracket's position in the template picks its note, so counts and listing number them
 * alike. The bank is only read.
 */
#include "bank/topic_counts.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace quorvel::bank {
namespace {

// Where a rule or a topic stands in the listing order.
std::tuple<int, int, std::size_t> orderOf(const RuleCount& count, const Bank& bank)
{
    // 99 lies above the topics' values, 0 to 5, so blanks without a topic sort last.
    const int topic = count.topic ? static_cast<int>(*count.topic) : 99;
    if (!count.rule) return {topic, 2, 0};
    const auto builtIn = builtInRules();
    // Compares addresses, not keys, so a bank's own rule that shares a built-in key still takes
    // the branch below. Each subtraction is valid only within its own array.
    if (builtInRule(count.rule->key) == count.rule)
        return {topic, 0, static_cast<std::size_t>(count.rule - builtIn.data())};
    return {topic, 1, static_cast<std::size_t>(count.rule - bank.ownRules.data())};
}

template <typename KeyOf>
std::vector<RuleCount> countBy(const Bank& bank, KeyOf keyOf)
{
    using Key = std::pair<std::optional<Topic>, const Rule*>;
    std::map<Key, RuleCount> counts;
    // A set keeps a sentence once: two blanks under one key in the same sentence add 2 to blanks
    // but 1 to sentences.
    std::map<Key, std::set<std::size_t>> sentences;
    for (std::size_t s = 0; s < bank.templates.size(); ++s) {
        const auto sentence = bank.templates[s];
        const auto groups =
            static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), '['));
        for (std::size_t b = 0; b < groups; ++b) {
            const auto* note = noteOf(bank, s, b);
            const Key key = keyOf(note);
            auto& count = counts[key];
            count.topic = key.first;
            count.rule = key.second;
            ++count.blanks;
            sentences[key].insert(s);
        }
    }
    std::vector<RuleCount> listed;
    for (auto& [key, count] : counts) {
        count.sentences = sentences[key].size();
        listed.push_back(count);
    }
    // The map puts blanks without a topic first and orders rules by address, so the listing order
    // has to be made here.
    std::sort(listed.begin(), listed.end(), [&bank](const RuleCount& a, const RuleCount& b) {
        return orderOf(a, bank) < orderOf(b, bank);
    });
    return listed;
}

}  // namespace

std::vector<RuleCount> ruleCounts(const Bank& bank)
{
    return countBy(bank, [](const BlankNote* note) {
        return std::pair(note ? note->topic() : std::nullopt, note ? note->rule : nullptr);
    });
}

std::vector<RuleCount> topicCounts(const Bank& bank)
{
    auto counts = countBy(bank, [](const BlankNote* note) {
        return std::pair(note ? note->topic() : std::nullopt, static_cast<const Rule*>(nullptr));
    });
    for (const auto topic : kTopics) {
        if (std::none_of(counts.begin(), counts.end(),
                         [topic](const RuleCount& c) { return c.topic == topic; }))
            counts.push_back({topic, nullptr, 0, 0});
    }
    // The zero rows were appended at the end, even after a row without a topic, so they are moved
    // into place.
    std::stable_sort(counts.begin(), counts.end(), [](const RuleCount& a, const RuleCount& b) {
        return (a.topic ? static_cast<int>(*a.topic) : 99) <
               (b.topic ? static_cast<int>(*b.topic) : 99);
    });
    return counts;
}

std::string blankListing(const Bank& bank)
{
    std::string text;
    for (std::size_t s = 0; s < bank.templates.size(); ++s) {
        const auto sentence = bank.templates[s];
        std::size_t blank = 0;
        for (auto open = sentence.find('['); open != std::string_view::npos;
             open = sentence.find('[', open + 1), ++blank) {
            const auto close = sentence.find(']', open);
            const auto* note = noteOf(bank, s, blank);
            const auto topic = note ? note->topic() : std::nullopt;
            text.append(std::to_string(s + 1)).append("\t").append(std::to_string(blank + 1));
            text.append("\t").append(sentence.substr(open + 1, close - open - 1));
            // An empty field still gets its tab, so the later columns keep their places.
            text.append("\t").append(topic ? topicKey(*topic) : std::string_view());
            text.append("\t").append(note && note->rule ? note->rule->name : std::string_view());
            text.append("\t");
            if (note) {
                for (std::size_t k = 0; k < note->alternatives.size(); ++k)
                    text.append(k ? "," : "").append(note->alternatives[k]);
            }
            text += '\n';
        }
    }
    return text;
}

}  // namespace quorvel::bank
