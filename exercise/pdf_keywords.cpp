#include "exercise/pdf_keywords.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace quorvel::exercise {
namespace {

// A PDF text string in UTF-16 with its byte order mark, in hex, so that no
// character needs escaping.
std::string hexText(const QString& text)
{
    std::string hex = "<FEFF";
    char digits[5];
    for (const QChar unit : text) {
        std::snprintf(digits, sizeof digits, "%04X", unit.unicode());
        hex += digits;
    }
    return hex + '>';
}

}  // namespace

std::string withKeywords(std::string pdf, const QString& keywords)
{
    // QPdfWriter writes the information first, as object 1, the table of
    // cross-references last.
    const auto info = pdf.find("1 0 obj\n<<\n");
    const auto xref = pdf.rfind("\nxref\n");
    const auto start = pdf.rfind("startxref\n");
    if (info == std::string::npos || xref == std::string::npos || start == std::string::npos ||
        info > xref) {
        return pdf;
    }
    const auto at = info + std::string_view("1 0 obj\n<<\n").size();
    const std::string entry = "/Keywords " + hexText(keywords) + '\n';
    const auto shift = entry.size();

    // Each entry: ten digits of offset, a space, five of generation, " n \n"
    // or " f \n".
    auto line = pdf.find('\n', pdf.find('\n', xref + 1) + 1) + 1;
    while (line + 20 <= start && pdf[line + 10] == ' ' && pdf[line + 19] == '\n') {
        std::size_t offset = 0;
        std::from_chars(pdf.data() + line, pdf.data() + line + 10, offset);
        if (offset > at) {
            char digits[11];
            std::snprintf(digits, sizeof digits, "%010zu", offset + shift);
            pdf.replace(line, 10, digits);
        }
        line += 20;
    }
    const auto number = start + std::string_view("startxref\n").size();
    const auto end = pdf.find_first_not_of("0123456789", number);
    std::size_t offset = 0;
    std::from_chars(pdf.data() + number, pdf.data() + end, offset);
    pdf.replace(number, end - number, std::to_string(offset + shift));
    pdf.insert(at, entry);
    return pdf;
}

}  // namespace quorvel::exercise
