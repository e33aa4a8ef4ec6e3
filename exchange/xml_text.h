#pragma once

#include <QString>

#include <string_view>

namespace quorvel::exchange {

// UTF-8 text as an XML file may hold it: U+FFFE and U+FFFF, valid UTF-8 that a sentence bank
// may carry but no XML parser accepts, become U+FFFD, the replacement character.
QString xmlText(std::string_view text);

}  // namespace quorvel::exchange
