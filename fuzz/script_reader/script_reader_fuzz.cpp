// The reader of zhost scripts under libFuzzer: every line of any input is
// split into words (quotes, escapes, comments) without running a command.
// Each line ends in words or a reason, and a line that splits splits the
// same way again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zhost/script/script_lexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> words, again;
        std::string why, whyAgain;
        bool ok = zhost::SplitScriptLine(line, words, why);
        if (!ok && why.empty()) std::abort();
        if (zhost::SplitScriptLine(line, again, whyAgain) != ok || again != words) std::abort();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return 0;
}
