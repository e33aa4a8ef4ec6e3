#include "bank/sentence_drawings.h"

#include "bank/bank_lines.h"
#include "bank/bank_parser.h"
#include "bank/bank_text.h"

#include <algorithm>

namespace quorvel::bank {
namespace {

// The text inside each [group] of a template, in order.
std::vector<std::string_view> groupsOf(std::string_view sentence)
{
    std::vector<std::string_view> groups;
    for (auto open = sentence.find('['); open != std::string_view::npos;
         open = sentence.find('[', open + 1)) {
        const auto close = sentence.find(']', open);
        if (close == std::string_view::npos) break;
        groups.push_back(sentence.substr(open + 1, close - open - 1));
    }
    return groups;
}

// The answer is the question with each blank given back its preposition, so
// the pieces between the blanks say where the prepositions stand.
std::vector<std::pair<std::size_t, std::size_t>> prepositionsIn(
    std::string_view question, const std::vector<std::string_view>& groups)
{
    const std::string_view blank = kShortBlankText;
    std::vector<std::pair<std::size_t, std::size_t>> places;
    std::size_t answerAt = 0, questionAt = 0;
    for (const auto group : groups) {
        const auto found = question.find(blank, questionAt);
        if (found == std::string_view::npos) return {};
        answerAt += found - questionAt;
        places.emplace_back(answerAt, group.size());
        answerAt += group.size();
        questionAt = found + blank.size();
    }
    if (question.find(blank, questionAt) != std::string_view::npos) return {};
    return places;
}

bool shownBefore(const std::vector<Drawing>& drawings, const Question& question)
{
    return std::any_of(drawings.begin(), drawings.end(),
                       [&](const Drawing& drawing) { return drawing.answer == question.answer; });
}

}  // namespace

SentenceDrawings drawSentence(std::string_view bytes, std::size_t line, std::size_t count,
                              RandomEngine& engine)
{
    SentenceDrawings result;
    const auto lines = bankLines(bytes);
    if (line < 2 || line > lines.size() || lineKind(lines[line - 1]) != LineKind::Sentence)
        return result;
    // The sentence alone with every list: what the rest of the file holds
    // cannot spoil its drawings.
    std::string alone(kBankHeader);
    alone += '\n';
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto kind = lineKind(lines[i]);
        if (kind == LineKind::List || kind == LineKind::Rule) alone.append(lines[i]).append("\n");
    }
    alone.append(lines[line - 1]).append("\n");
    const auto parsed = parseBank(alone);
    if (!parsed.bank) {
        result.state = DrawingsState::Faulty;
        return result;
    }
    const auto& bank = parsed.bank->view();
    const auto groups = groupsOf(bank.templates.front());
    result.state = DrawingsState::Drawn;
    for (std::size_t k = 0; k < count; ++k) {
        // A few draws more to show words not shown yet, where the lists have them.
        constexpr int kTries = 32;
        auto question = fillTemplate(bank, 0, kBlankStyleInteractive, engine);
        for (int attempt = 1; attempt < kTries && shownBefore(result.drawings, question); ++attempt)
            question = fillTemplate(bank, 0, kBlankStyleInteractive, engine);
        auto places = prepositionsIn(question.question, groups);
        result.drawings.push_back(
            {std::move(question.question), std::move(question.answer), std::move(places)});
    }
    return result;
}

}  // namespace quorvel::bank
