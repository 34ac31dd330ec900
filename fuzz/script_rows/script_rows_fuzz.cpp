// The readers of a script loop's rows under libFuzzer: the input is read as
// a JSON file (the whole file, and the member "rows") and as a CSV file.
// Every read ends in rows or a reason; a CSV row has its header's fields
// and its line. Each line of the input is also split with ${NAME} expanded
// from a lookup that knows every name of up to three letters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zhost/script/script_lexer.h"
#include "zhost/script/script_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<zhost::ScriptRow> rows;
    std::string why;
    for (const char* member : {"", "rows"}) {
        if (!zhost::ParseJsonRows(text, member, "fuzz.json", rows, why) && why.empty()) std::abort();
        why.clear();
    }
    if (zhost::ParseCsvRows(text, "fuzz.csv", rows, why)) {
        for (const zhost::ScriptRow& row : rows)
            if (row.empty() || row.size() != rows.front().size() || !row.front().first.empty()) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    auto lookup = [](const std::string& name, std::string& value) {
        if (name.size() > 3) return false;
        value = "<" + name + ">";
        return true;
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> words;
        why.clear();
        if (!zhost::SplitScriptLine(line, words, why, lookup) && why.empty()) std::abort();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return 0;
}
