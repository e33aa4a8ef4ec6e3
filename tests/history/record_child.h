#pragma once

#include "bank/bank.h"
#include "drill/drill.h"
#include "history/history_store.h"
#include "tests/drill/fake_view.h"

#include <cstdio>

namespace quorvel::fixtures {

// Answers question after question of a long test into the record at path,
// printing each position once it is counted, until it is killed.
inline int runRecordChild(const QString& path)
{
    history::HistoryStore store(path);
    // What went wrong reaches the test through the standard error.
    const auto tell = [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    if (const auto problem = store.open()) {
        tell(*problem);
        return 1;
    }
    store.setProblemHandler(tell);
    FakeView view;
    bank::RandomEngine engine{5};
    drill::Drill drill(bank::sentenceBank(), engine, view, &store);
    drill.setQuestionCount("359");
    drill.newTest();
    for (int k = 1; k <= 359; ++k) {
        drill.nextQuestion();
        view.question = k % 3 == 0 ? std::string("wrong") : drill.fields().CurrentAnswer;
        drill.answer();
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace quorvel::fixtures
