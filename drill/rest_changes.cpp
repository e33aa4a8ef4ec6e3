#include "drill/rest_changes.h"

#include <algorithm>
#include <limits>

namespace quorvel::drill {
namespace {

struct Token {
    std::string_view text;
    bool blank = false;  // part of what fills a blank: never a change of the rest
};

bool isMark(char c)
{
    return std::string_view(".,;:!?").find(c) != std::string_view::npos;
}

// Words split at spaces, each punctuation mark a word of its own.
std::vector<Token> tokens(std::string_view text,
                          const std::vector<std::pair<std::size_t, std::size_t>>& blanks = {})
{
    std::vector<Token> result;
    const auto inBlank = [&blanks](std::size_t at) {
        return std::any_of(blanks.begin(), blanks.end(), [at](const auto& blank) {
            return at >= blank.first && at < blank.first + blank.second;
        });
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = pos + 1;
        if (!isMark(text[pos])) {
            while (end < text.size() && text[end] != ' ' && !isMark(text[end]))
                ++end;
        }
        result.push_back({text.substr(pos, end - pos), inBlank(pos)});
        pos = end;
    }
    return result;
}

RestChange missing(std::string_view was)
{
    if (was == ".") return {RestChange::Kind::FullStopMissing, std::string(was), {}};
    const bool mark = was.size() == 1 && isMark(was.front());
    return {
        mark ? RestChange::Kind::MarkMissing : RestChange::Kind::WordMissing, std::string(was), {}};
}

RestChange added(std::string_view now)
{
    const bool mark = now.size() == 1 && isMark(now.front());
    return {mark ? RestChange::Kind::MarkAdded : RestChange::Kind::WordAdded, {}, std::string(now)};
}

}  // namespace

std::vector<RestChange> restChanges(std::string_view answer,
                                    const std::vector<std::pair<std::size_t, std::size_t>>& blanks,
                                    std::string_view typed)
{
    const auto a = tokens(answer, blanks);
    const auto t = tokens(typed);
    const std::size_t n = a.size();
    const std::size_t m = t.size();
    // cost[i][j]: the cheapest way to turn a[i..] into t[j..]. A change of
    // the rest costs most; another word in a blank, a blank's word left out
    // or words typed right after a blank are the learner's entry and cost
    // little, but two of them more than one change, so that a mark typed
    // beside a blank is told rather than taken into it.
    constexpr int kChange = 8;
    constexpr int kEntryWord = 2;
    constexpr int kEntryExtra = 7;
    constexpr int kFar = std::numeric_limits<int>::max() / 2;
    const auto replaceCost = [&](std::size_t i, std::size_t j) {
        if (a[i].text == t[j].text) return 0;
        return a[i].blank ? kEntryWord : kChange;
    };
    const auto dropCost = [&a](std::size_t i) { return a[i].blank ? kEntryWord : kChange; };
    const auto insertCost = [&a](std::size_t i) {
        return i > 0 && a[i - 1].blank ? kEntryExtra : kChange;
    };
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, kFar));
    cost[n][m] = 0;
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) continue;
            int best = kFar;
            if (i < n && j < m) best = std::min(best, cost[i + 1][j + 1] + replaceCost(i, j));
            if (i < n) best = std::min(best, cost[i + 1][j] + dropCost(i));
            if (j < m) best = std::min(best, cost[i][j + 1] + insertCost(i));
            cost[i][j] = best;
        }
    }
    std::vector<RestChange> changes;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && cost[i][j] == cost[i + 1][j + 1] + replaceCost(i, j)) {
            if (replaceCost(i, j) == kChange) {
                changes.push_back({RestChange::Kind::WordChanged, std::string(a[i].text),
                                   std::string(t[j].text)});
            }
            ++i;
            ++j;
        } else if (i < n && cost[i][j] == cost[i + 1][j] + dropCost(i)) {
            if (!a[i].blank) changes.push_back(missing(a[i].text));
            ++i;
        } else {
            if (insertCost(i) == kChange) changes.push_back(added(t[j].text));
            ++j;
        }
    }
    if (changes.empty() && answer != typed) changes.push_back({RestChange::Kind::Spacing, {}, {}});
    return changes;
}

}  // namespace quorvel::drill
