/*
 * Checks what questionCountFromText makes of arbitrary text: no count for exactly the blank texts,
 * a number from 20 to 359, or a refusal that carries the text with its NULs made visible.
 */
#include "core/failure_text.h"
#include "drill/question_count.h"
#include "drill/typed_text.h"
#include "fuzz/check.h"

#include <algorithm>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // An empty text is blank too, since all_of holds over no characters.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    const auto typed = quorvel::drill::questionCountFromText(text);
    FUZZ_CHECK(std::holds_alternative<quorvel::drill::NoCount>(typed) == blank);
    if (const auto* count = std::get_if<int>(&typed)) FUZZ_CHECK(*count >= 20 && *count <= 359);
    if (const auto* invalid = std::get_if<quorvel::drill::InvalidCount>(&typed)) {
        FUZZ_CHECK(invalid->text == quorvel::withVisibleNuls(text));
    }
    return 0;
}
