#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quorvel::bank {

// What kind of use a blank's preposition has; a teacher plans by it and a
// learner drills by it.
enum class Topic { Time, Place, Movement, Dependent, Phrase, Other };

inline constexpr Topic kTopics[] = {Topic::Time,      Topic::Place,  Topic::Movement,
                                    Topic::Dependent, Topic::Phrase, Topic::Other};

// "time", "place", ...: the topic's name in bank files and on the command line.
std::string_view topicKey(Topic topic);
std::optional<Topic> topicOfKey(std::string_view key);

// Why a preposition stands where it does. The texts are English; the window
// translates the built-in ones. The examples stay English everywhere.
struct Rule {
    std::string_view key;  // stable: bank files and the record name it
    Topic topic = Topic::Other;
    std::string_view name;         // "days and dates"
    std::string_view hint;         // what the blank asks for, never its preposition
    std::string_view explanation;  // one sentence
    std::string_view examples;     // "on Monday, on 5 May"

    // A preposition that belongs to the word before it or to a fixed phrase
    // is learned with it, not reasoned out.
    bool learnedAsPair() const { return topic == Topic::Dependent || topic == Topic::Phrase; }
};

// The rules every bank may name, in the order they are listed.
std::span<const Rule> builtInRules();
const Rule* builtInRule(std::string_view key);

}  // namespace quorvel::bank
