/*
 * Turns drawn exercises into the quiz that the export formats share, and provides the helpers they
 * use for names, widths and feedback. Each complete sentence is cut into the texts around its
 * blanks, and choices are added on request. The overload for a drawn set builds on the one for
 * plain sheets and then adds rules, alternatives and topics from the bank's notes.
 */
#include "exchange/quiz.h"

#include "drill/answer_options.h"
#include "drill/correction.h"

#include <QString>

#include <algorithm>
#include <filesystem>

namespace quorvel::exchange {
namespace {

// Room for "between", the longest of the built-in prepositions.
constexpr int kMinGapWidth = 8;

// Names stay short enough to read in a platform's question list.
constexpr std::size_t kNameLength = 40;

// Options are drawn in lower case and then fitted to the blank. For the answer "At" the lookup
// uses "at", and the option equal to it becomes "At" again, so exact comparisons with the answer
// succeed later.
std::vector<std::string> choicesFor(const QuizBlank& blank, bool startsSentence,
                                    std::span<const std::string> prepositions,
                                    bank::RandomEngine& engine)
{
    const auto correct = bank::lowerCased(blank.answer);
    auto options = drill::chooseOptions(correct, {{}, prepositions}, engine);
    for (auto& option : options)
        option = option == correct ? blank.answer : drill::optionForBlank(option, startsSentence);
    return options;
}

}  // namespace

// Cuts the full answer, not the question, so the texts and expected words together give the
// sentence back. "We met at noon." with a blank at 7 of length 2 gives the texts "We met " and "
// noon.". There is always one text more than blanks, possibly empty. The blanks must come in
// ascending order without overlap, or the subtraction below would wrap around.
QuizSentence cutAtBlanks(std::string_view question, std::string_view answer, std::string_view blank)
{
    QuizSentence sentence;
    sentence.sentence = std::string(answer);
    std::size_t from = 0;
    for (const auto& checked : drill::checkBlanks(question, answer, {}, blank).blanks) {
        sentence.texts.push_back(sentence.sentence.substr(from, checked.start - from));
        sentence.blanks.push_back({checked.expected, {}});
        from = checked.start + checked.length;
    }
    sentence.texts.push_back(sentence.sentence.substr(from));
    return sentence;
}

// The first name available wins: the bank's own title, the built-in title, the file's name without
// folder and extension, and last the record name.
std::string quizTitle(const bank::Bank& bank, const std::string& bankFile)
{
    if (!bank.title.empty()) return std::string(bank.title);
    if (bank.recordName.empty() || bank.recordName == bank::kBuiltInRecordName) {
        return kBuiltInTitle;
    }
    if (!bankFile.empty()) return std::filesystem::path(bankFile).stem().string();
    return std::string(bank.recordName);
}

Quiz quizOf(const bank::Bank& bank, const exercise::ClassSet& set, bool choices,
            bank::RandomEngine& engine)
{
    Quiz quiz;
    quiz.title = quizTitle(bank);
    quiz.bankName = bank.recordName.empty() ? std::string(bank::kBuiltInRecordName)
                                            : std::string(bank.recordName);
    // Without choices neither the prepositions nor the random engine are needed, and the engine is
    // left untouched.
    const auto prepositions = choices ? drill::bankPrepositions(bank) : std::vector<std::string>{};
    for (const auto& version : set) {
        auto& sentences = quiz.versions.emplace_back();
        for (const auto& drawn : version) {
            auto sentence = cutAtBlanks(drawn.question, drawn.answer, bank::kLongBlankText);
            for (std::size_t i = 0; choices && i < sentence.blanks.size(); ++i) {
                // An empty first text means that the first blank opens the sentence.
                const bool startsSentence = i == 0 && sentence.texts.front().empty();
                sentence.blanks[i].choices =
                    choicesFor(sentence.blanks[i], startsSentence, prepositions, engine);
            }
            sentences.push_back(std::move(sentence));
        }
    }
    return quiz;
}

// The templates must run parallel to the sheets, because version and sentence number index both.
Quiz quizOf(const bank::Bank& bank, const exercise::DrawnSet& set, bool choices,
            bank::RandomEngine& engine)
{
    auto quiz = quizOf(bank, set.sheets, choices, engine);
    for (std::size_t version = 0; version < quiz.versions.size(); ++version) {
        auto& sentences = quiz.versions[version];
        for (std::size_t n = 0; n < sentences.size(); ++n) {
            auto& sentence = sentences[n];
            const auto index = set.templates[version][n];
            bank::TopicSet topics = bank::TopicSet::none();
            for (std::size_t i = 0; i < sentence.blanks.size(); ++i) {
                const auto* note = bank::noteOf(bank, index, i);
                // A blank without a note keeps no rule and no alternatives, which the exporters
                // take to mean no feedback.
                if (!note) continue;
                auto& blank = sentence.blanks[i];
                blank.rule = note->rule;
                const bool startsSentence = i == 0 && sentence.texts.front().empty();
                for (const auto& alternative : note->alternatives)
                    blank.alternatives.push_back(
                        drill::optionForBlank(alternative, startsSentence));
                if (const auto topic = note->topic()) topics.insert(*topic);
            }
            sentence.topics = topics.topics();
        }
    }
    return quiz;
}

std::vector<bank::Topic> topicsOf(const std::vector<QuizSentence>& sentences)
{
    auto topics = bank::TopicSet::none();
    for (const auto& sentence : sentences) {
        for (const auto topic : sentence.topics)
            topics.insert(topic);
    }
    return topics.topics();
}

std::string ruleFeedback(const bank::Rule& rule)
{
    return std::string(rule.name) + ": " + std::string(rule.explanation);
}

// Lengths are counted in QString units instead of UTF-8 bytes, so "für" counts 3 and not 4. A quiz
// of short answers, or without any, gives 8; an answer "in front of" raises it to 11.
int gapWidth(const Quiz& quiz)
{
    int width = kMinGapWidth;
    for (const auto& version : quiz.versions) {
        for (const auto& sentence : version) {
            for (const auto& blank : sentence.blanks) {
                // An alternative is an answer of the box too, and may be the longest.
                width =
                    std::max(width, static_cast<int>(QString::fromStdString(blank.answer).size()));
                for (const auto& alternative : blank.alternatives)
                    width = std::max(width,
                                     static_cast<int>(QString::fromStdString(alternative).size()));
            }
        }
    }
    return width;
}

std::string questionName(const QuizSentence& sentence, int number, int count)
{
    std::string text;
    for (std::size_t i = 0; i < sentence.texts.size(); ++i) {
        text += sentence.texts[i];
        if (i < sentence.blanks.size()) text += bank::kShortBlankText;
    }
    // Whole words up to the length, without the final full stop.
    std::string words;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // Stops at the first word that would end beyond 40 bytes: if one word ends at 38 and the
        // next at 44, the name ends at 38. The first word is kept whole however long it is.
        if (!words.empty() && end > kNameLength) break;
        words = text.substr(0, end);
        start = end + 1;
    }
    while (!words.empty() && (words.back() == '.' || words.back() == ' '))
        words.pop_back();
    auto digits = std::to_string(number);
    // Padded so that names sort in sentence order: 7 of 12 becomes "07", 7 of 120 becomes "007".
    const auto width = std::max<std::size_t>(2, std::to_string(count).size());
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits + ' ' + words;
}

}  // namespace quorvel::exchange
