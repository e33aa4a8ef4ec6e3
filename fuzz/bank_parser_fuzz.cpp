/*
 * Feeds arbitrary bytes to the bank parser and checks that it gives either a bank or at least one
 * error, never both. An accepted bank must survive being written out and parsed again, and must
 * then yield a question that shows a blank and no leftover bracket.
 */
#include "bank/bank_parser.h"
#include "bank/bank_text.h"
#include "bank/generator.h"
#include "fuzz/check.h"

#include <algorithm>
#include <string_view>

using namespace quorvel::bank;

// Input: the bytes of a sentence-bank file.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseBank(bytes);
    FUZZ_CHECK(parsed.bank.has_value() != !parsed.errors.empty());
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (const auto& error : parsed.errors) {
        FUZZ_CHECK(error.line >= 1 && error.line <= lines);
        FUZZ_CHECK(error.column >= 1);
        FUZZ_CHECK(!error.message.empty());
    }
    if (!parsed.bank) return 0;

    // What was accepted draws questions, and writes out to a file that reads
    // back as the same bank.
    const auto& bank = parsed.bank->view();
    FUZZ_CHECK(!bank.templates.empty() && bank.templates.size() <= kMaxBankSentences);
    const auto text = bankFileText(bank, parsed.bank->listNames());
    const auto again = parseBank(text);
    FUZZ_CHECK(again.bank.has_value());
    // The second text is compared with the first, not with the input, whose layout may differ from
    // what bankFileText writes.
    FUZZ_CHECK(bankFileText(again.bank->view(), again.bank->listNames()) == text);
    FUZZ_CHECK(again.bank->view().recordName == bank.recordName);

    UsedTable used(bank.templates.size(), false);
    // Seeding from the size makes the same input repeat the same draw.
    RandomEngine engine(static_cast<unsigned>(size));
    const auto [question, answer] = GenerateQuestion(bank, used, kBlankStyleInteractive, engine);
    FUZZ_CHECK(question.find_first_of("[]{}") == std::string::npos);
    FUZZ_CHECK(answer.find_first_of("[]{}") == std::string::npos);
    FUZZ_CHECK(question.find("___") != std::string::npos);
    return 0;
}
