#include "exercise/exercise_sheet.h"

namespace quorvel::exercise {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string entryNumberText(int number)
{
    auto text = std::to_string(number);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

ExerciseSheet buildExercise(const bank::Bank& bank, int count, bank::RandomEngine& engine)
{
    bank::UsedTable used(bank.templates.size(), false);
    ExerciseSheet sheet;
    sheet.questions.reserve(count);
    sheet.answers.reserve(count);
    for (int number = 1; number <= count; ++number) {
        const auto prefix = entryNumberText(number) + ". ";
        const auto [question, answer] =
            bank::GenerateQuestion(bank, used, bank::kBlankStyleFile, engine);
        sheet.questions.push_back(prefix + question + std::string(kLineEnd));
        sheet.answers.push_back(prefix + answer + std::string(kLineEnd));
    }
    return sheet;
}

std::string sheetFileBytes(const std::vector<std::string>& entries)
{
    std::string bytes;
    for (const auto& entry : entries)
        bytes.append(entry).append(kLineEnd);
    return bytes;
}

}  // namespace quorvel::exercise
