#pragma once

#include "bank/rules.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bank {

struct Bank;

// What a bank knows about one blank beyond its preposition.
struct BlankNote {
    const Rule* rule = nullptr;      // the rule, when the bank names one
    std::optional<Topic> topicOnly;  // a topic named without a rule
    // Other prepositions accepted here with the same meaning, lower case.
    std::vector<std::string> alternatives;

    std::optional<Topic> topic() const
    {
        return rule ? std::optional<Topic>(rule->topic) : topicOnly;
    }
    bool empty() const { return !rule && !topicOnly && alternatives.empty(); }
    bool operator==(const BlankNote&) const = default;
};

// One note per blank of a template, in the order of its blanks; a template
// without notes has none.
using SentenceNotes = std::vector<BlankNote>;

// A choice of topics; all of them unless narrowed.
class TopicSet {
public:
    static TopicSet all() { return TopicSet(kAll); }
    static TopicSet none() { return TopicSet(0); }
    static TopicSet of(std::initializer_list<Topic> topics);

    bool contains(Topic topic) const { return (bits_ & bit(topic)) != 0; }
    void insert(Topic topic) { bits_ |= bit(topic); }
    void erase(Topic topic) { bits_ &= static_cast<std::uint8_t>(~bit(topic)); }
    bool isAll() const { return bits_ == kAll; }
    bool empty() const { return bits_ == 0; }
    std::vector<Topic> topics() const;
    bool operator==(const TopicSet&) const = default;

    // "time,place": the keys joined by commas; "" for none.
    std::string keys() const;
    // Reads "time,place"; nothing when a key is unknown or the list empty.
    static std::optional<TopicSet> fromKeys(std::string_view keys);

private:
    static constexpr std::uint8_t kAll = 0x3F;
    explicit TopicSet(std::uint8_t bits) : bits_(bits) {}
    static std::uint8_t bit(Topic topic) { return static_cast<std::uint8_t>(1u << int(topic)); }
    std::uint8_t bits_;
};

// The note of a blank (both from 0), or nothing when the bank has none.
const BlankNote* noteOf(const Bank& bank, std::size_t sentence, std::size_t blank);

// Whether a template has a blank of one of the topics. With every topic
// chosen each template has, notes or not.
bool hasTopic(const Bank& bank, std::size_t sentence, TopicSet topics);

// The templates that have a blank of one of the topics, in bank order.
std::vector<std::size_t> sentencesOfTopics(const Bank& bank, TopicSet topics);

// Whether any blank of the bank has a topic: a bank that names none cannot
// be narrowed to some.
bool namesTopics(const Bank& bank);

}  // namespace quorvel::bank
