// Writes a filled learner's record for benchmarks and screenshots:
// make_record PATH QUESTIONS DAYS
#include "bench/filled_record.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = QCoreApplication::arguments();
    bool questionsOk = false;
    bool daysOk = false;
    const int questions = arguments.value(2).toInt(&questionsOk);
    const int days = arguments.value(3).toInt(&daysOk);
    // Missing arguments read as empty strings, which toInt rejects, so they can be read before the
    // count is checked. Zero questions are accepted; the span must be at least one day.
    if (arguments.size() != 4 || !questionsOk || !daysOk || questions < 0 || days < 1) {
        std::fprintf(stderr, "usage: make_record PATH QUESTIONS DAYS\n");
        // Status 2 means wrong arguments, 1 a record that could not be filled.
        return 2;
    }
    if (!quorvel::benchdata::fillRecord(arguments[1], questions, days,
                                        QDateTime::currentSecsSinceEpoch())) {
        std::fprintf(stderr, "could not fill the record %s\n", argv[1]);
        return 1;
    }
    return 0;
}
