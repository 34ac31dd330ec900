// The automation API over windows, controls and message boxes.
#include "winlayer/automation.h"

#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/mouse_input.h"
#include "winlayer/tree_view.h"
#include "winlayer/window.h"

#include <cstring>

using namespace winlayer;

namespace {

// Lets a program drive windows as a user would: it finds them by title or id, clicks, ticks,
// selects and types, reads properties back, and checks which message boxes were shown. An action
// first passes its control through Usable, then works on it mainly by sending messages, and
// answers with a WinStatus. Two pieces of state are shared: the window table behind
// GlobalState().mutex, and expectedCount behind expectMutex, which tells how many shown message
// boxes are accounted for.
std::string ClassOf(HWND hwnd) {
    char name[128] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// The buffer has room for the terminator, and the resize cuts the text to what was really written,
// which also covers a text that became shorter between the two calls. "OK" takes 3 bytes, then 2.
std::string TextOf(HWND hwnd) {
    int n = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(hwnd, text.data(), n + 1);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Accepts each button type except push buttons and group boxes, so radio buttons pass as well.
bool IsCheckBox(HWND hwnd) {
    if (LowerCase(ClassOf(hwnd)) != "button") return false;
    DWORD type = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
    return type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
}

bool IsListBox(HWND hwnd) { return LowerCase(ClassOf(hwnd)) == "listbox"; }

std::string Name(HWND hwnd) { return ClassOf(hwnd) + " " + std::to_string(GetDlgCtrlID(hwnd)); }

// The handle is checked first because the other questions only make sense for a living window.
// Visibility is the control's own WS_VISIBLE bit; its parents are not looked at, so a control in a
// hidden dialog can still count as usable.
WinStatus Usable(HWND control) {
    if (!IsWindow(control)) return WinStatus::Error("no such window");
    if (!IsWindowEnabled(control)) return WinStatus::Error(Name(control) + " is disabled");
    if (!(GetWindowLongPtrA(control, GWL_STYLE) & WS_VISIBLE)) return WinStatus::Error(Name(control) + " is hidden");
    return WinStatus::Ok();
}

LPARAM Centre(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return MAKELPARAM(r.right / 2, r.bottom / 2);
}

// Gives left, top, width and height, not two corners: a rect from 10,20 to 50,32 reads
// "10,20,40,12".
std::string RectText(HWND hwnd) {
    auto w = LookUpWindow(hwnd);
    if (!w) return "";
    std::lock_guard lock(GlobalState().mutex);
    const RECT& r = w->rect;
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
           std::to_string(r.bottom - r.top);
}

void Describe(HWND hwnd, int depth, std::vector<std::string>& out) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += std::to_string(GetDlgCtrlID(hwnd)) + " " + ClassOf(hwnd) + " \"" + TextOf(hwnd) + "\" ";
    line += IsWindowEnabled(hwnd) ? "enabled" : "disabled";
    line += (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) ? " visible" : " hidden";
    if (IsCheckBox(hwnd)) line += SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? " checked" : " unchecked";
    if (IsListBox(hwnd))
        line += " rows=" + std::to_string(SendMessageA(hwnd, LB_GETCOUNT, 0, 0)) +
                " selection=" + std::to_string(SendMessageA(hwnd, LB_GETCURSEL, 0, 0));
    if (ClassOf(hwnd) == WC_TREEVIEW) line += " items=" + std::to_string(SendMessageA(hwnd, TVM_GETCOUNT, 0, 0));
    line += " rect=" + RectText(hwnd);
    out.push_back(line);
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) Describe(c, depth + 1, out);
}

// Takes windows without WS_CHILD, and dialogs even when they have it. Handles are copied out so
// that callers can read titles without holding the mutex; a window may be gone by then.
std::vector<HWND> Findable() {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    std::vector<HWND> out;
    for (auto& [h, w] : s.windows)
        if (w->isDialog || !(w->style & WS_CHILD)) out.push_back(w->handle);
    return out;
}

}  // namespace

// A visible window wins over a hidden one with the same title, wherever it comes in the table. The
// first hidden match is the fallback, and null means no match.
HWND FindWindowByTitle(const std::string& title) {
    HWND hidden = nullptr;
    for (HWND h : Findable()) {
        if (TextOf(h) != title) continue;
        if (IsWindowVisible(h)) return h;
        if (!hidden) hidden = h;
    }
    return hidden;
}

std::vector<std::string> WindowTitles() {
    std::vector<std::string> out;
    for (HWND h : Findable()) {
        std::string t = TextOf(h);
        if (!t.empty()) out.push_back(t);
    }
    return out;
}

// Direct children are tried first, then each child's subtree in order. If an id occurs twice
// deeper down, the one under the earlier child is found, even if the other lies less deep.
HWND FindControl(HWND window, int id) {
    if (HWND c = GetDlgItem(window, id)) return c;
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (HWND d = FindControl(c, id)) return d;
    return nullptr;
}

// The release is sent only if PressMouseButton returns true, with 0 for the button state because
// nothing is held any more. Ok means that the control could be clicked, not that the click had an
// effect.
WinStatus ClickControl(HWND control) {
    WinStatus s = Usable(control);
    if (!s.ok) return s;
    LPARAM at = Centre(control);
    if (PressMouseButton(control, WM_LBUTTONDOWN, MK_LBUTTON, at)) SendMessageA(control, WM_LBUTTONUP, 0, at);
    return WinStatus::Ok();
}

WinStatus SetCheckState(HWND control, bool checked) {
    WinStatus s = Usable(control);
    if (!s.ok) return s;
    if (!IsCheckBox(control)) return WinStatus::Error(Name(control) + " is not a check box");
    bool now = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // A click toggles, so clicking a box that is already right would undo it.
    if (now == checked) return WinStatus::Ok();
    s = ClickControl(control);
    // A plain BS_CHECKBOX leaves changing its mark to the parent, so a click alone proves nothing
    // and the state is read again.
    if (s.ok && (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked)
        return WinStatus::Error(Name(control) + " did not change when clicked");
    return s;
}

namespace {
WinStatus ChooseRow(HWND list, int row, bool twice) {
    WinStatus s = Usable(list);
    if (!s.ok) return s;
    if (!IsListBox(list)) return WinStatus::Error(Name(list) + " is not a list box");
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    if (row < 0 || row >= count)
        return WinStatus::Error("row " + std::to_string(row) + " is out of range (" + std::to_string(count) + " rows)");
    // Has to be read before LB_SETCURSEL. With no selection the answer is -1, so a first choice
    // counts as a move, while choosing the current row again sends no LBN_SELCHANGE.
    bool moved = SendMessageA(list, LB_GETCURSEL, 0, 0) != row;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    // LB_SETCURSEL does not tell the parent, so the notices a user's click would cause are sent
    // here, the selection change before the double click.
    if (GetWindowLongPtrA(list, GWL_STYLE) & LBS_NOTIFY) {
        if (moved) NotifyParent(list, LBN_SELCHANGE);
        if (twice) NotifyParent(list, LBN_DBLCLK);
    }
    return WinStatus::Ok();
}
}  // namespace

WinStatus SelectListRow(HWND list, int row) { return ChooseRow(list, row, false); }
WinStatus DoubleClickListRow(HWND list, int row) { return ChooseRow(list, row, true); }

// Replaces the whole text rather than adding to it. EN_CHANGE follows the new text and Enter comes
// last, so a parent that reads the control on either one finds the text in place.
WinStatus TypeIntoControl(HWND control, const std::string& text) {
    WinStatus s = Usable(control);
    if (!s.ok) return s;
    // The class is checked as well, since the same style bit means something else in other
    // classes.
    if (GetWindowLongPtrA(control, GWL_STYLE) & ES_READONLY && LowerCase(ClassOf(control)) == "edit")
        return WinStatus::Error(Name(control) + " is read-only");
    SetFocus(control);
    SetWindowTextA(control, text.c_str());
    NotifyParent(control, EN_CHANGE);
    SendMessageA(control, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(control, WM_KEYUP, VK_RETURN, 0);
    return WinStatus::Ok();
}

// Needs only a living window, so hidden and disabled controls can be read too. Clearing lines
// first drops any earlier answer even when the call fails. For "rows" an empty list gives Ok and
// no lines.
WinStatus ControlProperty(HWND control, const std::string& property, std::vector<std::string>& lines) {
    lines.clear();
    if (!IsWindow(control)) return WinStatus::Error("no such window");
    std::string p = LowerCase(property);
    if (p == "text")
        lines.push_back(TextOf(control));
    else if (p == "enabled")
        lines.push_back(IsWindowEnabled(control) ? "1" : "0");
    else if (p == "visible")
        lines.push_back(IsWindowVisible(control) ? "1" : "0");
    else if (p == "checked")
        lines.push_back(SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0");
    else if (p == "class")
        lines.push_back(ClassOf(control));
    else if (p == "id")
        lines.push_back(std::to_string(GetDlgCtrlID(control)));
    else if (p == "rect")
        lines.push_back(RectText(control));
    else if (p == "count" || p == "rows" || p == "selection") {
        if (!IsListBox(control)) return WinStatus::Error(Name(control) + " is not a list box");
        LRESULT count = SendMessageA(control, LB_GETCOUNT, 0, 0);
        if (p == "count")
            lines.push_back(std::to_string(count));
        else if (p == "selection")
            lines.push_back(std::to_string(SendMessageA(control, LB_GETCURSEL, 0, 0)));
        else
            for (LRESULT i = 0; i < count; ++i) {
                std::string row(static_cast<size_t>(SendMessageA(control, LB_GETTEXTLEN, i, 0)) + 1, '\0');
                SendMessageA(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()));
                row.resize(std::strlen(row.c_str()));
                lines.push_back(row);
            }
    } else {
        return WinStatus::Error("unknown property '" + property +
                                "' (text, enabled, checked, visible, class, id, rect, count, rows, selection)");
    }
    return WinStatus::Ok();
}

std::vector<std::string> DescribeWindowTree(HWND window) {
    std::vector<std::string> out;
    if (IsWindow(window)) Describe(window, 0, out);
    return out;
}

namespace {
const std::pair<int, const char*> kAnswers[] = {{IDOK, "ok"},        {IDCANCEL, "cancel"}, {IDYES, "yes"},
                                                {IDNO, "no"},        {IDABORT, "abort"},   {IDRETRY, "retry"},
                                                {IDIGNORE, "ignore"}};
}

int MessageBoxAnswerFromName(const std::string& name) {
    std::string n = LowerCase(name);
    for (auto& [id, word] : kAnswers)
        if (n == word) return id;
    return 0;
}

const char* MessageBoxAnswerName(int answer) {
    for (auto& [id, word] : kAnswers)
        if (id == answer) return word;
    return "?";
}

// MB_YESNO is 4 and MB_ICONQUESTION 0x20, so 0x24 gives "MB_YESNO|MB_ICONQUESTION". Having the
// first button as default is not mentioned.
std::string MessageBoxStyleName(UINT style) {
    // Indexed by the button type's value, so the order must stay. A type past 5 is written as a
    // number, such as MB_TYPE6.
    static const char* types[] = {"MB_OK",          "MB_OKCANCEL", "MB_ABORTRETRYIGNORE",
                                  "MB_YESNOCANCEL", "MB_YESNO",    "MB_RETRYCANCEL"};
    UINT type = style & MB_TYPEMASK;
    std::string out = type <= 5 ? types[type] : "MB_TYPE" + std::to_string(type);
    switch (style & 0xF0) {
        case MB_ICONHAND:
            out += "|MB_ICONHAND";
            break;
        case MB_ICONQUESTION:
            out += "|MB_ICONQUESTION";
            break;
        case MB_ICONEXCLAMATION:
            out += "|MB_ICONEXCLAMATION";
            break;
        case MB_ICONASTERISK:
            out += "|MB_ICONASTERISK";
            break;
        default:
            break;
    }
    if ((style & MB_DEFMASK) == MB_DEFBUTTON2) out += "|MB_DEFBUTTON2";
    if ((style & MB_DEFMASK) == MB_DEFBUTTON3) out += "|MB_DEFBUTTON3";
    return out;
}

std::string DescribeMessageBox(const MessageBoxRecord& box) {
    return box.caption + " | " + box.text + " | " + MessageBoxStyleName(box.style) + " | " +
           MessageBoxAnswerName(box.answer);
}

namespace {
std::mutex expectMutex;
size_t expectedCount = 0;  // boxes of MessageBoxesShown() already expected
}  // namespace

// Boxes must be expected in the order shown. With A and B shown, expecting B first fails and names
// A; the count stays, so A is still next. A null caption leaves the caption unchecked.
WinStatus ExpectMessageBox(const std::string& text, const std::string* caption) {
    std::vector<MessageBoxRecord> shown = MessageBoxesShown();
    std::lock_guard lock(expectMutex);
    if (expectedCount > shown.size()) expectedCount = 0;  // cleared meanwhile
    if (expectedCount == shown.size())
        return WinStatus::Error("expected a message box \"" + text + "\" but none was shown");
    const MessageBoxRecord& box = shown[expectedCount];
    if (box.text != text || (caption && box.caption != *caption))
        return WinStatus::Error("expected a message box \"" + text + "\"" +
                                (caption ? " captioned \"" + *caption + "\"" : "") +
                                " but the next one shown was: " + DescribeMessageBox(box));
    ++expectedCount;
    return WinStatus::Ok();
}

std::vector<MessageBoxRecord> UnexpectedMessageBoxes() {
    std::vector<MessageBoxRecord> shown = MessageBoxesShown();
    std::lock_guard lock(expectMutex);
    // If the list was cleared meanwhile, the old count would put the start of the range past its
    // end.
    if (expectedCount > shown.size()) expectedCount = 0;
    return std::vector<MessageBoxRecord>(shown.begin() + static_cast<long>(expectedCount), shown.end());
}

// The count has to go back with the list: if it stayed at 2, the next two boxes shown could pass
// as already expected.
void ResetMessageBoxes() {
    std::lock_guard lock(expectMutex);
    ClearMessageBoxesShown();
    ClearMessageBoxAnswers();
    expectedCount = 0;
}
