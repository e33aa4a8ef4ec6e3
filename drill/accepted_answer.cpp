/*
 * Judges a typed sentence blank by blank against the bank's prepositions and their alternatives,
 * and picks the rules that explain wrong blanks. alternativesOf gives the lists in the shape
 * acceptedAnswer takes; that one first tries the whole sentence and turns to checkBlanks only when
 * this fails and alternatives exist. blanksWhy works on a Correction the caller already has.
 * Blanks, alternatives and notes are matched by position, so their order must agree.
 */
#include "drill/accepted_answer.h"

#include "bank/generator.h"

#include <algorithm>

namespace quorvel::drill {
namespace {

bool startsUpper(std::string_view text)
{
    return !text.empty() && text.front() >= 'A' && text.front() <= 'Z';
}

// Whether an entry holds the preposition, or an alternative written as the
// preposition would be there.
bool entryAccepted(std::string_view entry, std::string_view expected, std::string_view alternative,
                   bool forgiving)
{
    // Only the entry is lower-cased here, so the alternative must already be in lower case to
    // match.
    if (forgiving) return bank::lowerCased(oneSpaced(entry, true)) == alternative;
    std::string written(alternative);
    // For expected "In" and alternative "at", "At" passes and "at" does not.
    if (startsUpper(expected)) bank::capitaliseFirstLetter(written);
    return entry == written;
}

}  // namespace

std::vector<std::vector<std::string>> alternativesOf(const bank::Bank& bank, std::size_t sentence)
{
    std::vector<std::vector<std::string>> alternatives;
    if (sentence >= bank.notes.size()) return alternatives;
    for (const auto& note : bank.notes[sentence])
        alternatives.push_back(note.alternatives);
    return alternatives;
}

std::optional<std::vector<std::string>> acceptedAnswer(
    std::string_view question, std::string_view answer, std::string_view typed, bool forgiving,
    std::span<const std::vector<std::string>> alternatives)
{
    // An empty list means right without alternatives, unlike nullopt, which means not right.
    if (typed == answer || (forgiving && matchesForgiving(question, answer, typed)))
        return std::vector<std::string>{};
    if (alternatives.empty()) return std::nullopt;
    // Forgiving, the sentence is compared as matchesForgiving compares it.
    const auto correction = forgiving
                                ? checkBlanks(oneSpaced(question, false), oneSpaced(answer, false),
                                              oneSpaced(typed, false))
                                : checkBlanks(question, answer, typed);
    if (correction.blanks.empty() || correction.noAnswer || correction.restChanged)
        return std::nullopt;
    std::vector<std::string> used;
    for (std::size_t i = 0; i < correction.blanks.size(); ++i) {
        const auto& check = correction.blanks[i];
        const auto own = bank::lowerCased(check.expected);
        // The blank's own preposition passes without being recorded, so one sentence may mix it
        // with alternatives in other blanks.
        if (entryAccepted(check.typed, check.expected, own, forgiving)) continue;
        if (i >= alternatives.size()) return std::nullopt;
        const auto& accepted = alternatives[i];
        if (std::none_of(accepted.begin(), accepted.end(), [&](const std::string& alternative) {
                return entryAccepted(check.typed, check.expected, alternative, forgiving);
            })) {
            return std::nullopt;
        }
        // Records the bank's answer, not the typed word: "At" accepted for "In" adds "in".
        used.push_back(own);
    }
    return used;
}

std::vector<BlankWhy> blanksWhy(const Correction& correction, const bank::Bank& bank,
                                std::size_t sentence)
{
    std::vector<BlankWhy> why;
    if (correction.noAnswer || correction.restChanged) return why;
    for (std::size_t i = 0; i < correction.blanks.size(); ++i) {
        const auto& check = correction.blanks[i];
        if (!check.wrong || check.slip != Slip::None) continue;
        const auto* note = bank::noteOf(bank, sentence, i);
        // The blank keeps its own number, so the list may skip some.
        if (note && note->rule) why.push_back({i, check.expected, note->rule});
    }
    return why;
}

}  // namespace quorvel::drill
