// Splitting script lines into words.
#include "zhost/script/script_lexer.h"

namespace zhost {

bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& why) {
    words.clear();
    size_t i = 0, n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n && blank(line[i])) ++i;
    if (i == n || line[i] == '#') return true;
    while (i < n) {
        while (i < n && blank(line[i])) ++i;
        if (i == n) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                why = "unterminated quote";
                return false;
            }
        } else {
            while (i < n && !blank(line[i])) word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

}  // namespace zhost
