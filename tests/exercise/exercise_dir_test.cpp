/*
 * Checks which folder is proposed for exercises, with the environment passed in as a lookup
 * function so that each case brings its own variables.
 */
#include "exercise/exercise_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using quorvel::exercise::initialExerciseDir;

TEST(ExerciseDir, PrefersTheWindowsVariablesThenDocumentsThenHome)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::string> documents;
        std::string expected;
    };
    // One of the two variables is enough to choose the Windows form, even when a documents folder
    // is known; the missing half is simply left out. Home comes last and gets no Documents
    // appended.
    const Case cases[] = {
        {{{"HOMEDRIVE", "C:"}, {"HOMEPATH", "\\Users\\ann"}},
         "/home/ann/Documents",
         "C:\\Users\\ann\\Documents"},
        {{{"HOMEDRIVE", "D:"}}, std::nullopt, "D:\\Documents"},
        {{{"HOMEPATH", "\\Users\\ann"}}, std::nullopt, "\\Users\\ann\\Documents"},
        {{}, "/home/ann/Documents", "/home/ann/Documents"},
        {{}, std::nullopt, "/home/ann"},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            const auto found = c.environment.find(std::string(name));
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(initialExerciseDir(lookup, c.documents, "/home/ann"), c.expected);
    }
}

}  // namespace
