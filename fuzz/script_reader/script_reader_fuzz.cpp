// What zhost reads of a script and its data under libFuzzer, without running
// a command. The first byte picks the reader, the rest is its input:
//   0  script lines split into words, with ${NAME} looked up (some names
//      known, others not): each line ends in words or a reason, and splits
//      the same way again;
//   1  the rows of a JSON file for a for-each loop (the member path is the
//      input's first line);
//   2  the rows of a CSV file;
//   3  an expect with a tolerance: expected and printed text, split at the
//      first line break.
// Any input ends in a result or a message, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zhost/script/expectations.h"
#include "zhost/script/script_lexer.h"
#include "zhost/script/script_rows.h"

namespace {

bool Lookup(const std::string& name, std::string& value) {
    if (name == "ZT_OUT" || name == "row.x" || name == "") {
        value = name == "" ? "$" : "/tmp/out ${not expanded again}";
        return true;
    }
    return false;
}

void SplitLines(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> words, again;
        std::string why, whyAgain;
        bool ok = zhost::SplitScriptLine(line, words, why, Lookup);
        if (!ok && why.empty()) std::abort();
        if (zhost::SplitScriptLine(line, again, whyAgain, Lookup) != ok || again != words) std::abort();
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::pair<std::string, std::string> FirstLineAndRest(const std::string& text) {
    size_t nl = text.find('\n');
    if (nl == std::string::npos) return {text, ""};
    return {text.substr(0, nl), text.substr(nl + 1)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<zhost::ScriptRow> rows;
    std::string why;
    switch (data[0] % 4) {
        case 0:
            SplitLines(text);
            break;
        case 1: {
            auto [member, json] = FirstLineAndRest(text);
            if (!zhost::ParseJsonRows(json, member, "rows.json", rows, why) && why.empty()) std::abort();
            break;
        }
        case 2:
            if (!zhost::ParseCsvRows(text, "rows.csv", rows, why) && why.empty()) std::abort();
            break;
        default: {
            auto [expected, got] = FirstLineAndRest(text);
            (void)zhost::CompareNear(expected, got, 0.001);
            break;
        }
    }
    return 0;
}
