/*
 * Turns the record's boxes, which name a template by its text, into the template indexes a
 * practice asks. Both planners hand boxes to practiceChoice with the time and the limit, then map
 * its choice back to indexes through a text lookup built afresh on each call. The rule planner
 * itself drops boxes foreign to the bank or the rule; the general one expects boxes already
 * narrowed to the bank.
 */
#include "drill/practice_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace quorvel::drill {
namespace {

// The first index of a repeated text wins, as emplace keeps what is there: a text at 3 and 7 maps
// to 3. The keys are views, so the bank's templates must outlive the map.
std::map<std::string_view, std::size_t> templateIndexes(const bank::Bank& bank)
{
    std::map<std::string_view, std::size_t> indexOf;
    for (std::size_t i = 0; i < bank.templates.size(); ++i)
        indexOf.emplace(bank.templates[i], i);
    return indexOf;
}

}  // namespace

std::vector<TemplateBox> boxesInBank(const bank::Bank& bank, std::vector<TemplateBox> boxes)
{
    const auto indexOf = templateIndexes(bank);
    std::erase_if(boxes, [&indexOf](const TemplateBox& entry) {
        return !indexOf.contains(entry.templateText);
    });
    return boxes;
}

std::vector<TemplateBox> boxesOfTopics(const bank::Bank& bank, std::vector<TemplateBox> boxes,
                                       bank::TopicSet topics)
{
    // Returned unfiltered, so boxes whose text the bank lacks stay in; with narrower topics they
    // go.
    if (topics.isAll()) return boxes;
    const auto indexOf = templateIndexes(bank);
    std::erase_if(boxes, [&](const TemplateBox& entry) {
        const auto found = indexOf.find(entry.templateText);
        return found == indexOf.end() || !bank::hasTopic(bank, found->second, topics);
    });
    return boxes;
}

std::vector<std::size_t> sentencesOfRule(const bank::Bank& bank, std::string_view ruleKey)
{
    std::vector<std::size_t> sentences;
    // Runs over the notes, so a bank without any yields an empty list.
    for (std::size_t sentence = 0; sentence < bank.notes.size(); ++sentence) {
        const auto& notes = bank.notes[sentence];
        if (std::ranges::any_of(notes, [ruleKey](const bank::BlankNote& note) {
                return note.rule && note.rule->key == ruleKey;
            }))
            sentences.push_back(sentence);
    }
    return sentences;
}

std::vector<std::size_t> planRulePractice(const bank::Bank& bank,
                                          const std::vector<TemplateBox>& boxes,
                                          std::string_view ruleKey, std::int64_t nowUtc, int limit,
                                          const LearnerDays& days)
{
    const auto ofRule = sentencesOfRule(bank, ruleKey);
    const std::set<std::size_t> inRule(ofRule.begin(), ofRule.end());
    const auto indexOf = templateIndexes(bank);
    std::vector<TemplateBox> ruleBoxes;
    for (const auto& entry : boxes) {
        const auto found = indexOf.find(entry.templateText);
        if (found != indexOf.end() && inRule.contains(found->second)) ruleBoxes.push_back(entry);
    }
    std::vector<std::size_t> plan;
    for (const auto& entry : practiceChoice(ruleBoxes, nowUtc, limit, days))
        plan.push_back(indexOf.at(entry.templateText));
    // Fills up with the rule's other sentences: with limit 3, only 7 due and the rule at 2, 4, 7
    // and 9, the plan is 7, 2, 4.
    for (const auto sentence : ofRule) {
        if (static_cast<int>(plan.size()) >= limit) break;
        if (std::ranges::find(plan, sentence) == plan.end()) plan.push_back(sentence);
    }
    return plan;
}

PracticePlan planPractice(const bank::Bank& bank, const std::vector<TemplateBox>& boxes,
                          std::int64_t nowUtc, int limit, const LearnerDays& days)
{
    PracticePlan plan;
    const auto chosen = practiceChoice(boxes, nowUtc, limit, days);
    if (chosen.empty()) {
        plan.nextDueUtc = nextDueUtc(boxes, days);
        return plan;
    }
    const auto indexOf = templateIndexes(bank);
    // at() throws for a text the bank lacks, hence the need for boxesInBank beforehand.
    for (const auto& entry : chosen)
        plan.templates.push_back(indexOf.at(entry.templateText));
    return plan;
}

}  // namespace quorvel::drill
