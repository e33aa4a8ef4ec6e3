/*
 * Finds a question's blanks inside the text the learner is editing, and tells which blank a
 * cursor, a selection or a hint belongs to. blanksInText does the aligning; the other two
 * functions build on the byte spans it returns, and nothing is kept between calls.
 */
#include "drill/blank_position.h"

#include "bank/generator.h"
#include "drill/typed_text.h"

#include <string>

namespace quorvel::drill {

std::optional<std::vector<EntrySpan>> blanksInText(std::string_view question, std::string_view text)
{
    const auto inner = withoutSurroundingBlanks(text);
    // Entries are single prepositions; a far longer text cannot align, and
    // searching it would only cost time.
    if (inner.size() > 4 * question.size() + 64) return std::nullopt;
    auto spans = entrySpans(question, inner);
    if (!spans) {
        // The learner may have capitalised the sentence's first word.
        std::string capitalised(question);
        bank::capitaliseFirstLetter(capitalised);
        if (capitalised != question) spans = entrySpans(capitalised, inner);
    }
    if (!spans) return std::nullopt;
    // The spans count from the trimmed text, so the bytes cut off in front are added back: two
    // leading spaces turn a start of 5 into 7.
    const auto offset = static_cast<std::size_t>(inner.data() - text.data());
    for (auto& span : *spans)
        span.start += offset;
    return spans;
}

std::optional<BlankPosition> blankAt(std::string_view question, std::string_view text,
                                     std::size_t start, std::size_t end)
{
    // The containment test below needs the ends in order.
    if (end < start) std::swap(start, end);
    const auto spans = blanksInText(question, text);
    if (!spans) return std::nullopt;
    for (std::size_t i = 0; i < spans->size(); ++i) {
        const auto& span = (*spans)[i];
        // Both ends count as inside, so a cursor just behind an entry still belongs to it; where
        // two entries touch, the earlier blank wins.
        if (span.start <= start && end <= span.start + span.length) {
            const bool first = i == 0 && question.starts_with(bank::kShortBlankText);
            return BlankPosition{i, spans->size(), span, first};
        }
    }
    return std::nullopt;
}

std::size_t blankForHint(std::string_view question, std::string_view text, std::size_t start,
                         std::size_t end)
{
    if (const auto at = blankAt(question, text, start, end)) return at->index;
    const auto spans = blanksInText(question, text);
    if (!spans) return 0;
    for (std::size_t i = 0; i < spans->size(); ++i) {
        // Spaces are stripped from a view, so the learner's text stays as it is.
        auto entry = text.substr((*spans)[i].start, (*spans)[i].length);
        while (entry.starts_with(' '))
            entry.remove_prefix(1);
        while (entry.ends_with(' '))
            entry.remove_suffix(1);
        if (entry.empty() || entry == bank::kShortBlankText) return i;
    }
    return 0;
}

}  // namespace quorvel::drill
