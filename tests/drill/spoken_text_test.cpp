/*
 * Checks that a question turned into speech has a pause for each blank and gives nothing of the
 * answer away, first on hand-written sentences and then on each template of the built-in bank.
 */
#include "drill/spoken_text.h"

#include "bank/bank.h"
#include "bank/generator.h"
#include "drill/correction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quorvel::drill::spokenQuestion;

// A run of underscores is one blank however long it is, so eight of them give one "...", while two
// runs parted by a space give two.
TEST(SpokenQuestion, EachBlankBecomesOnePause)
{
    const struct {
        const char* question;
        const char* spoken;
    } cases[] = {
        {"She arrived ___ Monday.", "She arrived ... Monday."},
        {"___ the morning we left.", "... the morning we left."},
        {"He sat ___ ___ the door.", "He sat ... ... the door."},
        {"It fell ________ the table.", "It fell ... the table."},
        {"Where are you ___?", "Where are you ...?"},
        {"No blanks here.", "No blanks here."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenQuestion(c.question), c.spoken) << c.question;
}

// Over the whole built-in bank: the pauses stand exactly where the blanks
// stood, so no preposition of the answer can be left in the spoken text.
TEST(SpokenQuestion, NeverSaysAPrepositionOfTheBuiltInSentences)
{
    const auto& bank = quorvel::bank::sentenceBank();
    quorvel::bank::RandomEngine engine{3};
    for (std::size_t index = 0; index < bank.templates.size(); ++index) {
        const auto question = quorvel::bank::fillTemplate(bank, index, "interactive", engine);
        const auto spoken = spokenQuestion(question.question);
        SCOPED_TRACE(question.answer);
        EXPECT_EQ(spoken.find('_'), std::string::npos);
        // Putting a short blank back for each pause must restore the question exactly, which shows
        // that no other text was changed or lost.
        auto back = spoken;
        for (auto at = back.find("..."); at != std::string::npos; at = back.find("...", at))
            back.replace(at, 3, quorvel::bank::kShortBlankText);
        EXPECT_EQ(back, question.question);
        // The spoken text is handed in as if the learner had typed it. A blank judged right would
        // mean that its preposition was still being said.
        const auto correction =
            quorvel::drill::checkBlanks(question.question, question.answer, spoken);
        for (const auto& blank : correction.blanks)
            EXPECT_TRUE(blank.wrong) << blank.expected;
    }
}

}  // namespace
