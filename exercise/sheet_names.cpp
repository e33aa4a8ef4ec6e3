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

}  // namespace

SheetNames sheetNames(std::string_view chosenPath)
{
    const auto start = nameStart(chosenPath);
    const auto dot = chosenPath.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > start;
    const auto split = hasExtension ? dot : chosenPath.size();
    const std::string base(chosenPath.substr(0, split));
    const std::string extension(chosenPath.substr(split));
    return {base + " (Questions)" + extension, base + " (Answers)" + extension};
}

std::string folderOf(std::string_view chosenPath)
{
    const auto start = nameStart(chosenPath);
    if (start == 0) return {};
    const auto folder = chosenPath.substr(0, start);
    const bool isRoot = folder == "/" || folder == "\\" ||
                        (hasDrive(folder) && (folder.size() == 2 || folder.size() == 3));
    if (isRoot) return std::string(folder);
    const bool endsInSeparator = folder.back() == '/' || folder.back() == '\\';
    return std::string(endsInSeparator ? folder.substr(0, folder.size() - 1) : folder);
}

}  // namespace quorvel::exercise
