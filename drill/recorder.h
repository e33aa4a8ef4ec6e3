#pragma once

#include "bank/bank.h"
#include "drill/correction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::drill {

enum class Outcome { Correct, False, NoAnswer };
// Listening: each sentence is read aloud whole and typed as heard.
enum class TestKind { Test, Practice, Listening };

// The sentence bank of every test so far; other banks bring their own names.
inline constexpr const char* kBuiltInBankName = bank::kBuiltInRecordName.data();

struct TestStart {
    std::int64_t startedUtc = 0;  // seconds since 1970, UTC
    TestKind kind = TestKind::Test;
    int length = 0;
    int scheme = 1;
    std::string bank;
};

// One blank of a false answer: the preposition expected and what stood there.
struct BlankRecord {
    std::string expected;
    std::string typed;
    bool wrong = true;
};

// The blanks of a checked answer, as the record keeps them.
inline std::vector<BlankRecord> blankRecords(const Correction& correction)
{
    std::vector<BlankRecord> records;
    for (const auto& blank : correction.blanks)
        records.push_back({blank.expected, blank.typed, blank.wrong});
    return records;
}

// A question as the evaluation boxes counted it.
struct CountedQuestion {
    int position = 0;
    int templateIndex = 0;
    std::string templateText;  // with the bank's name, it keys the template's box
    std::string question;
    std::string answer;
    std::string typed;
    Outcome outcome = Outcome::NoAnswer;
    std::int64_t milliseconds = 0;  // from showing to counting
    std::int64_t countedUtc = 0;    // seconds since 1970, UTC
    std::vector<BlankRecord> blanks;
    bool chosen = false;    // answered with the option buttons on offer
    bool forgiven = false;  // scored with spaces and capitals forgiven
    bool hinted = false;    // a rule's hint was shown before it was counted
    // The first try of a sentence answered a second time; typed is the second.
    std::optional<std::string> firstTyped;
};

// Where the drill reports what it counted. A question abandoned by a new
// test is never reported; a test nobody answered leaves no trace.
class Recorder {
public:
    virtual ~Recorder() = default;
    virtual void testStarted(const TestStart& test) = 0;
    virtual void questionCounted(const CountedQuestion& question) = 0;
};

}  // namespace quorvel::drill
