/*
 * Trims typed text without copying it, so the result is valid only as long as the caller's
 * characters, and spells out NULs in a copy.
 */
#include "drill/typed_text.h"

namespace quorvel::drill {
namespace {

bool isControlOrBlank(char c)
{
    // Where char is signed, UTF-8 bytes above 127 would compare as negative and be trimmed without
    // the cast.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string_view withoutSurroundingBlanks(std::string_view text)
{
    while (!text.empty() && isControlOrBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

}  // namespace quorvel::drill
