/*
 * Draws sentence templates without repeats and turns each into a question with its answer. A draw
 * marks an index in the caller's used table; filling then replaces the list tags, closes the
 * sentence and derives both texts from that one string, so they share the same words. The only
 * state is the caller's table and engine. Each draw advances the engine, so changing the order or
 * number of draws changes what a fixed seed gives.
 */
#include "bank/generator.h"

#include "bank/full_stop.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quorvel::bank {
namespace {

constexpr std::string_view kShortBlank = kShortBlankText;
constexpr std::string_view kLongBlank = kLongBlankText;

std::size_t drawFrom(UsedTable& used, RandomEngine& engine)
{
    // Redrawing on a used template is cheap while most are free; after a few
    // misses pick the k-th unused one instead. Both choices are uniform among
    // the unused templates, and neither can loop forever.
    constexpr int kRedraws = 32;
    // For an empty table the upper bound wraps round to the largest size_t, but the loop condition
    // then prevents any draw from it.
    std::uniform_int_distribution<std::size_t> anyTemplate(0, used.size() - 1);
    // With half the table used, 32 misses in a row are about one in four billion; with 1 of 1000
    // left they happen about 97 times in 100, and the count below takes over.
    for (int attempt = 0; attempt < kRedraws && !used.empty(); ++attempt) {
        const auto index = anyTemplate(engine);
        if (!used[index]) {
            used[index] = true;
            return index;
        }
    }
    const auto unused = static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
    // This must come before the second draw, where unused - 1 would wrap round at zero.
    if (unused == 0) {
        throw std::logic_error("All " + std::to_string(used.size()) +
                               " sentence templates have been used; clear the used "
                               "table before drawing again");
    }
    auto k = std::uniform_int_distribution<std::size_t>(0, unused - 1)(engine);
    for (std::size_t index = 0; index < used.size(); ++index) {
        // k drops only on unused entries, as && stops at a used one. With entries 1 and 3 of four
        // unused and k = 1, entry 1 lowers k to 0 and entry 3 is taken.
        if (!used[index] && k-- == 0) {
            used[index] = true;
            return index;
        }
    }
    throw std::logic_error("unused template not found");
}

// The length counts both braces: "{12}" has list 12 and length 4.
struct Tag {
    std::size_t list;
    std::size_t length;
};

// A placeholder at pos: "{" + list number without leading zeros + "}".
std::optional<Tag> tagAt(std::string_view text, std::size_t pos, std::size_t listCount)
{
    const auto close = text.find('}', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const auto digits = text.substr(pos + 1, close - pos - 1);
    // "{0}" is a tag, "{}" and "{01}" are not.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::size_t list = 0;
    const auto* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, list);
    // Trailing characters as in "{1a}", a number too large for size_t and a list the bank lacks
    // all give no tag; the text then stays in the sentence as written.
    if (error != std::errc{} || stop != end || list >= listCount) return std::nullopt;
    return Tag{list, close - pos + 1};
}

// One word per list that the template names, drawn in ascending list order.
std::vector<std::pair<std::size_t, std::string_view>> drawWords(std::string_view text,
                                                                std::span<const WordList> lists,
                                                                RandomEngine& engine)
{
    std::vector<std::size_t> needed;
    // The search resumes just after the brace, not after the tag, so in "{x{0}" the second brace
    // is still found.
    for (auto pos = text.find('{'); pos != std::string_view::npos; pos = text.find('{', pos + 1)) {
        if (const auto tag = tagAt(text, pos, lists.size())) needed.push_back(tag->list);
    }
    // Sorting and removing repeats comes before any draw: "{1} {0} {1}" draws for list 0, then
    // once for list 1, and both "{1}" get the same word.
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());

    std::vector<std::pair<std::size_t, std::string_view>> words;
    for (const auto list : needed) {
        const auto entries = lists[list];
        // Checked before the draw, since entries.size() - 1 would wrap round for an empty list.
        if (entries.empty()) throw std::invalid_argument("word list is empty");
        const auto pick = std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(engine);
        words.emplace_back(list, entries[pick]);
    }
    return words;
}

std::string fillPlaceholders(std::string_view text, std::span<const WordList> lists,
                             RandomEngine& engine)
{
    const auto words = drawWords(text, lists, engine);
    std::string filled;
    filled.reserve(text.size() + 32);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto tag = text[pos] == '{' ? tagAt(text, pos, lists.size()) : std::nullopt;
        if (!tag) {
            filled += text[pos++];
            continue;
        }
        // The search can't fail: drawWords judged the same text with the same tagAt and has a word
        // for each tag found here.
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const auto& entry) { return entry.first == tag->list; });
        filled += word->second;
        pos += tag->length;
    }
    return filled;
}

void closeSentence(std::string& sentence)
{
    if (takesFullStop(sentence)) sentence += '.';
}

// Groups are replaced one by one, left to right, each by the same blank.
std::string blankGroups(std::string_view sentence, std::string_view blank)
{
    std::string question;
    question.reserve(sentence.size() + 16);
    std::size_t pos = 0;
    while (pos < sentence.size()) {
        const auto open = sentence.find('[', pos);
        const auto close = open == std::string_view::npos ? open : sentence.find(']', open);
        // A '[' that is never closed ends the loop, and the rest is copied as it stands. "He sat
        // [on] it." becomes "He sat ___ it."
        if (close == std::string_view::npos) break;
        question.append(sentence.substr(pos, open - pos)).append(blank);
        pos = close + 1;
    }
    question.append(sentence.substr(std::min(pos, sentence.size())));
    return question;
}

std::string completeSentence(std::string_view sentence)
{
    std::string answer;
    answer.reserve(sentence.size());
    std::copy_if(sentence.begin(), sentence.end(), std::back_inserter(answer),
                 [](char c) { return c != '[' && c != ']'; });
    // Capitalising has to follow the removal of the brackets: in "[in] May" the first character
    // would otherwise be '['.
    capitaliseFirstLetter(answer);
    return answer;
}

}  // namespace

void capitaliseFirstLetter(std::string& text)
{
    // Only a single-byte a-z is changed, so a first letter of several UTF-8 bytes stays whole.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
}

std::string lowerCased(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return result;
}

std::size_t drawUnusedTemplate(const Bank& bank, UsedTable& SentenceUsed, RandomEngine& engine)
{
    // Equal sizes ensure that a drawn index fits both the table and the templates.
    if (SentenceUsed.size() != bank.templates.size()) {
        throw std::invalid_argument("used table does not match the bank");
    }
    return drawFrom(SentenceUsed, engine);
}

UsedTable usedOutside(const Bank& bank, TopicSet topics)
{
    UsedTable used(bank.templates.size(), false);
    // Excluded templates look just like drawn ones, so drawing needs no knowledge of topics. If
    // none matches, the table is full from the start and the first draw throws.
    for (std::size_t index = 0; index < used.size(); ++index)
        used[index] = !hasTopic(bank, index, topics);
    return used;
}

Question fillTemplate(const Bank& bank, std::size_t index, std::string_view blankStyle,
                      RandomEngine& engine)
{
    // Tags are filled before the end is checked, because a list word may be what ends the
    // sentence. Closing it before the split gives question and answer the same mark.
    auto sentence = fillPlaceholders(bank.templates[index], bank.wordLists, engine);
    closeSentence(sentence);
    const auto blank = blankStyle == kBlankStyleFile ? kLongBlank : kShortBlank;
    return {blankGroups(sentence, blank), completeSentence(sentence)};
}

Question GenerateQuestion(const Bank& bank, UsedTable& SentenceUsed, std::string_view blankStyle,
                          RandomEngine& engine)
{
    // The template is marked before it is filled, so it stays marked if an empty word list makes
    // the filling throw.
    const auto index = drawUnusedTemplate(bank, SentenceUsed, engine);
    return fillTemplate(bank, index, blankStyle, engine);
}

}  // namespace quorvel::bank
