#pragma once

#include "core/result.h"
#include "drill/boxes.h"
#include "drill/recorder.h"
#include "history/history_store.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel::history {

// A test belongs to a period when it started within it.
enum class Period { LastWeek, LastMonth, Everything };
std::optional<std::int64_t> periodStartUtc(Period period, std::int64_t nowUtc);

struct TestPoint {
    std::int64_t startedUtc = 0;
    drill::TestKind kind = drill::TestKind::Test;
    bool chosen = false;    // answered by choosing among options
    bool forgiven = false;  // scored with spaces and capitals forgiven
    int questions = 0;
    int correct = 0;
    int wrong = 0;
    int success = 0;  // per cent, as the evaluation box showed it under the test's scheme
};

// Every blank asked of one preposition, and how many of them were filled right.
struct PrepositionRate {
    QString preposition;
    int blanks = 0;
    int hits = 0;
    int percent() const;
};

// "wrote typed where expected was right: times".
struct Confusion {
    QString typed;
    QString expected;
    int times = 0;
};

struct Totals {
    int tests = 0;
    int practices = 0;  // of the tests
    int questions = 0;
    int correct = 0;
    int wrong = 0;
    int noAnswer = 0;
    int chosen = 0;    // tests answered by choosing among options
    int forgiven = 0;  // tests scored with spaces and capitals forgiven
    // Blanks of false answers holding a word that is no preposition of the bank.
    int spellingSlips = 0;
};

// Where the bank's templates stand now, whatever the period.
struct BoxCounts {
    int neverAsked = 0;
    std::array<int, drill::kHighestBox> inBox{};  // index 0 is box 1
    int due = 0;
};

inline constexpr int kConfusionsShown = 10;

struct Progress {
    std::vector<TestPoint> tests;               // by start time
    std::vector<PrepositionRate> prepositions;  // weakest first
    std::vector<Confusion> confusions;          // most frequent first, at most ten
    Totals totals;
    BoxCounts boxes;
};

struct ProgressQuery {
    Period period = Period::Everything;
    std::int64_t nowUtc = 0;
    std::string bank = drill::kBuiltInBankName;
    int bankTemplates = 0;  // how many templates the bank holds
    // Every preposition group the bank asks, in lower case: a wrong word
    // outside them is a spelling slip, not a confusion.
    std::vector<std::string> bankPrepositions;
    // The learner's days, which "due" counts by.
    drill::LearnerDays days;
};

// Every figure of the progress window, from aggregates over the record;
// a failure when the record is not open or a query fails.
Result<Progress> computeProgress(const HistoryStore& store, const ProgressQuery& query);

}  // namespace quorvel::history
