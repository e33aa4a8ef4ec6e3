/*
 * Builds the multiple-choice options for the blanks of a question. optionsForQuestion finds the
 * expected prepositions through checkBlanks and calls chooseOptions for each, which fills the list
 * from the learner's own confusions, then from fixed groups of prepositions, then from the rest of
 * the bank in random order, until the count is reached. Texts are compared trimmed and in lower
 * case, so optionForBlank restores the capital where a blank starts a sentence. The caller's
 * engine advances with the shuffles, so the order of calls affects the outcome.
 */
#include "drill/answer_options.h"

#include "drill/correction.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

namespace quorvel::drill {

namespace {

// Groups of prepositions that English learners commonly mix up. A
// preposition may stand in several groups; earlier groups are closer.
const std::array<std::initializer_list<std::string_view>, 24> kConfusedGroups{{
    {"in", "on", "at"},
    {"to", "for"},
    {"by", "with", "until"},
    {"of", "from", "off"},
    {"into", "in"},
    {"onto", "on"},
    {"over", "above"},
    {"under", "below"},
    {"among", "between"},
    {"since", "for", "during"},
    {"across", "through", "over"},
    {"towards", "to"},
    {"about", "of", "on"},
    {"until", "till", "by"},
    {"during", "while", "for"},
    {"beside", "besides", "next to"},
    {"out of", "from", "off"},
    {"inside", "in", "within"},
    {"along", "across", "through"},
    {"behind", "after", "before"},
    {"near", "next to", "by"},
    {"beneath", "under", "below"},
    {"against", "with", "on"},
    {"past", "by", "beyond"},
}};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // Text of spaces only ends here; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> commonConfusions(std::string_view preposition)
{
    const std::string key = bank::lowerCased(preposition);
    std::vector<std::string> result;
    for (const auto& group : kConfusedGroups) {
        if (std::find(group.begin(), group.end(), key) == group.end()) continue;
        for (const auto other : group) {
            // The order of the groups ranks the result, and repeats are dropped: "in" gives on,
            // at, into, inside, within.
            if (other != key && std::find(result.begin(), result.end(), other) == result.end()) {
                result.emplace_back(other);
            }
        }
    }
    return result;
}

std::vector<std::string> bankPrepositions(const bank::Bank& bank)
{
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const auto line : bank.templates) {
        for (auto open = line.find('['); open != std::string_view::npos;
             open = line.find('[', open + 1)) {
            const auto close = line.find(']', open);
            // An opening bracket without a closing one ends the scan of that template; earlier
            // groups in it are kept.
            if (close == std::string_view::npos) break;
            auto group = bank::lowerCased(line.substr(open + 1, close - open - 1));
            // Keeps the order of first appearance, which the set alone would lose.
            if (seen.insert(group).second) result.push_back(std::move(group));
        }
    }
    return result;
}

std::vector<std::string> chooseOptions(std::string_view correct, const OptionSources& sources,
                                       bank::RandomEngine& engine, std::size_t count)
{
    std::vector<std::string> options;
    if (count == 0) return options;
    const std::string key = bank::lowerCased(trimmed(correct));
    // The correct answer goes in first, so the count cannot push it out; the last shuffle hides
    // its place.
    options.push_back(key);
    std::set<std::string> taken{key};
    // Accepted alternatives are marked as taken but not offered, or a question would have two
    // right options.
    for (const auto& alternative : sources.accepted)
        taken.insert(bank::lowerCased(trimmed(alternative)));
    const auto offer = [&](std::string_view candidate) {
        if (options.size() >= count) return;
        auto text = bank::lowerCased(trimmed(candidate));
        // The insert fails for a repeat, for the correct answer and for an accepted alternative.
        if (!text.empty() && taken.insert(text).second) options.push_back(std::move(text));
    };

    // Every option is a preposition the bank asks somewhere: a learner's
    // slip that is none ("a", a typo) would make a poor option, and a small
    // bank of the teacher's own keeps to its own prepositions.
    std::set<std::string> known;
    for (const auto& preposition : sources.bankPrepositions)
        known.insert(bank::lowerCased(trimmed(preposition)));
    const auto offerKnown = [&](std::string_view candidate) {
        if (known.count(bank::lowerCased(trimmed(candidate)))) offer(candidate);
    };
    for (const auto& confusion : sources.learnerConfusions)
        offerKnown(confusion);
    for (const auto& confusion : commonConfusions(key))
        offerKnown(confusion);
    std::vector<std::string> rest(sources.bankPrepositions.begin(), sources.bankPrepositions.end());
    std::shuffle(rest.begin(), rest.end(), engine);
    // These need no check against known, being the list it was built from; a small bank may leave
    // fewer than count options.
    for (const auto& preposition : rest)
        offer(preposition);

    std::shuffle(options.begin(), options.end(), engine);
    return options;
}

std::vector<std::vector<std::string>> optionsForQuestion(
    std::string_view question, std::string_view answer, const ConfusionSource& confusionsOf,
    std::span<const std::string> bankPrepositions, bank::RandomEngine& engine,
    std::span<const std::vector<std::string>> accepted)
{
    std::vector<std::vector<std::string>> options;
    for (const auto& blank : checkBlanks(question, answer, {}).blanks) {
        const auto correct = bank::lowerCased(blank.expected);
        // The source may be empty; the options then come from the groups and the bank.
        const auto confusions = confusionsOf ? confusionsOf(correct) : std::vector<std::string>{};
        // Taken before the push, the size is this blank's number from 0; a blank past the end of
        // accepted has no alternatives.
        const auto index = options.size();
        const auto alternatives =
            index < accepted.size() ? std::span(accepted[index]) : std::span<const std::string>();
        options.push_back(
            chooseOptions(correct, {confusions, bankPrepositions, alternatives}, engine));
    }
    return options;
}

std::string optionForBlank(std::string_view option, bool startsSentence)
{
    std::string text(option);
    if (startsSentence) bank::capitaliseFirstLetter(text);
    return text;
}

}  // namespace quorvel::drill
