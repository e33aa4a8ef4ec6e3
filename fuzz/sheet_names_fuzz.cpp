#include "exercise/sheet_names.h"
#include "fuzz/check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string path(reinterpret_cast<const char*>(data), size);
    const auto names = quorvel::exercise::sheetNames(path);
    // Both names insert their tag at one and the same place of the path.
    bool split = false;
    for (std::size_t k = 0; k <= path.size() && !split; ++k) {
        split = names.questions == path.substr(0, k) + " (Questions)" + path.substr(k) &&
                names.answers == path.substr(0, k) + " (Answers)" + path.substr(k);
    }
    FUZZ_CHECK(split);
    FUZZ_CHECK(path.starts_with(quorvel::exercise::folderOf(path)));
    return 0;
}
