/*
 * Draws a question from the built-in bank, takes the rest of the input as the typed text and
 * checks how the drill corrects it. Two kinds of range are tested: those in a correction index the
 * answer, while those from blanksInText and blankAt index the typed text.
 */
#include "bank/generator.h"
#include "drill/blank_position.h"
#include "drill/correction.h"
#include "fuzz/check.h"

#include <string>

using namespace quorvel;

// Input: a seed byte choosing the question, then whatever the learner typed.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto& bank = bank::sentenceBank();
    bank::UsedTable used(bank.templates.size(), false);
    bank::RandomEngine engine(data[0]);
    const auto [question, answer] =
        bank::GenerateQuestion(bank, used, bank::kBlankStyleInteractive, engine);
    // The size is at least 1 here, so the subtraction cannot wrap; a lone seed byte stands for
    // nothing typed.
    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto correction = drill::checkBlanks(question, answer, typed);
    FUZZ_CHECK(!correction.blanks.empty());
    for (const auto& check : correction.blanks) {
        FUZZ_CHECK(check.start + check.length <= answer.size());
        FUZZ_CHECK(answer.compare(check.start, check.length, check.expected) == 0);
    }
    if (typed == answer) {
        for (const auto& check : correction.blanks)
            FUZZ_CHECK(!check.wrong);
    }
    (void)drill::describeCorrection(correction);

    // The blank a cursor stands in, anywhere in the text being edited.
    if (const auto spans = drill::blanksInText(question, typed)) {
        FUZZ_CHECK(spans->size() == correction.blanks.size());
        for (const auto& span : *spans)
            FUZZ_CHECK(span.start + span.length <= typed.size());
        // The end position is included because a cursor can stand behind the last character.
        for (std::size_t at = 0; at <= typed.size(); ++at) {
            const auto blank = drill::blankAt(question, typed, at, at);
            if (!blank) continue;
            FUZZ_CHECK(blank->count == spans->size() && blank->index < blank->count);
            // Both ends count as inside, so a cursor just behind an entry still belongs to it, and
            // an entry of length 0 can hold one.
            FUZZ_CHECK(blank->entry.start <= at && at <= blank->entry.start + blank->entry.length);
        }
    }
    return 0;
}
