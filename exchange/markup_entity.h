#pragma once

namespace quorvel::exchange {

// The entity of a character that HTML markup gives a meaning to (& < >);
// nothing for any other.
constexpr const char* markupEntity(char c)
{
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return nullptr;
    }
}

}  // namespace quorvel::exchange
