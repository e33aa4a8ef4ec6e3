/*
 * Decodes UTF-8 into a QString, then replaces the two unwanted code points in place, each a single
 * UTF-16 unit.
 */
#include "exchange/xml_text.h"

namespace quorvel::exchange {

QString xmlText(std::string_view text)
{
    auto converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (auto& c : converted) {
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) c = QChar::ReplacementCharacter;
    }
    return converted;
}

}  // namespace quorvel::exchange
