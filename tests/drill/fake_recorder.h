/*
 * Copies each started test and counted question into a public vector, so a test can compare the
 * whole sequence of reports after driving a drill.
 */
#pragma once

#include "drill/recorder.h"

#include <vector>

namespace quorvel::fixtures {

// Keeps what the drill reported, in order.
class FakeRecorder : public drill::Recorder {
public:
    std::vector<drill::TestStart> tests;
    std::vector<drill::CountedQuestion> counted;

    void testStarted(const drill::TestStart& test) override { tests.push_back(test); }
    void questionCounted(const drill::CountedQuestion& question) override
    {
        counted.push_back(question);
    }
};

}  // namespace quorvel::fixtures
