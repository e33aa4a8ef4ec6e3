/*
 * Draws the questions of an exercise and formats them as parallel lists of questions and answers.
 * Drawing and numbering are separate steps, so the same drawn questions can also be laid out
 * elsewhere without the text prefixes. sheetFileBytes then joins one list into the content of a
 * file.
 */
#include "exercise/exercise_sheet.h"

namespace quorvel::exercise {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string entryNumberText(int number)
{
    auto text = std::to_string(number);
    // The test also guards the unsigned subtraction: for "1000", 3 - 4 would wrap to a huge count.
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::vector<bank::Question> drawExercise(const bank::Bank& bank, int count,
                                         bank::RandomEngine& engine)
{
    // One flag per template, handed to each call below, so the draws of this sheet know of each
    // other.
    bank::UsedTable used(bank.templates.size(), false);
    std::vector<bank::Question> drawn;
    drawn.reserve(count);
    for (int number = 1; number <= count; ++number)
        drawn.push_back(bank::GenerateQuestion(bank, used, bank::kBlankStyleFile, engine));
    return drawn;
}

ExerciseSheet numberedSheet(const std::vector<bank::Question>& drawn)
{
    ExerciseSheet sheet;
    sheet.questions.reserve(drawn.size());
    sheet.answers.reserve(drawn.size());
    int number = 0;
    for (const auto& [question, answer] : drawn) {
        const auto prefix = entryNumberText(++number) + ". ";
        sheet.questions.push_back(prefix + question + std::string(kLineEnd));
        sheet.answers.push_back(prefix + answer + std::string(kLineEnd));
    }
    return sheet;
}

ExerciseSheet buildExercise(const bank::Bank& bank, int count, bank::RandomEngine& engine)
{
    return numberedSheet(drawExercise(bank, count, engine));
}

std::string sheetFileBytes(const std::vector<std::string>& entries)
{
    std::string bytes;
    for (const auto& entry : entries)
        bytes.append(entry).append(kLineEnd);
    return bytes;
}

}  // namespace quorvel::exercise
