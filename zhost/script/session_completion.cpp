// CompleteSessionWord: the words of the line so far, and the names the host
// knows now (commands, viewports, windows and their controls).
#include "zhost/script/session_completion.h"

#include <algorithm>
#include <set>

#include "winlayer/automation.h"
#include "winlayer/win.h"
#include "zhost/script/script_command.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

// The line's words before the last one (unquoted) and where the last starts;
// a quote left open makes the rest of the line the last word.
std::vector<std::string> SplitWords(const std::string& line, size_t& lastStart) {
    // The answer has at least one entry, so the caller may take back(): the last is the word being
    // completed, or "" after a blank or on an empty line.
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    lastStart = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (!inWord) {
            if (c == ' ' || c == '\t') continue;
            inWord = true;
            // The start includes an opening quote. For the line expect "ab c the last word is ab c
            // and lastStart is 7, the place of the quote.
            lastStart = i;
            word.clear();
            if (c == '"') {
                quoted = true;
                continue;
            }
        }
        if (quoted) {
            // Inside quotes a backslash takes the next character as it is, so \" does not close
            // the word. A backslash at the very end of the line is kept as a character.
            if (c == '\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (c == '"') {
                // Closing the quote does not end the word, only a blank does: "ab"c reads as abc.
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t') {
            words.push_back(word);
            inWord = false;
            lastStart = line.size();
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(word);  // the word being completed
    else
        words.push_back("");
    return words;
}

std::string WithoutAccelerators(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '&') out += c;
    return out;
}

void AddControlTexts(HWND parent, std::set<std::string>& names, int depth = 0) {
    if (depth > 8) return;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char text[256] = {};
        GetWindowTextA(c, text, sizeof text);
        // A label shown as "&Width:" becomes Width, and one with nothing left is not offered.
        std::string label = WithoutAccelerators(text);
        while (!label.empty() && label.back() == ':') label.pop_back();
        if (!label.empty()) names.insert(label);
        AddControlTexts(c, names, depth + 1);
    }
}

std::string AsTyped(const std::string& name) {
    // Names without blanks or quotes stay bare even with a backslash in them, because SplitWords
    // reads backslashes literally outside quotes.
    if (name.find_first_of(" \t\"") == std::string::npos && !name.empty()) return name;
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

Completion CompleteSessionWord(const std::string& line) {
    Completion result;
    std::vector<std::string> words = SplitWords(line, result.wordStart);
    const std::string prefix = words.back();
    std::set<std::string> names;
    if (words.size() == 1) {
        for (const ScriptCommandInfo* c : AllScriptCommands()) names.insert(c->name);
    } else {
        names.insert("active");
        ViewportSet& views = TheHostInterface().Viewports();
        for (int i = 0; i < views.Count(); ++i) names.insert(views.At(i).Name());
        for (const std::string& t : WindowTitles()) names.insert(t);
        // The word before may name a window: its controls' labels too.
        if (words.size() >= 3)
            if (HWND window = FindWindowByTitle(words[words.size() - 2])) AddControlTexts(window, names);
    }
    for (const std::string& n : names)
        if (n.compare(0, prefix.size(), prefix) == 0) result.words.push_back(AsTyped(n));
    if (!result.words.empty()) {
        result.common = result.words.front();
        for (const std::string& w : result.words) {
            size_t k = 0;
            while (k < result.common.size() && k < w.size() && result.common[k] == w[k]) ++k;
            // Each candidate cuts the common text to what it shares: Left and Legs leave Le. A
            // quoted and a bare candidate can leave it empty.
            result.common.resize(k);
        }
    }
    return result;
}

}  // namespace zhost
