/*
 * Checks the string work that turns a chosen path into the paths of the questions and answers
 * files, the folder they go in, and the numbered versions of a set. Both tests walk a table of
 * POSIX and Windows spellings and compare whole strings. No file is created, so the paths need not
 * exist.
 */
#include "exercise/sheet_names.h"

#include <gtest/gtest.h>

namespace {

using quorvel::exercise::folderOf;
using quorvel::exercise::numberedPath;
using quorvel::exercise::sheetNames;

TEST(SheetNames, DeriveBothFilesFromTheChosenName)
{
    struct Case {
        std::string chosen, questions, answers, folder;
    };
    // Only a dot within the last path part, and not at its start, begins an extension:
    // "notes.week.txt" splits before ".txt", ".profile" is all name, and the dot of "v1.2" belongs
    // to the folder. A drive prefix ends the folder part too, so the dot in "C:.profile" still
    // counts as leading.
    const Case cases[] = {
        {"/home/ann/Exercise.txt", "/home/ann/Exercise (Questions).txt",
         "/home/ann/Exercise (Answers).txt", "/home/ann"},
        {"/home/ann/notes.week.txt", "/home/ann/notes.week (Questions).txt",
         "/home/ann/notes.week (Answers).txt", "/home/ann"},
        {"/home/ann/Sheet", "/home/ann/Sheet (Questions)", "/home/ann/Sheet (Answers)",
         "/home/ann"},
        {"/home/ann/.profile", "/home/ann/.profile (Questions)", "/home/ann/.profile (Answers)",
         "/home/ann"},
        {"/home/ann/v1.2/Sheet", "/home/ann/v1.2/Sheet (Questions)",
         "/home/ann/v1.2/Sheet (Answers)", "/home/ann/v1.2"},
        {"/Exercise.txt", "/Exercise (Questions).txt", "/Exercise (Answers).txt", "/"},
        {"C:\\Users\\ann\\Documents\\Exercise.txt",
         "C:\\Users\\ann\\Documents\\Exercise (Questions).txt",
         "C:\\Users\\ann\\Documents\\Exercise (Answers).txt", "C:\\Users\\ann\\Documents"},
        {"C:\\dir.old\\Sheet", "C:\\dir.old\\Sheet (Questions)", "C:\\dir.old\\Sheet (Answers)",
         "C:\\dir.old"},
        {"C:\\Exercise.txt", "C:\\Exercise (Questions).txt", "C:\\Exercise (Answers).txt", "C:\\"},
        {"C:.profile", "C:.profile (Questions)", "C:.profile (Answers)", "C:"},
        {"C:notes.txt", "C:notes (Questions).txt", "C:notes (Answers).txt", "C:"},
        {"Exercise.txt", "Exercise (Questions).txt", "Exercise (Answers).txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const auto names = sheetNames(c.chosen);
        EXPECT_EQ(names.questions, c.questions);
        EXPECT_EQ(names.answers, c.answers);
        // A root keeps its separator, as in "/", because dropping it would change which folder is
        // meant. A bare file name gives an empty folder.
        EXPECT_EQ(folderOf(c.chosen), c.folder);
    }
}

// Each version of a class set carries its number, as wide as the count.
TEST(SheetNames, NumberedPathsPadToTheWidthOfTheCount)
{
    struct Case {
        std::string chosen;
        int number, count;
        std::string numbered;
    };
    // The padding follows the count, not the number: 1 of 12 gives "01", 7 of 9 gives "7" and 5 of
    // 100 gives "005".
    const Case cases[] = {
        {"/home/ann/Exercise.txt", 1, 12, "/home/ann/Exercise 01.txt"},
        {"/home/ann/Exercise.txt", 12, 12, "/home/ann/Exercise 12.txt"},
        {"/home/ann/Exercise.txt", 7, 9, "/home/ann/Exercise 7.txt"},
        {"/home/ann/Exercise.txt", 5, 100, "/home/ann/Exercise 005.txt"},
        {"/home/ann/notes.week.txt", 2, 30, "/home/ann/notes.week 02.txt"},
        {"/home/ann/v1.2/Sheet", 3, 10, "/home/ann/v1.2/Sheet 03"},
        {"/home/ann/.profile", 4, 10, "/home/ann/.profile 04"},
        {"C:notes.txt", 1, 2, "C:notes 1.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen + " " + std::to_string(c.number));
        EXPECT_EQ(numberedPath(c.chosen, c.number, c.count), c.numbered);
    }
    // The number goes in first and the suffix second, so it ends up before "(Answers)".
    EXPECT_EQ(sheetNames(numberedPath("Exercise.txt", 1, 12)).answers, "Exercise 01 (Answers).txt");
}

}  // namespace
