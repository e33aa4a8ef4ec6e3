#include "bank/generator.h"
#include "fuzz/check.h"

#include <algorithm>
#include <stdexcept>

using namespace quorvel::bank;

// Input: a seed byte, then the used table as bits (missing bits are clear,
// a short input with 0xff bytes fills the table).
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto& bank = sentenceBank();
    UsedTable used(bank.templates.size(), false);
    for (std::size_t i = 0; i < used.size(); ++i) {
        const std::size_t byte = 1 + i / 8;
        used[i] = byte < size ? (data[byte] >> (i % 8)) & 1 : (size == 2 && data[1] == 0xff);
    }
    const auto before = used;
    const auto unused = std::count(used.begin(), used.end(), false);
    RandomEngine engine(data[0]);
    try {
        const auto [question, answer] = GenerateQuestion(
            bank, used, data[0] & 1 ? kBlankStyleFile : kBlankStyleInteractive, engine);
        FUZZ_CHECK(unused > 0);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < used.size(); ++i) {
            FUZZ_CHECK(!before[i] || used[i]);  // flags are never cleared
            if (before[i] != used[i]) ++changed;
        }
        FUZZ_CHECK(changed == 1);
        FUZZ_CHECK(question.find_first_of("[]{}") == std::string::npos);
        FUZZ_CHECK(answer.find_first_of("[]{}") == std::string::npos);
        FUZZ_CHECK(question.find("___") != std::string::npos);
    } catch (const std::logic_error&) {
        FUZZ_CHECK(unused == 0);
    }
    return 0;
}
