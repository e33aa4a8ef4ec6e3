#pragma once

#include "exchange/anki_package.h"
#include "exchange/quiz.h"
#include "history/record_mistakes.h"

#include <vector>

namespace quorvel::exchange {

inline constexpr const char* kDeckParent = "Quorvel";
inline constexpr const char* kMistakesDeckName = "Quorvel::My mistakes";

// The sentences of a sheet of count sentences drawn from the engine, as `quorvel sheet` draws
// them, each with its template.
// Only sentences with a blank of the topics, when narrowed.
Quiz flashcardQuiz(const bank::Bank& bank, int count, bank::RandomEngine& engine,
                   bank::TopicSet topics = bank::TopicSet::all());

// The first version of the quiz as the deck "Quorvel::<title>", one note per sentence in the
// order drawn, tagged with the bank's title.
AnkiDeck bankDeck(const Quiz& quiz);

// The record's mistakes as the deck "Quorvel::My mistakes": each sentence as it was asked,
// the Extra field also saying what the learner wrote; tagged with the bank's title and the
// box ("box1" to "box4").
AnkiDeck mistakesDeck(const std::vector<history::RecordedMistake>& mistakes);

}  // namespace quorvel::exchange
