// Splitting script lines into words.
#include "zhost/script/script_lexer.h"

namespace zhost {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Appends what the $ at line[i] stands for and moves i past it.
bool Expand(const std::string& line, size_t& i, std::string& word, std::string& why, const ScriptLookup& lookup) {
    if (i + 1 < line.size() && line[i + 1] == '$') {
        word += '$';
        i += 2;
        return true;
    }
    if (i + 1 >= line.size() || line[i + 1] != '{') {
        word += line[i++];
        return true;
    }
    size_t close = line.find('}', i + 2);
    if (close == std::string::npos) {
        why = "\"${\" without a closing \"}\"";
        return false;
    }
    std::string name = line.substr(i + 2, close - i - 2);
    if (!lookup) {
        word += line.substr(i, close + 1 - i);
    } else {
        std::string value;
        if (!lookup(name, value)) {
            why = "${" + name + "} is not set (no script variable or environment variable of that name)";
            return false;
        }
        word += value;
    }
    i = close + 1;
    return true;
}

}  // namespace

bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& why,
                     const ScriptLookup& lookup) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n && Blank(line[i])) ++i;
    if (i == n || line[i] == '#') return true;
    while (i < n) {
        while (i < n && Blank(line[i])) ++i;
        if (i == n) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i];
                if (c == '"') {
                    ++i;
                    closed = true;
                    break;
                }
                if (c == '$') {
                    if (!Expand(line, i, word, why, lookup)) return false;
                } else if (c == '\\' && i + 1 < n) {
                    // Other backslashes stay, so patterns keep theirs.
                    char e = line[i + 1];
                    if (e == 'n')
                        word += '\n';
                    else if (e == '"' || e == '\\' || e == '$')
                        word += e;
                    else
                        word += {c, e};
                    i += 2;
                } else {
                    word += c;
                    ++i;
                }
            }
            if (!closed) {
                why = "unterminated quote";
                return false;
            }
        } else {
            while (i < n && !Blank(line[i])) {
                if (line[i] == '$') {
                    if (!Expand(line, i, word, why, lookup)) return false;
                } else {
                    word += line[i++];
                }
            }
        }
        words.push_back(word);
    }
    return true;
}

std::string QuoteScriptWord(const std::string& word) {
    // A # first would make the line's rest a comment were the word first.
    bool plain = !word.empty() && word[0] != '#';
    for (char c : word)
        if (Blank(c) || c == '\n' || c == '"' || c == '\\' || c == '$') plain = false;
    if (plain) return word;
    std::string q = "\"";
    for (char c : word) {
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        if (c == '"' || c == '\\' || c == '$') q += '\\';
        q += c;
    }
    return q + "\"";
}

}  // namespace zhost
