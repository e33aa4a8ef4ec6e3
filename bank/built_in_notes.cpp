/*
 * Parses the stored note texts of the built-in templates into notes, once, and hands out views of
 * the result.
 */
#include "bank/built_in_notes.h"

#include "bank/built_in_note_texts.h"

#include <vector>

namespace quorvel::bank {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::span<const std::string_view> builtInNoteTexts()
{
    return kBuiltInNoteTexts;
}

SentenceNotes readNoteText(std::string_view text)
{
    SentenceNotes notes;
    while (!text.empty()) {
        const auto semicolon = text.find(';');
        auto blank = text.substr(0, semicolon);
        // The note is added before its key is looked up, so blank n stays at index n even when its
        // text is empty.
        auto& note = notes.emplace_back();
        // The flag lets an empty blank through once. "k|in|on" sets the rule from "k", then adds
        // "in" and "on"; empty alternatives are skipped.
        for (bool first = true; !blank.empty() || first; first = false) {
            const auto bar = blank.find('|');
            const auto piece = trimmed(blank.substr(0, bar));
            if (first) {
                note.rule = builtInRule(piece);
            } else if (!piece.empty()) {
                note.alternatives.emplace_back(piece);
            }
            if (bar == std::string_view::npos) break;
            blank.remove_prefix(bar + 1);
        }
        if (semicolon == std::string_view::npos) break;
        // After a closing ';' nothing is left and the loop ends, so it adds no extra note.
        text.remove_prefix(semicolon + 1);
    }
    return notes;
}

std::span<const SentenceNotes> builtInNotes()
{
    // Built on the first call and kept for the rest of the program, so the returned span and
    // pointers to its notes stay valid.
    static const std::vector<SentenceNotes> notes = [] {
        std::vector<SentenceNotes> all;
        all.reserve(kBuiltInNoteTexts.size());
        for (const auto text : kBuiltInNoteTexts)
            all.push_back(readNoteText(text));
        return all;
    }();
    return notes;
}

}  // namespace quorvel::bank
