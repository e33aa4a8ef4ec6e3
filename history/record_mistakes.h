#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>

#include <string>
#include <vector>

namespace quorvel::history {

// A sentence of the record not yet learned, as it was last missed.
struct RecordedMistake {
    std::string bank;  // the bank's name in the record
    std::string templateText;
    int box = 1;  // 1 to 4
    std::string question;
    std::string answer;
    std::string typed;  // empty when the learner gave no answer
};

// Every sentence of boxes 1 to 4 in the record, by bank, then lowest box and longest waiting
// first, each with the last question of it that was answered falsely or not at all; a failure
// when the record cannot be read.
Result<std::vector<RecordedMistake>> recordedMistakes(const QSqlDatabase& record);

class HistoryStore;
// The same of an open store.
Result<std::vector<RecordedMistake>> recordedMistakes(const HistoryStore& record);

}  // namespace quorvel::history
