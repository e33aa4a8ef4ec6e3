#pragma once

#include <string>
#include <string_view>

namespace quorvel::exercise {

// The two files written for one chosen name.
struct SheetNames {
    std::string questions;
    std::string answers;
};

// "Exercise.txt" gives "Exercise (Questions).txt" and "Exercise (Answers).txt".
// The extension runs from the last "." of the file-name part (after the last
// "/" or "\" or a drive colon); a name whose only dot leads has none.
SheetNames sheetNames(std::string_view chosenPath);

// The chosen path with " " and the number, zero-padded to the width of
// count, before its extension: "Exercise.txt", 3 of 12 gives "Exercise 03.txt".
std::string numberedPath(std::string_view chosenPath, int number, int count);

// The folder of the chosen path without its trailing separator, except for a
// root ("/", "C:\"), which keeps it.
std::string folderOf(std::string_view chosenPath);

}  // namespace quorvel::exercise
