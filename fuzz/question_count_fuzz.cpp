/*
 * Checks the three outcomes of reading a question count: none for blank text, a number from 20 to
 * 359, or an error that quotes the text.
 */
#include "drill/question_count.h"
#include "drill/typed_text.h"
#include "fuzz/check.h"

#include <algorithm>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Empty text is blank too. Without the cast, bytes from 0x80 up would be negative where char
    // is signed and pass as blank.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    try {
        const auto count = quorvel::drill::questionCountFromText(text);
        FUZZ_CHECK(count.has_value() != blank);
        if (count) FUZZ_CHECK(*count >= 20 && *count <= 359);
    } catch (const std::runtime_error& error) {
        FUZZ_CHECK(!blank);
        FUZZ_CHECK(std::string(error.what()) ==
                   "\"" + quorvel::drill::withVisibleNuls(text) + "\" is an invalid integer");
    }
    return 0;
}
