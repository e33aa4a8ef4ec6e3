#pragma once

#include "bank/bank.h"
#include "bank/generator.h"
#include "exercise/class_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::exchange {

// One blank of a quiz sentence: the preposition as the sentence has it (capitalised at its
// start) and, for a quiz that offers choices, the options shuffled, the answer among them.
struct QuizBlank {
    std::string answer;
    std::vector<std::string> choices;
    // What the bank says of the blank: its rule, and other prepositions that count as right,
    // written as the answer is (capitalised at the sentence's start).
    const bank::Rule* rule = nullptr;
    std::vector<std::string> alternatives = {};
};

// A drawn sentence cut at its blanks: texts holds the words before each blank and, last,
// those after the final one, so texts.size() == blanks.size() + 1.
struct QuizSentence {
    std::vector<std::string> texts;
    std::vector<QuizBlank> blanks;
    std::string sentence;           // the complete sentence
    std::string templateText = {};  // the template it was drawn from, where a writer needs it
    std::vector<bank::Topic> topics = {};  // of its blanks, each once, in the topics' order
};

// A sentence cut at the blanks of its question, where each blank is written as `blank`.
QuizSentence cutAtBlanks(std::string_view question, std::string_view answer,
                         std::string_view blank);

// What a learning platform gets: the bank's title and every version's sentences, in the
// order drawn.
struct Quiz {
    std::string title;
    std::vector<std::vector<QuizSentence>> versions;
    std::string bankName = {};  // the bank's name in the learner's record
};

// The title of the built-in sentences, which have none of their own.
inline constexpr const char* kBuiltInTitle = "Built-in sentences";

// The name a quiz goes by: the bank's title; for a bank file without one, the file's name
// without its ending, or the record's name for it when the file is not known; for the built-in
// sentences, kBuiltInTitle.
std::string quizTitle(const bank::Bank& bank, const std::string& bankFile = {});

// The quiz of a drawn class set. With choices, each blank gets the options of answering by
// choosing without a learner's record, drawn from the engine after the sentences, so the
// sentences stay those of a sheet with the same seed.
Quiz quizOf(const bank::Bank& bank, const exercise::ClassSet& set, bool choices,
            bank::RandomEngine& engine);
// The same with what the bank says of each sentence's blanks: rules, alternatives, topics.
Quiz quizOf(const bank::Bank& bank, const exercise::DrawnSet& set, bool choices,
            bank::RandomEngine& engine);

// The topics of a quiz sentence's blanks, each once, in order.
std::vector<bank::Topic> topicsOf(const std::vector<QuizSentence>& sentences);

// "days and dates: We use on for days and dates.": a rule as a quiz's feedback words it.
std::string ruleFeedback(const bank::Rule& rule);

// The width every typed gap of the quiz is given, in characters: room for its longest answer
// (alternatives counted)
// and for "between" at least, the same for all, so that no box gives its answer's length away.
int gapWidth(const Quiz& quiz);

// A question's name: its number (two digits at least, as many as the largest number needs)
// and the sentence's first words, each blank as "___".
std::string questionName(const QuizSentence& sentence, int number, int count);

}  // namespace quorvel::exchange
