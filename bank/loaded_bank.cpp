/*
 * Owns the strings of a loaded bank and presents them as a Bank made of views. The constructor
 * moves the strings into Content first and then builds the views over them layer by layer, an
 * order that must be kept. Content sits behind a pointer, so moving a LoadedBank leaves every view
 * valid. The record name joins the title to a hash of the bank's file text, and titleOfRecordName
 * takes the two apart again.
 */
#include "bank/loaded_bank.h"

#include "bank/bank_text.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace quorvel::bank {
namespace {

constexpr std::size_t kRecordDigits = 8;

// The title (or "untitled") and eight hex digits of a hash of the text.
std::string recordNameFor(std::string_view title, std::string_view canonicalText)
{
    // FNV-1a: short, stable across platforms and runs, and enough to tell a
    // teacher's versions of one bank apart.
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Read as unsigned, since a signed char above 0x7F would be sign-extended and change the hash
    // between platforms.
    for (const unsigned char byte : canonicalText) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    char digits[kRecordDigits + 1];
    // The upper 32 bits are folded into the lower ones. Padding with zeros keeps the suffix at
    // eight digits, which titleOfRecordName relies on.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>((hash >> 32) ^ hash));
    return std::string(title.empty() ? std::string_view("untitled") : title) + " " + digits;
}

}  // namespace

struct LoadedBank::Content {
    std::string title;
    std::string recordName;
    std::vector<std::string> listNames;
    std::vector<std::vector<std::string>> entries;
    std::vector<std::string> texts;
    // Views into the strings above, which never move once built.
    std::vector<std::string_view> templates;
    std::vector<std::vector<std::string_view>> entryViews;
    std::vector<WordList> lists;
    std::vector<OwnRule> ownRules;
    std::vector<Rule> rules;  // views into ownRules
    std::vector<SentenceNotes> notes;
    Bank view;
};

LoadedBank::LoadedBank(std::string title, std::vector<std::string> listNames,
                       std::vector<std::vector<std::string>> lists,
                       std::vector<std::string> templates, BankAnnotations annotations)
    : content_(std::make_unique<Content>())
{
    auto& c = *content_;
    c.title = std::move(title);
    c.listNames = std::move(listNames);
    c.entries = std::move(lists);
    c.texts = std::move(templates);
    // Views are taken only now that the strings are in their final place: a short string may keep
    // its characters inside the object, and moving it would leave a view dangling.
    c.templates.assign(c.texts.begin(), c.texts.end());
    for (const auto& entries : c.entries)
        c.entryViews.emplace_back(entries.begin(), entries.end());
    // Waits until entryViews is complete, as the lists refer to its inner vectors.
    c.lists.assign(c.entryViews.begin(), c.entryViews.end());
    c.ownRules = std::move(annotations.rules);
    // The rules must all be in place before ruleOf hands out their addresses; a later push_back
    // could move them and leave the notes with dangling pointers.
    for (const auto& own : c.ownRules)
        c.rules.push_back({own.key, own.topic, own.name, own.hint, own.explanation, own.examples});
    const auto ruleOf = [&c](std::string_view key) -> const Rule* {
        // The bank's own rules are searched first, so one of them hides a built-in rule with the
        // same key.
        for (const auto& rule : c.rules) {
            if (rule.key == key) return &rule;
        }
        return builtInRule(key);
    };
    for (auto& sentence : annotations.blanks) {
        // A sentence without notes still gets an empty entry, which keeps the notes at the index
        // of their template.
        auto& notes = c.notes.emplace_back();
        for (auto& blank : sentence)
            notes.push_back({blank.rule.empty() ? nullptr : ruleOf(blank.rule), blank.topic,
                             std::move(blank.alternatives)});
    }
    // Rules and alternatives added to a bank leave its sentences, and so the
    // learner's record of them, as they were.
    c.recordName =
        recordNameFor(c.title, bankFileText(Bank{c.templates, c.lists, c.title}, c.listNames));
    // Assembled last, when the vectors it looks into have stopped growing. Unlike the bank hashed
    // above, it carries the notes and rules.
    c.view = Bank{c.templates, c.lists, c.title, {}, c.notes, c.rules};
    c.view.recordName = c.recordName;
}

// The moves and the destructor are defined here because deleting Content needs its full
// definition. A moved-from bank has no content, so view() and listNames() must not be called on
// it.
LoadedBank::LoadedBank(LoadedBank&&) noexcept = default;
LoadedBank& LoadedBank::operator=(LoadedBank&&) noexcept = default;
LoadedBank::~LoadedBank() = default;

const Bank& LoadedBank::view() const
{
    return content_->view;
}

std::span<const std::string> LoadedBank::listNames() const
{
    return content_->listNames;
}

std::string titleOfRecordName(std::string_view recordName)
{
    const auto size = recordName.size();
    // At least one character must stand before the space. "Verbs 0a1b2c3d" has 14 characters, so
    // the space is looked for at 14 - 8 - 1 = 5 and "Verbs" is returned; a name of another shape
    // comes back whole.
    if (size <= kRecordDigits + 1 || recordName[size - kRecordDigits - 1] != ' ')
        return std::string(recordName);
    for (std::size_t i = size - kRecordDigits; i < size; ++i) {
        // The cast matters: isxdigit is undefined for negative values, which bytes of UTF-8 text
        // can be as plain char.
        if (!std::isxdigit(static_cast<unsigned char>(recordName[i])))
            return std::string(recordName);
    }
    return std::string(recordName.substr(0, size - kRecordDigits - 1));
}

}  // namespace quorvel::bank
