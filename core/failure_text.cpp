/*
 * Words a failure as an English message and spells out NULs that would cut text short.
 */
#include "core/failure_text.h"

namespace quorvel {

std::string withVisibleNuls(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') {
            visible += "\\0";
        } else {
            visible += c;
        }
    }
    return visible;
}

std::string failureText(const Failure& failure)
{
    // Tested before the path, so a missing part is reported as such even when a path is set.
    if (failure.missingPart) return "A part of Quorvel is missing: " + failure.message;
    if (failure.path.empty()) return failure.message;
    return "Unable to create file \"" + failure.path + "\": " + failure.message;
}

}  // namespace quorvel
