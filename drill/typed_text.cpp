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

}  // namespace quorvel::drill
