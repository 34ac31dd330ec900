// Finding controls by id or label.
#include "zhost/script/control_lookup.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "winlayer/automation.h"
#include "winlayer/window.h"

namespace zhost {

namespace {

// Finds a control from the key a script gives, and a list row from its text. A whole number goes
// straight to FindControl; any other key is compared with the text of every descendant, gathered
// in dialog order because a label refers to what follows it. Text drops the "&" marks first, so
// "&Open" is found as "Open".
std::string Text(HWND w) {
    int n = GetWindowTextLengthA(w);
    std::string s(size_t(n > 0 ? n : 0) + 1, '\0');
    GetWindowTextA(w, s.data(), int(s.size()));
    s.resize(std::string(s.c_str()).size());
    std::string plain;
    for (char c : s)
        if (c != '&') plain += c;
    return plain;
}

// A Static with an id of its own is not a label but a control, found by its own text.
bool IsLabel(HWND w) {
    char cls[32] = {};
    GetClassNameA(w, cls, sizeof cls);
    return std::string(cls) == "Static" && GetDlgCtrlID(w) == -1;
}

bool Names(const std::string& text, const std::string& key) {
    if (text == key) return true;
    return text.size() == key.size() + 1 && text.back() == ':' && text.compare(0, key.size(), key) == 0;
}

// Every descendant, in the dialog's order, children after their parent.
void Collect(HWND parent, std::vector<HWND>& all) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        all.push_back(c);
        Collect(c, all);
    }
}

}  // namespace

bool IsWholeNumber(const std::string& text) {
    // A lone "-" keeps i at 0 and fails the digit test; only empty text ends at the next line.
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

HWND FindControlByKey(HWND parent, const std::string& key, const ControlKind& kind, std::string& why) {
    if (IsWholeNumber(key)) {
        long id = std::strtol(key.c_str(), nullptr, 10);
        // The longest int, -2147483648, has 11 characters, so a longer key is refused even if it
        // is mostly leading zeros.
        HWND c = id >= INT_MIN && id <= INT_MAX && key.size() < 12 ? FindControl(parent, int(id)) : nullptr;
        if (!c) why = "no control " + key;
        return c;
    }
    std::vector<HWND> all;
    Collect(parent, all);
    std::vector<HWND> found;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!Names(Text(all[i]), key)) continue;
        if (!IsLabel(all[i])) {
            if (!kind || kind(all[i])) found.push_back(all[i]);
            continue;
        }
        // The walk stops at the next label, so a label without a control of the right kind adds
        // nothing.
        for (size_t j = i + 1; j < all.size() && !IsLabel(all[j]); ++j) {
            if (!kind || kind(all[j])) {
                found.push_back(all[j]);
                break;
            }
        }
    }
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        why = "no control labelled \"" + key + "\"";
        return nullptr;
    }
    why = "\"" + key + "\" labels " + std::to_string(found.size()) + " controls (ids";
    for (HWND c : found) why += " " + std::to_string(GetDlgCtrlID(c));
    why += "); name one by its id";
    return nullptr;
}

int FindListRow(HWND list, const std::string& text) {
    std::vector<std::string> rows;
    // A list that cannot be read answers the same as a missing row. Of equal rows the first wins.
    if (!ControlProperty(list, "rows", rows).ok) return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == text) return int(i);
    return -1;
}

}  // namespace zhost
