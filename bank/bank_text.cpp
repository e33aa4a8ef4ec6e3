/*
 * Writes a bank out as the text of a sentence-bank file and counts its parts. The text is built
 * top down: header, title, lists, own rules, then one line per template. A template passes through
 * two steps: the notes of its blanks are put back inside the brackets, then list numbers give way
 * to list names. The bank is taken as it stands, without a check. LoadedBank hashes this text for
 * its record name, so a change to the output changes those names too.
 */
#include "bank/bank_text.h"

#include <algorithm>

namespace quorvel::bank {
namespace {

std::string listName(std::span<const std::string> names, std::size_t list)
{
    return list < names.size() ? names[list] : std::to_string(list);
}

// "|alternative...#rule" after a group's preposition, or nothing.
std::string annotationText(const BlankNote* note)
{
    std::string text;
    if (!note) return text;
    for (const auto& alternative : note->alternatives)
        text.append("|").append(alternative);
    if (note->rule) {
        // A rule wins over a topic without one, so at most one "#" part is written.
        text.append("#").append(note->rule->key);
    } else if (note->topicOnly) {
        text.append("#").append(topicKey(*note->topicOnly));
    }
    return text;
}

std::string annotated(const Bank& bank, std::size_t index)
{
    const auto sentence = bank.templates[index];
    // The notes may be fewer than the templates, or missing; such a sentence goes out unchanged.
    if (index >= bank.notes.size() || bank.notes[index].empty()) return std::string(sentence);
    std::string text;
    std::size_t blank = 0;
    for (const char c : sentence) {
        // The note goes in just before the bracket closes: "[at]" with the alternative "in" and
        // the rule key "k" becomes "[at|in#k]". Each ']' moves on to the next blank, so notes and
        // groups stay in step only while the brackets pair up.
        if (c == ']') text += annotationText(noteOf(bank, index, blank++));
        text += c;
    }
    return text;
}

// A template's "{n}" tags carry the numbers of the view; the file names lists.
void appendTemplate(std::string& text, std::string_view sentence,
                    std::span<const std::string> names)
{
    if (names.empty()) {
        text += sentence;
        return;
    }
    std::size_t pos = 0;
    for (auto open = sentence.find('{'); open != std::string_view::npos;
         open = sentence.find('{', pos)) {
        const auto close = sentence.find('}', open);
        if (close == std::string_view::npos) break;
        // Every character between the braces is taken for a digit: "{12}" gives 1, then 1 * 10 + 2
        // = 12. A number beyond the names is written as a number again.
        std::size_t list = 0;
        for (const char digit : sentence.substr(open + 1, close - open - 1))
            list = list * 10 + static_cast<std::size_t>(digit - '0');
        text.append(sentence.substr(pos, open - pos)).append("{");
        text.append(listName(names, list)).append("}");
        pos = close + 1;
    }
    text += sentence.substr(pos);
}

}  // namespace

std::string bankFileText(const Bank& bank, std::span<const std::string> listNames)
{
    std::string text(kBankHeader);
    text += '\n';
    if (!bank.title.empty()) text.append("title: ").append(bank.title).append("\n");
    for (std::size_t list = 0; list < bank.wordLists.size(); ++list) {
        text.append("list ").append(listName(listNames, list)).append(":");
        const char* separator = " ";
        // The separator changes after the first entry, which gives "list 0: a | b"; an empty list
        // ends at its colon.
        for (const auto entry : bank.wordLists[list]) {
            text.append(separator).append(entry);
            separator = " | ";
        }
        text += '\n';
    }
    for (const auto& rule : bank.ownRules) {
        text.append("rule ").append(rule.key).append(": ").append(topicKey(rule.topic));
        // These three are written even when empty, so that each keeps its place between the bars;
        // only the examples, being last, can be left out.
        for (const auto field : {rule.name, rule.hint, rule.explanation})
            text.append(" | ").append(field);
        if (!rule.examples.empty()) text.append(" | ").append(rule.examples);
        text += '\n';
    }
    for (std::size_t index = 0; index < bank.templates.size(); ++index) {
        // The annotated text is a temporary that lives until this call returns, long enough for
        // the view made of it.
        appendTemplate(text, annotated(bank, index), listNames);
        text += '\n';
    }
    return text;
}

BankSummary summarise(const Bank& bank)
{
    BankSummary summary{bank.templates.size(), bank.wordLists.size(), 0};
    for (const auto sentence : bank.templates)
        summary.groups +=
            static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), '['));
    return summary;
}

}  // namespace quorvel::bank
