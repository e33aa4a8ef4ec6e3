/*
 * Answers which topics the blanks of a bank belong to, and turns a choice of topics into text and
 * back. The lookups go from a sentence index to a blank index and treat missing notes as "no
 * topic", so a bank without notes still works as long as every topic is chosen.
 */
#include "bank/blank_notes.h"

#include "bank/bank.h"

#include <algorithm>

namespace quorvel::bank {

TopicSet TopicSet::of(std::initializer_list<Topic> topics)
{
    auto set = none();
    for (const auto topic : topics)
        set.insert(topic);
    return set;
}

std::vector<Topic> TopicSet::topics() const
{
    std::vector<Topic> chosen;
    // Walking kTopics fixes the order, so equal sets give the same list and the same keys text,
    // however they were filled.
    for (const auto topic : kTopics) {
        if (contains(topic)) chosen.push_back(topic);
    }
    return chosen;
}

std::string TopicSet::keys() const
{
    std::string text;
    for (const auto topic : topics()) {
        if (!text.empty()) text += ',';
        text += topicKey(topic);
    }
    return text;
}

std::optional<TopicSet> TopicSet::fromKeys(std::string_view keys)
{
    auto set = none();
    while (!keys.empty()) {
        const auto comma = keys.find(',');
        // Without a comma the length is npos and the key is all that remains. From "time, place"
        // come "time" and then " place", whose space is trimmed off below.
        auto key = keys.substr(0, comma);
        while (key.starts_with(' '))
            key.remove_prefix(1);
        while (key.ends_with(' '))
            key.remove_suffix(1);
        const auto topic = topicOfKey(key);
        if (!topic) return std::nullopt;
        set.insert(*topic);
        if (comma == std::string_view::npos) break;
        keys.remove_prefix(comma + 1);
    }
    // Empty input skips the loop and ends here, so a caller never gets a set without topics.
    if (set.empty()) return std::nullopt;
    return set;
}

const BlankNote* noteOf(const Bank& bank, std::size_t sentence, std::size_t blank)
{
    if (sentence >= bank.notes.size()) return nullptr;
    const auto& notes = bank.notes[sentence];
    // The pointer leads into the bank's own notes and is good only as long as they are.
    return blank < notes.size() ? &notes[blank] : nullptr;
}

bool hasTopic(const Bank& bank, std::size_t sentence, TopicSet topics)
{
    // This has to come first: a sentence without notes would fail the tests below and drop out of
    // an unnarrowed choice.
    if (topics.isAll()) return true;
    if (sentence >= bank.notes.size()) return false;
    const auto& notes = bank.notes[sentence];
    // One matching blank is enough, whatever the topics of the others.
    return std::any_of(notes.begin(), notes.end(), [topics](const BlankNote& note) {
        const auto topic = note.topic();
        return topic && topics.contains(*topic);
    });
}

std::vector<std::size_t> sentencesOfTopics(const Bank& bank, TopicSet topics)
{
    std::vector<std::size_t> chosen;
    chosen.reserve(bank.templates.size());
    for (std::size_t sentence = 0; sentence < bank.templates.size(); ++sentence) {
        if (hasTopic(bank, sentence, topics)) chosen.push_back(sentence);
    }
    return chosen;
}

bool namesTopics(const Bank& bank)
{
    return std::any_of(bank.notes.begin(), bank.notes.end(), [](const SentenceNotes& notes) {
        return std::any_of(notes.begin(), notes.end(),
                           [](const BlankNote& note) { return note.topic().has_value(); });
    });
}

}  // namespace quorvel::bank
