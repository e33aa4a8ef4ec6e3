/*
 * Turns the bytes of a sentence bank into a loaded bank, or into errors with line and column.
 * Checks on the whole input come first and stop at the first failure; after them each line is read
 * by its kind, and sentences wait until the lists and rules they may name are known. The readers
 * report through fail() and mostly carry on, so one run can show many errors. finish() builds a
 * bank only when no error was recorded. Until then names, keys and entries are views into the
 * caller's bytes.
 */
#include "bank/bank_parser.h"

#include "bank/bank_lines.h"
#include "bank/bank_text.h"
#include "bank/full_stop.h"
#include "bank/generator.h"
#include "bank/rules.h"

#include <algorithm>
#include <unordered_map>

namespace quorvel::bank {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kVersionPrefix = "Quorvel sentence bank ";

// The result points into the same bytes, so its data() can serve to find a column. Text of blanks
// alone gives a view with a null data(), so callers must then report at some other position.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Used for definitions and placeholders alike, so a name that one accepts is never refused by the
// other. Letters are ASCII only.
bool isListName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), isNameCharacter);
}

std::string quoted(char c)
{
    return std::string("'") + c + "'";
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// code points beyond U+10FFFF included), or npos.
std::size_t invalidUtf8At(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte has a range that depends on the lead. E0 80 is refused since 80
        // lies below A0 (overlong), ED A0 since it starts a surrogate, and F4 90 since it passes
        // U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        // C0 and C1 could only start overlong forms, so they fall through to the refusal below, as
        // do stray continuation bytes and leads above F4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off by the end of the input is reported at its lead byte; the test also
        // keeps the loop below within the text.
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

struct Line {
    std::string_view raw;  // without its line end (and BOM)
    // Counted from 1, so 0 can stand for "no line" elsewhere.
    std::size_t number = 0;
};

// A list's place in definitions_ is the number that templates use for it; its line is kept for the
// message about a second definition.
struct ListDefinition {
    std::size_t line;
    std::vector<std::string_view> entries;
};

// Serves one run() only, because finish() moves the collected results out. The bytes must outlive
// the object.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes_(bytes) {}

    BankParse run()
    {
        // Comes before any scan, so oversized input costs no further work.
        if (bytes_.size() > kMaxBankBytes) {
            fail(1, 1, "the file is larger than 10 MB");
            return finish();
        }
        // Dropped before the lines are split, so that column 1 is the first real character. Input
        // that holds nothing but the mark then counts as empty.
        if (bytes_.starts_with(kBom)) bytes_.remove_prefix(kBom.size());
        if (bytes_.empty()) {
            fail(1, 1,
                 "the file is empty; its first line must be \"" + std::string(kBankHeader) + "\"");
            return finish();
        }
        // Must precede the UTF-8 check: English text in UTF-16 without a mark is valid UTF-8 full
        // of zero bytes, and would fail as control characters line by line.
        if (isUtf16(bytes_)) {
            fail(1, 1, "saved as UTF-16 (Unicode): save it as UTF-8");
            return finish();
        }
        // The encoding check below needs the lines to turn its offset into a line and column.
        splitLines();
        // A file in another encoding fails on most of its lines; once is enough.
        if (const auto bad = invalidUtf8At(bytes_); bad != std::string_view::npos) {
            const auto& line = lineAt(bad);
            fail(line, bytes_.data() + bad, "not UTF-8: save it as UTF-8");
            return finish();
        }
        // There is at least one line, as bankLines() never returns an empty list. A bad header
        // does not stop the run; the lines below are still read.
        readHeader(lines_.front());
        // Pointers into lines_, which must not grow from here on.
        std::vector<const Line*> sentences;
        for (std::size_t i = 1; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            // The line is already reported, and reading it further would only add errors that
            // follow from the first.
            if (!isText(line)) continue;
            switch (lineKind(line.raw)) {
                case LineKind::Blank:
                case LineKind::Comment:
                    break;
                case LineKind::Title:
                    readTitle(line, trimmed(line.raw));
                    break;
                case LineKind::List:
                    readList(line, trimmed(line.raw));
                    break;
                case LineKind::Rule:
                    readRule(line, trimmed(line.raw));
                    break;
                case LineKind::Sentence:
                    sentences.push_back(&line);
                    break;
            }
        }
        // Lists may be defined below the sentences that use them.
        for (const Line* line : sentences)
            readSentence(*line, trimmed(line->raw));
        // Said only on its own: after other errors it is mostly their echo.
        if (sentenceCount_ == 0 && errors_.empty()) {
            fail(1, 1, "the bank holds no sentences; it needs at least one");
        }
        return finish();
    }

private:
    // With its byte-order mark, as Windows' "Unicode" writes it, or without:
    // every other byte of English text is then zero.
    static bool isUtf16(std::string_view bytes)
    {
        if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
        // The start is enough to judge by, and the zeros are counted apart for even and odd
        // offsets.
        const auto sample = bytes.substr(0, 256);
        std::size_t zeros[2] = {0, 0};
        for (std::size_t i = 0; i < sample.size(); ++i)
            zeros[i % 2] += sample[i] == '\0' ? 1 : 0;
        const auto half = sample.size() / 2;
        // One side must have no zeros and the other at least half. "Quiz" in little-endian form is
        // 8 bytes: half is 4, no zeros at even offsets, 4 at odd ones, and 4 * 2 >= 4 holds. Below
        // four bytes there is too little to judge.
        return half >= 2 &&
               ((zeros[0] == 0 && zeros[1] * 2 >= half) || (zeros[1] == 0 && zeros[0] * 2 >= half));
    }

    const Line& lineAt(std::size_t offset) const
    {
        const char* at = bytes_.data() + offset;
        for (const auto& line : lines_) {
            // The lines are in order, so the first one that ends at or after the byte holds it.
            if (at <= line.raw.data() + line.raw.size()) return line;
        }
        return lines_.back();
    }

    void splitLines()
    {
        for (const auto raw : bankLines(bytes_))
            lines_.push_back({raw, lines_.size() + 1});
    }

    // Checks control characters once per line; the encoding is checked first.
    bool isText(const Line& line)
    {
        // By reference, since the address of the character gives its column; a copy would point
        // outside the line.
        for (const char& c : line.raw) {
            const auto code = static_cast<unsigned char>(c);
            // Tabs pass here because they count as blanks at the edges of a line or field; noTab()
            // refuses them inside the text. Bytes from 80 up belong to UTF-8 characters and pass
            // too.
            if ((code < 0x20 && c != '\t') || code == 0x7F) {
                fail(line, &c,
                     "a control character (code " + std::to_string(code) + ") at column " +
                         std::to_string(columnOf(line, &c)));
                return false;
            }
        }
        return true;
    }

    void readHeader(const Line& line)
    {
        if (!isText(line)) return;
        const auto text = trimmed(line.raw);
        if (text == kBankHeader) return;
        // The min keeps substr() from throwing when the line is shorter than the prefix; version
        // is then empty.
        const auto version = text.substr(std::min(text.size(), kVersionPrefix.size()));
        // Only digits after the prefix count as another version: "Quorvel sentence bank 7" is told
        // its version, while "Quorvel sentence bank x" gets the general message.
        if (text.starts_with(kVersionPrefix) && !version.empty() &&
            std::all_of(version.begin(), version.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            fail(line, text.data(),
                 "this bank is in format version " + std::string(version) +
                     "; this program reads version 1");
        } else {
            fail(line, line.raw.data(),
                 "the first line must be \"" + std::string(kBankHeader) + "\"");
        }
    }

    void readTitle(const Line& line, std::string_view text)
    {
        // 6 is the length of "title:", which lineKind() has already matched.
        const auto value = trimmed(text.substr(6));
        if (titleLine_ != 0) {
            fail(line, text.data(),
                 "the title is given twice (first on line " + std::to_string(titleLine_) + ")");
            return;
        }
        // Set before the value is checked, so a second title is reported even when the first was
        // refused.
        titleLine_ = line.number;
        if (value.empty()) {
            fail(line, text.data(), "the title is empty");
        } else if (!noTab(line, value)) {
            return;
        }
        title_ = value;
    }

    void readList(const Line& line, std::string_view text)
    {
        // 4 is the length of "list". What follows is nothing, a blank, a tab or ':', so the name
        // needs trimming and may be empty.
        const auto rest = text.substr(4);
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) {
            fail(line, text.data(), "a list line reads: list NAME: entry | entry | ...");
            return;
        }
        const auto name = trimmed(rest.substr(0, colon));
        if (name.empty()) {
            fail(line, rest.data() + colon, "a list needs a name before ':'");
            return;
        }
        if (!isListName(name)) {
            fail(line, name.data(),
                 "list name \"" + std::string(name) + "\" may hold only letters, digits and _");
            return;
        }
        // Views as keys compare by content, so the name is found wherever it stands in the input.
        // The first definition stays in force.
        const auto known = lists_.find(name);
        if (known != lists_.end()) {
            fail(line, name.data(),
                 "list " + std::string(name) + " is defined twice (first on line " +
                     std::to_string(definitions_[known->second].line) + ")");
            return;
        }
        if (definitions_.size() == kMaxBankLists) {
            // Said once only, however many lists follow. Those lists are not registered, so
            // sentences that use them are reported as well.
            if (!tooManyLists_) {
                fail(line, text.data(),
                     "more than " + std::to_string(kMaxBankLists) +
                         " lists; a bank holds at most " + std::to_string(kMaxBankLists));
            }
            tooManyLists_ = true;
            return;
        }
        ListDefinition definition{line.number, {}};
        auto entries = rest.substr(colon + 1);
        bool good = true;
        // Splits at each bar and takes the rest as the last piece: "a | b |" gives three pieces,
        // and the third is refused as empty. Numbers in messages count from 1 and include refused
        // entries.
        for (std::size_t number = 1;; ++number) {
            const auto bar = entries.find('|');
            const auto piece = entries.substr(0, bar);
            good = readEntry(line, name, number, piece, definition) && good;
            if (bar == std::string_view::npos) break;
            entries.remove_prefix(bar + 1);
        }
        // Counts accepted entries only, since readEntry() adds no others.
        if (definition.entries.size() > kMaxListEntries) {
            fail(line, name.data(),
                 "list " + std::string(name) + " has " + std::to_string(definition.entries.size()) +
                     " entries; a list holds at most " + std::to_string(kMaxListEntries));
        }
        // The list is registered even if entries were refused, or each sentence that uses it would
        // add an "unknown list" error. Its number is the size before the push below: the first
        // list gets 0.
        lists_.emplace(name, definitions_.size());
        definitions_.push_back(std::move(definition));
    }

    // rule KEY: topic | name | hint | explanation | examples
    void readRule(const Line& line, std::string_view text)
    {
        // 5 is the length of "rule ", blank included.
        const auto rest = text.substr(5);
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) {
            fail(line, text.data(),
                 "a rule line reads: rule KEY: topic | name | hint | explanation | examples");
            return;
        }
        const auto key = trimmed(rest.substr(0, colon));
        if (key.empty()) {
            fail(line, rest.data() + colon, "a rule needs a key before ':'");
            return;
        }
        if (!isRuleKey(key)) {
            fail(line, key.data(),
                 "rule key \"" + std::string(key) + "\" may hold only letters, digits, - and _");
            return;
        }
        // A key must mean one rule only, as a group names its rule by key alone.
        if (builtInRule(key)) {
            fail(line, key.data(),
                 "rule " + std::string(key) + " is a built-in rule; give yours another key");
            return;
        }
        if (const auto known = ruleLines_.find(key); known != ruleLines_.end()) {
            fail(line, key.data(),
                 "rule " + std::string(key) + " is defined twice (first on line " +
                     std::to_string(known->second) + ")");
            return;
        }
        // Unlike list entries, empty fields are kept, so that each field keeps its position for
        // the checks below.
        std::vector<std::string_view> fields;
        auto remaining = rest.substr(colon + 1);
        for (;;) {
            const auto bar = remaining.find('|');
            fields.push_back(trimmed(remaining.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            remaining.remove_prefix(bar + 1);
        }
        // The fifth field, the examples, may be left out or left empty: "topic | name | hint |
        // text |" has five fields and passes this check.
        if (fields.size() < 4 || fields.size() > 5) {
            fail(line, key.data(),
                 "rule " + std::string(key) +
                     " needs a topic, a name, a hint and an explanation, and may give examples, "
                     "split by |");
            return;
        }
        const auto topic = topicOfKey(fields[0]);
        if (!topic) {
            // An empty field has no position of its own, so the error points at the colon.
            fail(line, fields[0].empty() ? rest.data() + colon : fields[0].data(),
                 "unknown topic \"" + std::string(fields[0]) +
                     "\"; the topics are time, place, movement, dependent, phrase, other");
            return;
        }
        static constexpr const char* kFieldNames[] = {"topic", "name", "hint", "explanation"};
        // Starts at 1 because the topic was settled above, and stops before the examples, which
        // may be empty.
        for (std::size_t i = 1; i < 4; ++i) {
            if (fields[i].empty()) {
                fail(line, key.data(),
                     "the " + std::string(kFieldNames[i]) + " of rule " + std::string(key) +
                         " is empty");
                return;
            }
        }
        for (const auto field : fields) {
            if (!noTab(line, field)) return;
        }
        // Reached only by a rule with no fault. A refused one stays unknown, so groups that name
        // it fail too.
        ruleLines_.emplace(key, line.number);
        annotations_.rules.push_back({std::string(key), *topic, std::string(fields[1]),
                                      std::string(fields[2]), std::string(fields[3]),
                                      fields.size() == 5 ? std::string(fields[4]) : std::string()});
    }

    // An empty key would pass, so the caller tests for that first.
    static bool isRuleKey(std::string_view key)
    {
        return std::all_of(key.begin(), key.end(),
                           [](char c) { return isNameCharacter(c) || c == '-'; });
    }

    bool readEntry(const Line& line, std::string_view name, std::size_t number,
                   std::string_view piece, ListDefinition& definition)
    {
        // Errors inside the entry are placed by the trimmed view, an empty entry by the untrimmed
        // piece.
        const auto entry = trimmed(piece);
        const auto what = "entry " + std::to_string(number) + " of list " + std::string(name);
        if (entry.empty()) {
            fail(line, piece.data(), what + " is empty");
            return false;
        }
        // These characters mark groups and placeholders in a sentence, so an entry must not bring
        // in its own.
        if (const auto bad = entry.find_first_of("[]{}"); bad != std::string_view::npos) {
            fail(line, entry.data() + bad,
                 what + " holds " + quoted(entry[bad]) + "; entries cannot hold [ ] { }");
            return false;
        }
        if (!noTab(line, entry)) return false;
        definition.entries.push_back(entry);
        return true;
    }

    void readSentence(const Line& line, std::string_view text)
    {
        ++sentenceCount_;
        // Equality, not "greater than", so the limit is reported once, at the first sentence
        // beyond it. The sentences after it are still checked.
        if (sentenceCount_ == kMaxBankSentences + 1) {
            fail(line, text.data(),
                 "more than " + std::to_string(kMaxBankSentences) +
                     " sentences; a bank holds at most " + std::to_string(kMaxBankSentences));
        }
        // Keyed by the trimmed text as written. A repeat keeps the first line number and is not
        // read again, which spares a second copy of its errors.
        const auto [seen, isNew] = sentences_.emplace(text, line.number);
        if (!isNew) {
            fail(line, text.data(),
                 "the same sentence stands on line " + std::to_string(seen->second));
            return;
        }
        std::string numbered;
        numbered.reserve(text.size());
        std::vector<BlankAnnotation> notes;
        // Template and notes are added together or not at all, so both vectors keep the same
        // length and order.
        if (!readPieces(line, text, numbered, notes)) return;
        templates_.push_back(std::move(numbered));
        annotations_.blanks.push_back(std::move(notes));
        warnOfFullStop(line, text);
    }

    // Two sentences that read the same once closed, and punctuation the
    // closing full stop doubles, are likely slips; the bank loads all the same.
    void warnOfFullStop(const Line& line, std::string_view text)
    {
        // Such a sentence is already in its closed form and goes into the map unchanged.
        if (!takesFullStop(text)) {
            const auto [seen, isNew] = closedSentences_.emplace(std::string(text), line.number);
            if (!isNew) warnSameClosed(line, text, seen->second);
            return;
        }
        auto closed = std::string(text) + '.';
        // If takesFullStop() accepts "We met [at] noon" and declines "We met [at] noon.", both end
        // up under the second text, and the later one gets the warning with the line of the
        // earlier.
        const auto [seen, isNew] = closedSentences_.emplace(closed, line.number);
        if (!isNew) warnSameClosed(line, text, seen->second);
        // The offset found in text also holds in closed, which only adds a character at the end.
        if (const auto doubled = doubledMark(text); doubled != std::string_view::npos) {
            warnings_.push_back(
                {line.number, columnOf(line, text.data() + doubled),
                 "the full stop added at the end doubles the punctuation: " + closed});
        }
    }

    void warnSameClosed(const Line& line, std::string_view text, std::size_t other)
    {
        // Built again here because callers pass the sentence as written, whose column the warning
        // needs.
        const auto closed = takesFullStop(text) ? std::string(text) + '.' : std::string(text);
        warnings_.push_back({line.number, columnOf(line, text.data()),
                             "the same sentence as on line " + std::to_string(other) +
                                 " once the full stop is added: " + closed});
    }

    // Where the sentence ends in punctuation of its own, perhaps inside closing
    // quotation marks or brackets, that a full stop after it would double.
    static std::size_t doubledMark(std::string_view text)
    {
        static constexpr std::string_view closers[] = {"\"",     "'",      ")",
                                                       "\u201D", "\u2019", "\u00BB"};
        static constexpr std::string_view marks[] = {".", "!", "?", ",", ";", ":", "\u2026"};
        auto end = text.size();
        // Repeats until a whole pass strips nothing, as closers may nest in any order. In the
        // ending !") the first pass takes the bracket, the second the quotation mark, and the
        // third finds none.
        for (bool stripped = true; stripped;) {
            stripped = false;
            for (const auto closer : closers) {
                if (text.substr(0, end).ends_with(closer)) {
                    // Sizes are in bytes, so a curly quotation mark takes off all its bytes at
                    // once.
                    end -= closer.size();
                    stripped = true;
                }
            }
        }
        for (const auto mark : marks) {
            if (text.substr(0, end).ends_with(mark)) return end - mark.size();
        }
        return std::string_view::npos;
    }

    // Copies text into numbered with every {NAME} as its list number.
    bool readPieces(const Line& line, std::string_view text, std::string& numbered,
                    std::vector<BlankAnnotation>& notes)
    {
        // Null outside a group. Groups cannot nest, so one pointer is enough.
        const char* groupOpen = nullptr;
        // Where the '[' stands in numbered. It differs from its offset in text once a placeholder
        // has changed length.
        std::size_t groupInNumbered = 0;
        std::size_t groups = 0;
        // Unbalanced brackets end the scan at once, since what follows could not be told apart.
        // Other faults clear this flag and let the scan find more.
        bool good = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char* at = text.data() + i;
            switch (text[i]) {
                case '[':
                    if (groupOpen) {
                        return fail(line, at,
                                    "'[' at column " + column(line, at) +
                                        " opens inside the group opened at column " +
                                        column(line, groupOpen));
                    }
                    groupOpen = at;
                    groupInNumbered = numbered.size();
                    // Reported once, at the first group too many.
                    if (++groups == kMaxSentenceGroups + 1) {
                        good =
                            fail(line, at,
                                 "a sentence holds at most " + std::to_string(kMaxSentenceGroups) +
                                     " [preposition] groups");
                    }
                    break;
                case ']':
                    if (!groupOpen) {
                        return fail(line, at,
                                    "']' at column " + column(line, at) + " closes no '['");
                    }
                    {
                        const auto group = std::string_view(groupOpen, at + 1);
                        BlankAnnotation note;
                        // The length to keep for a plain group: "[in]" has 4 bytes and keeps 2.
                        // For "[at|in#time]" readGroup() lowers it to 2, so the copy is cut back
                        // to "[at" and the ']' is added after the switch.
                        std::size_t kept = group.size() - 2;
                        good = readGroup(line, group, note, kept) && good;
                        // Only the preposition stays: '[' and the letters after it.
                        // (A refused placeholder inside the group left fewer.)
                        numbered.resize(std::min(numbered.size(), groupInNumbered + 1 + kept));
                        anyAnnotation_ = anyAnnotation_ || note != BlankAnnotation{};
                        // Plain groups add an empty note, so that notes match groups by position.
                        notes.push_back(std::move(note));
                        groupOpen = nullptr;
                        break;
                    }
                case '{': {
                    // The next bracket of any sort must be the closing one; "{a[b}" is therefore
                    // refused at its '{'.
                    const auto close = text.find_first_of("[]{}", i + 1);
                    if (close == std::string_view::npos || text[close] != '}') {
                        return fail(
                            line, at,
                            "'{' opened at column " + column(line, at) + " is never closed");
                    }
                    good = readPlaceholder(line, text.substr(i, close - i + 1),
                                           groupOpen != nullptr, numbered) &&
                           good;
                    // The tag is written out already, so continue skips the copy below, and the
                    // loop's own step passes the '}'.
                    i = close;
                    continue;
                }
                case '}':
                    return fail(line, at, "'}' at column " + column(line, at) + " closes no '{'");
                case '\t':
                    // A view of one character, so each tab gets its own error.
                    good = noTab(line, text.substr(i, 1)) && good;
                    break;
                default:
                    break;
            }
            numbered += text[i];
        }
        if (groupOpen) {
            return fail(line, groupOpen,
                        "'[' opened at column " + column(line, groupOpen) + " is never closed");
        }
        if (groups == 0)
            return fail(line, text.data(), "a sentence needs at least one [preposition]");
        return good;
    }

    // "[prep]", or annotated "[prep|alternative|...#rule]" with a rule's key
    // or a topic after '#'. `kept` is the length of the preposition.
    bool readGroup(const Line& line, std::string_view group, BlankAnnotation& note,
                   std::size_t& kept)
    {
        const auto all = group.substr(1, group.size() - 2);
        // What stands before the first '|' or '#' is the preposition. With neither, the group is
        // plain and kept stays as the caller set it.
        const auto cut = all.find_first_of("|#");
        if (!checkGroup(line, group, all.substr(0, cut))) return false;
        if (cut == std::string_view::npos) return true;
        kept = cut;
        const auto preposition = all.substr(0, cut);
        auto annotation = all.substr(cut);
        const auto hash = annotation.find('#');
        const auto where = " in the group at column " + column(line, group.data());
        // For "[at|in|on#time]" cut is 2, annotation is "|in|on#time" and the alternatives are
        // "|in|on". When '#' comes first they are empty and the loop is skipped.
        auto alternatives = annotation.substr(0, hash);
        // Each round starts at a '|', so a bar at the very end still gives one more piece, which
        // is refused as empty.
        while (!alternatives.empty()) {
            alternatives.remove_prefix(1);  // the '|'
            const auto bar = alternatives.find('|');
            const auto piece = alternatives.substr(0, bar);
            const auto alternative = trimmed(piece);
            if (alternative.empty())
                return fail(line, piece.data(), "an alternative" + where + " is empty");
            // Compared and stored in lower case, so "In" and "in" count as the same alternative.
            const auto lower = lowerCased(alternative);
            if (lower == lowerCased(preposition)) {
                return fail(line, alternative.data(),
                            "\"" + std::string(alternative) + "\"" + where +
                                " is the group's own preposition");
            }
            if (std::find(note.alternatives.begin(), note.alternatives.end(), lower) !=
                note.alternatives.end()) {
                return fail(line, alternative.data(),
                            "\"" + std::string(alternative) + "\"" + where + " is named twice");
            }
            note.alternatives.push_back(lower);
            // Keeps the bar at the front for the next round: from "in|on" it leaves "|on", and
            // after the last piece nothing.
            alternatives =
                bar == std::string_view::npos ? std::string_view() : alternatives.substr(bar);
        }
        if (hash == std::string_view::npos) return true;
        const auto key = trimmed(annotation.substr(hash + 1));
        if (key.empty())
            return fail(line, annotation.data() + hash, "'#'" + where + " names no rule");
        // Anything after '#' is one key, so alternatives written behind it would otherwise turn
        // into an unknown rule name.
        if (key.find_first_of("|#") != std::string_view::npos) {
            return fail(line, annotation.data() + hash,
                        "write the alternatives before '#' and one rule after it" + where);
        }
        // Rules go before topics, so a key that is both means the rule. The bank's own rules are
        // all known by now, because sentences are read last.
        if (ruleLines_.contains(key) || builtInRule(key)) {
            note.rule = std::string(key);
        } else if (const auto topic = topicOfKey(key)) {
            note.topic = topic;
        } else {
            return fail(line, key.data(), "unknown rule \"" + std::string(key) + "\"" + where);
        }
        return true;
    }

    bool checkGroup(const Line& line, std::string_view group, std::string_view inside)
    {
        if (trimmed(inside).empty()) {
            return fail(
                line, group.data(),
                "the group at column " + column(line, group.data()) + " holds no preposition");
        }
        // Blanks between words are fine, as in "[in front of]"; only the edges are refused.
        // Alternatives, by contrast, are trimmed.
        if (trimmed(inside).size() != inside.size()) {
            return fail(line, group.data(),
                        "the group " + std::string(group) + " at column " +
                            column(line, group.data()) + " has a blank inside its brackets");
        }
        return true;
    }

    bool readPlaceholder(const Line& line, std::string_view tag, bool inGroup,
                         std::string& numbered)
    {
        const auto name = tag.substr(1, tag.size() - 2);
        const auto where = " at column " + column(line, tag.data());
        if (name.empty()) return fail(line, tag.data(), "'{}'" + where + " names no list");
        if (!isListName(name)) {
            return fail(
                line, tag.data(),
                std::string(tag) + where + ": a list name holds only letters, digits and _");
        }
        // Even a known list is refused here, since a group must hold the preposition itself.
        if (inGroup) {
            return fail(line, tag.data(),
                        std::string(tag) + where + " stands inside a [preposition] group");
        }
        const auto list = lists_.find(name);
        if (list == lists_.end()) return fail(line, tag.data(), "unknown list " + std::string(tag));
        // The number is the list's place in definitions_: the third list defined turns its
        // "{NAME}" into "{2}".
        numbered.append("{").append(std::to_string(list->second)).append("}");
        return true;
    }

    bool noTab(const Line& line, std::string_view text)
    {
        // Reports the first tab only. The text must be a view into the line, as the column is
        // taken from its address.
        const auto tab = text.find('\t');
        if (tab == std::string_view::npos) return true;
        return fail(
            line, text.data() + tab,
            "a tab at column " + column(line, text.data() + tab) + "; write a blank instead");
    }

    // Columns count characters: every byte but UTF-8 continuation bytes.
    static std::size_t columnOf(const Line& line, const char* at)
    {
        const auto before =
            std::string_view(line.raw.data(), static_cast<std::size_t>(at - line.raw.data()));
        // With "é[" the bytes before '[' are C3 A9. A9 is a continuation byte and is not counted,
        // so '[' stands in column 2. The pointer must lie within the line or at its end.
        return 1 + static_cast<std::size_t>(std::count_if(before.begin(), before.end(), [](char c) {
                   return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
               }));
    }
    static std::string column(const Line& line, const char* at)
    {
        return std::to_string(columnOf(line, at));
    }

    // The result is false in both forms, so a reader can report and give up in one return
    // statement.
    bool fail(const Line& line, const char* at, std::string message)
    {
        return fail(line.number, columnOf(line, at), std::move(message));
    }
    bool fail(std::size_t line, std::size_t column, std::string message)
    {
        errors_.push_back({line, column, std::move(message)});
        return false;
    }

    BankParse finish()
    {
        BankParse result;
        // One error is enough to withhold the bank, and the warnings are then dropped as well.
        if (!errors_.empty()) {
            // Errors arise out of order, because sentences are read after lists and rules. Those
            // at the same place keep the order in which they were found.
            std::stable_sort(errors_.begin(), errors_.end(), [](const auto& a, const auto& b) {
                return a.line != b.line ? a.line < b.line : a.column < b.column;
            });
            result.errors = std::move(errors_);
            return result;
        }
        std::stable_sort(warnings_.begin(), warnings_.end(), [](const auto& a, const auto& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        result.warnings = std::move(warnings_);
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> entries;
        // The map has no order of its own, so each name is put at its list's index. Names, entries
        // and the numbers in templates then agree.
        names.resize(definitions_.size());
        for (const auto& [name, index] : lists_)
            names[index] = std::string(name);
        // Copies the views into strings, as the bank must not depend on the caller's bytes.
        for (const auto& definition : definitions_)
            entries.emplace_back(definition.entries.begin(), definition.entries.end());
        // Without any annotation the blanks are given as none at all, not as a row of empty notes.
        if (!anyAnnotation_) annotations_.blanks.clear();
        result.bank.emplace(std::string(title_), std::move(names), std::move(entries),
                            std::move(templates_), std::move(annotations_));
        return result;
    }

    std::string_view bytes_;
    std::vector<Line> lines_;
    std::vector<BankError> errors_;
    std::string_view title_;
    std::size_t titleLine_ = 0;
    // Name to index in definitions_. The keys are views into bytes_.
    std::unordered_map<std::string_view, std::size_t> lists_;
    // In order of definition. Entries must not be moved or removed, as templates refer to them by
    // index.
    std::vector<ListDefinition> definitions_;
    bool tooManyLists_ = false;
    // Trimmed sentence to the line where it first stood.
    std::unordered_map<std::string_view, std::size_t> sentences_;
    std::size_t sentenceCount_ = 0;
    // Runs in step with annotations_.blanks.
    std::vector<std::string> templates_;
    std::vector<BankError> warnings_;
    // Key to line, for rules accepted in this bank; readGroup() looks here before the built-in
    // ones.
    std::unordered_map<std::string_view, std::size_t> ruleLines_;
    BankAnnotations annotations_;
    bool anyAnnotation_ = false;
    // Each sentence as it reads once closed, with its line.
    std::unordered_map<std::string, std::size_t> closedSentences_;
};

}  // namespace

// The bytes are needed only during the call. Faults in the input come back as errors in the
// result.
BankParse parseBank(std::string_view bytes)
{
    return Parser(bytes).run();
}

}  // namespace quorvel::bank
