#include "exchange/anki_notes.h"

#include "bank/bank.h"
#include "bank/generator.h"
#include "bank/loaded_bank.h"
#include "exchange/anki_ids.h"
#include "exchange/anki_text.h"

namespace quorvel::exchange {
namespace {

// The title a mistake's bank goes by, from the name the record knows it by.
std::string titleOf(const std::string& bankName)
{
    if (bankName == bank::kBuiltInRecordName) return kBuiltInTitle;
    return bank::titleOfRecordName(bankName);
}

AnkiNote noteOf(const std::string& bankName, const QuizSentence& sentence, const std::string& title)
{
    AnkiNote note;
    note.guid = noteGuid(bankName, sentence.templateText, sentence.sentence);
    note.text = clozeHtml(sentence);
    note.plainText = clozePlain(sentence);
    note.extra = fieldHtml(sentence.sentence);
    note.sentence = sentence.sentence;
    note.tags = {tagOf(title)};
    // Anki shows "topic::time" as the tag time under topic, so a learner can study by topic.
    for (const auto topic : sentence.topics)
        note.tags.push_back("topic::" + std::string(bank::topicKey(topic)));
    // Each blank's rule under the sentence: "at - clock times: We use at for ...".
    for (const auto& blank : sentence.blanks) {
        if (blank.rule)
            note.extra += "<br>" + fieldHtml(bank::lowerCased(blank.answer) + " - " +
                                             ruleFeedback(*blank.rule));
    }
    return note;
}

std::string youWrote(const std::string& typed)
{
    return typed.empty() ? std::string("You gave no answer.") : "You wrote: " + typed;
}

}  // namespace

Quiz flashcardQuiz(const bank::Bank& bank, int count, bank::RandomEngine& engine,
                   bank::TopicSet topics)
{
    const auto set = exercise::drawTopicSet(bank, count, 1, topics, engine);
    auto quiz = quizOf(bank, set, false, engine);
    const auto& templates = set.templates.front();
    for (std::size_t i = 0; i < templates.size(); ++i)
        quiz.versions.front()[i].templateText = std::string(bank.templates[templates[i]]);
    return quiz;
}

AnkiDeck bankDeck(const Quiz& quiz)
{
    AnkiDeck deck;
    deck.name = std::string(kDeckParent) + "::" + quiz.title;
    if (quiz.versions.empty()) return deck;
    for (const auto& sentence : quiz.versions.front())
        deck.notes.push_back(noteOf(quiz.bankName, sentence, quiz.title));
    return deck;
}

AnkiDeck mistakesDeck(const std::vector<history::RecordedMistake>& mistakes)
{
    AnkiDeck deck;
    deck.name = kMistakesDeckName;
    for (const auto& mistake : mistakes) {
        auto sentence = cutAtBlanks(mistake.question, mistake.answer, bank::kShortBlankText);
        sentence.templateText = mistake.templateText;
        auto note = noteOf(mistake.bank, sentence, titleOf(mistake.bank));
        note.extra += "<br>" + fieldHtml(youWrote(mistake.typed));
        note.tags.push_back("box" + std::to_string(mistake.box));
        deck.notes.push_back(std::move(note));
    }
    return deck;
}

}  // namespace quorvel::exchange
