/*
 * Derives output paths from one chosen path by string work alone, without touching the disk. A
 * suffix goes in where the extension starts, and the folder is whatever comes before the file-name
 * part. Both rest on nameStart, so separators and drive colons are read the same way for names and
 * folders.
 */
#include "exercise/sheet_names.h"

namespace quorvel::exercise {
namespace {

bool hasDrive(std::string_view path)
{
    const auto letter = path.empty() ? '\0' : path.front();
    return path.size() >= 2 && path[1] == ':' &&
           ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
}

// Where the file-name part starts.
std::size_t nameStart(std::string_view path)
{
    const auto separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) return separator + 1;
    return hasDrive(path) ? 2 : 0;
}

// Where the extension starts: the last "." of the file-name part, unless it
// leads the name; the end when there is none.
std::size_t extensionStart(std::string_view path)
{
    const auto dot = path.rfind('.');
    // In "a.b/c" the last dot belongs to a folder, and in ".txt" it sits exactly at nameStart, so
    // neither has an extension and the suffix goes at the end.
    const bool hasExtension = dot != std::string_view::npos && dot > nameStart(path);
    return hasExtension ? dot : path.size();
}

std::string withSuffix(std::string_view path, std::string_view suffix)
{
    const auto split = extensionStart(path);
    return std::string(path.substr(0, split)).append(suffix).append(path.substr(split));
}

}  // namespace

SheetNames sheetNames(std::string_view chosenPath)
{
    return {withSuffix(chosenPath, " (Questions)"), withSuffix(chosenPath, " (Answers)")};
}

std::string numberedPath(std::string_view chosenPath, int number, int count)
{
    auto digits = std::to_string(number);
    const auto width = std::to_string(count).size();
    // For 7 of 120 the width is 3, so "7" becomes "007". A number longer than count stays whole,
    // and the test keeps the unsigned subtraction from wrapping.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return withSuffix(chosenPath, " " + digits);
}

std::string folderOf(std::string_view chosenPath)
{
    const auto start = nameStart(chosenPath);
    if (start == 0) return {};
    const auto folder = chosenPath.substr(0, start);
    // Roots return before the cut below, which would turn "/" into an empty path and "C:\" into
    // "C:", the current folder of that drive on Windows.
    const bool isRoot = folder == "/" || folder == "\\" ||
                        (hasDrive(folder) && (folder.size() == 2 || folder.size() == 3));
    if (isRoot) return std::string(folder);
    const bool endsInSeparator = folder.back() == '/' || folder.back() == '\\';
    return std::string(endsInSeparator ? folder.substr(0, folder.size() - 1) : folder);
}

}  // namespace quorvel::exercise
