/*
 * Compares a typed sentence with the correct one, blank by blank, and puts the result into words.
 * The question is cut at its blanks into fixed pieces, and both sentences are aligned with those
 * pieces; what lies between them is the expected preposition or the learner's entry. checkBlanks
 * gathers this into a Correction, which the describe functions turn into phrases supplied by the
 * caller. If the fixed pieces do not fit the typed text, the blanks are left unjudged and the
 * changes to the rest are listed instead.
 */
#include "drill/correction.h"

#include "bank/generator.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace quorvel::drill {
namespace {

using Span = EntrySpan;

// A question with n blanks gives n + 1 pieces, some perhaps empty: the first is empty when the
// question starts with a blank. The pieces are views into the question, which must outlive them.
std::vector<std::string_view> fixedPieces(std::string_view question, std::string_view blank)
{
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (auto at = question.find(blank); at != std::string_view::npos;
         at = question.find(blank, from)) {
        pieces.push_back(question.substr(from, at - from));
        from = at + blank.size();
    }
    pieces.push_back(question.substr(from));
    return pieces;
}

// Finds entries so that text == pieces[0] e0 pieces[1] e1 ... pieces[n];
// the earliest split wins, backtracking when a later piece does not fit.
bool matchFrom(std::string_view text, const std::vector<std::string_view>& pieces,
               std::size_t piece, std::size_t pos, bool entriesMayBeEmpty,
               std::vector<Span>& entries)
{
    // The entry being sought starts at pos and lies between pieces[piece] and this one.
    const auto next = pieces[piece + 1];
    if (piece + 2 == pieces.size()) {  // the last piece must end the text
        // Keeps the subtraction below from wrapping round when the text is too short for the last
        // piece.
        if (text.size() < pos + next.size()) return false;
        const auto end = text.size() - next.size();
        // The last entry takes all that is left, even if the last piece also occurs earlier: with
        // pieces "Go " and " it", the text "Go by it by it" gives the entry "by it by".
        if (text.substr(end) != next || (!entriesMayBeEmpty && end == pos)) return false;
        entries.push_back({pos, end - pos});
        return true;
    }
    // Starting one byte later forces an entry of at least one byte where empty ones are not
    // allowed.
    for (auto at = text.find(next, pos + (entriesMayBeEmpty ? 0 : 1)); at != std::string_view::npos;
         at = text.find(next, at + 1)) {
        entries.push_back({pos, at - pos});
        if (matchFrom(text, pieces, piece + 1, at + next.size(), entriesMayBeEmpty, entries)) {
            return true;
        }
        // The deeper call has removed its own entries by now, so this leaves the list as it was
        // before the attempt.
        entries.pop_back();
    }
    return false;
}

std::optional<std::vector<Span>> align(std::string_view text,
                                       const std::vector<std::string_view>& pieces,
                                       bool entriesMayBeEmpty)
{
    // A single piece means a question without blanks, which has nothing to align.
    if (pieces.size() < 2 || !text.starts_with(pieces.front())) return std::nullopt;
    std::vector<Span> entries;
    if (!matchFrom(text, pieces, 0, pieces.front().size(), entriesMayBeEmpty, entries)) {
        return std::nullopt;
    }
    return entries;
}

std::string lowerAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
        // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 letters stay whole but keep
        // their case.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return result;
}

}  // namespace

std::string oneSpaced(std::string_view text, bool trim)
{
    std::string result;
    for (const char c : text) {
        // A space is dropped after another space, and at the very start only when trimming: "  in
        // front " becomes "in front" with trim and " in front " without.
        if (c == ' ' && (result.empty() ? trim : result.back() == ' ')) continue;
        result += c;
    }
    // Runs are already down to one space, so one removal is enough.
    if (trim && !result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

// None is returned both for an exact match and for a different word, so the caller needs
// BlankCheck::wrong to tell them apart. For example, " At" against "at" first becomes "At", which
// differs in spaces and then in case: CapitalAndSpaces.
Slip slipOf(std::string_view typed, std::string_view expected)
{
    if (typed == expected) return Slip::None;
    const auto spaced = oneSpaced(typed, true);
    const bool spaces = spaced != typed;
    if (spaced == expected) return Slip::Spaces;
    if (lowerAscii(spaced) != lowerAscii(expected)) return Slip::None;
    return spaces ? Slip::CapitalAndSpaces : Slip::Capital;
}

bool matchesForgiving(std::string_view question, std::string_view answer, std::string_view typed)
{
    // Untrimmed, so one space at either end of the sentence still counts as a difference; callers
    // pass typed text already trimmed.
    const auto spacedTyped = oneSpaced(typed, false);
    const auto spacedAnswer = oneSpaced(answer, false);
    if (spacedTyped == spacedAnswer) return true;
    const auto correction = checkBlanks(oneSpaced(question, false), spacedAnswer, spacedTyped);
    // No blanks means the question does not belong to the answer; without this test all_of would
    // accept the empty list.
    if (correction.blanks.empty() || correction.noAnswer || correction.restChanged) return false;
    return std::all_of(correction.blanks.begin(), correction.blanks.end(), [](const auto& check) {
        return lowerAscii(oneSpaced(check.typed, true)) == lowerAscii(check.expected);
    });
}

std::optional<std::vector<EntrySpan>> entrySpans(std::string_view question, std::string_view text,
                                                 std::string_view blank)
{
    // The first piece is not capitalised here, unlike in checkBlanks, so the text must begin in
    // the question's own case; blanksInText makes a second attempt for the other.
    return align(text, fixedPieces(question, blank), true);
}

Correction checkBlanks(std::string_view question, std::string_view answer, std::string_view typed,
                       std::string_view blank)
{
    auto pieces = fixedPieces(question, blank);
    // The correct sentence starts upper-case where the question starts with
    // a letter a-z; its fixed text is otherwise the question's.
    std::string first(pieces.front());
    bank::capitaliseFirstLetter(first);
    // The piece is a view into `first`, which therefore has to live until the last align below.
    pieces.front() = first;

    Correction correction;
    // Entries must not be empty here: a correct sentence holds a preposition in each blank.
    const auto expected = align(answer, pieces, false);
    if (!expected) return correction;  // not a question of this answer
    // Each blank starts out as wrong, which is what a missing answer leaves standing.
    for (const auto& span : *expected) {
        correction.blanks.push_back({std::string(answer.substr(span.start, span.length)),
                                     {},
                                     true,
                                     span.start,
                                     span.length});
    }
    if (typed.empty()) {
        correction.noAnswer = true;
        return correction;
    }
    // Entries are single prepositions; a sentence far longer than the answer
    // cannot align, and searching it would only cost time.
    const bool plausible = typed.size() <= 4 * answer.size();
    const auto entries = plausible ? align(typed, pieces, true) : std::nullopt;
    if (!entries) {
        correction.restChanged = true;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        for (auto& check : correction.blanks) {
            check.wrong = false;
            spans.emplace_back(check.start, check.length);
        }
        if (plausible) correction.restChanges = restChanges(answer, spans, typed);
        return correction;
    }
    // Both alignments used the same pieces, so there are as many entries as blanks and the index
    // fits both lists.
    for (std::size_t i = 0; i < entries->size(); ++i) {
        auto& check = correction.blanks[i];
        check.typed = std::string(typed.substr((*entries)[i].start, (*entries)[i].length));
        check.wrong = check.typed != check.expected;
        check.slip = slipOf(check.typed, check.expected);
    }
    return correction;
}

// The phrase is read once and inserted values are not scanned again, so a learner's text
// containing "%1" stays literal. A placeholder without a value is copied as it stands, and "%10"
// reads as %1 followed by 0.
std::string fillPhrase(std::string_view phrase, std::initializer_list<std::string_view> values)
{
    std::string text;
    for (std::size_t pos = 0; pos < phrase.size(); ++pos) {
        const char digit = pos + 1 < phrase.size() ? phrase[pos + 1] : '\0';
        const auto index = static_cast<std::size_t>(digit - '1');
        if (phrase[pos] == '%' && digit >= '1' && index < values.size()) {
            text += *(values.begin() + index);
            ++pos;
        } else {
            text += phrase[pos];
        }
    }
    return text;
}

std::string describeRestChanges(const Correction& correction, const CorrectionPhrases& phrases)
{
    constexpr std::size_t kNamed = 2;  // more would not fit the note's line
    const auto& changes = correction.restChanges;
    // An empty list falls through to an empty text, on which describeCorrection picks the phrase
    // that names no changes.
    if (changes.size() > kNamed) return phrases.severalChanged;
    std::string text;
    for (const auto& change : changes) {
        if (!text.empty()) text += phrases.changeSeparator;
        switch (change.kind) {
            case RestChange::Kind::FullStopMissing:
                text += phrases.fullStopMissing;
                break;
            case RestChange::Kind::MarkMissing:
                text += fillPhrase(phrases.markMissing, {change.was});
                break;
            case RestChange::Kind::MarkAdded:
                text += fillPhrase(phrases.markAdded, {change.now});
                break;
            case RestChange::Kind::WordChanged:
                text += fillPhrase(phrases.wordChanged, {change.now, change.was});
                break;
            case RestChange::Kind::WordMissing:
                text += fillPhrase(phrases.wordMissing, {change.was});
                break;
            case RestChange::Kind::WordAdded:
                text += fillPhrase(phrases.wordAdded, {change.now});
                break;
            case RestChange::Kind::Spacing:
                text += phrases.spacing;
                break;
        }
    }
    return text;
}

std::string describeCorrection(const Correction& correction, const CorrectionPhrases& phrases,
                               bool slipsOnly)
{
    std::string prepositions;
    for (const auto& check : correction.blanks) {
        if (!prepositions.empty()) prepositions += phrases.separator;
        prepositions += check.expected;
    }
    // Without judged entries there are no slips to tell.
    if (slipsOnly && (correction.noAnswer || correction.restChanged)) return {};
    if (correction.noAnswer) return fillPhrase(phrases.noAnswer, {prepositions});
    if (correction.restChanged) {
        const auto changes = describeRestChanges(correction, phrases);
        return changes.empty() ? fillPhrase(phrases.restChanged, {prepositions})
                               : fillPhrase(phrases.restChangedNamed, {changes, prepositions});
    }
    std::string text;
    for (std::size_t i = 0; i < correction.blanks.size(); ++i) {
        const auto& check = correction.blanks[i];
        // The number told is the blank's place in the question, so skipping the right ones does
        // not renumber the rest.
        if (!check.wrong || (slipsOnly && check.slip == Slip::None)) continue;
        if (!text.empty()) text += " ";
        const auto number = std::to_string(i + 1);
        // The `continue` in the slip cases goes on with the next blank, past the general wording
        // below; only None breaks out to it.
        switch (check.slip) {
            case Slip::Capital:
                text += fillPhrase(phrases.capital, {number, check.typed, check.expected});
                continue;
            case Slip::Spaces:
                text += fillPhrase(phrases.spaces, {number});
                continue;
            case Slip::CapitalAndSpaces:
                text += fillPhrase(phrases.capitalAndSpaces,
                                   {number, oneSpaced(check.typed, true), check.expected});
                continue;
            case Slip::None:
                break;
        }
        text += check.typed.empty() || check.typed == bank::kShortBlankText
                    ? fillPhrase(phrases.leftEmpty, {number, check.expected})
                    : fillPhrase(phrases.wrote, {number, check.typed, check.expected});
    }
    return text;
}

}  // namespace quorvel::drill
