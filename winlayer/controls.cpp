// The built-in Button, Static and Edit controls.
//
// Buttons: push buttons, check boxes (automatic ones toggle themselves), radio
// buttons and group boxes. A click (left button down then up inside, or
// BM_CLICK) first updates an automatic button's state and then sends
// WM_COMMAND with BN_CLICKED to the parent.
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

using namespace winlayer;

namespace {

// Tells which button types hold a check state; for others BM_SETCHECK is ignored and BM_GETCHECK
// answers BST_UNCHECKED.
bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// Clears the other automatic radio buttons among the siblings of a button.
void UncheckSiblingRadios(HWND button) {
    HWND parent = GetParent(button);
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c == button) continue;
        if ((GetWindowLongPtrA(c, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            char name[16];
            GetClassNameA(c, name, sizeof name);
            // The class is tested as well as the style, since other classes use the same low style
            // bits for their own purposes. BM_SETCHECK takes the lock in ButtonProc, so this
            // function is called without it.
            if (LowerCase(name) == "button") SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// Changes the state under the lock, then releases it before messaging the siblings and the parent,
// whose handlers may take the lock themselves. The parent is told last, so it finds the radio
// group already settled.
void ClickButton(HWND hwnd, Window& w) {
    DWORD type;
    {
        std::lock_guard lock(GlobalState().mutex);
        // A disabled button neither changes nor notifies.
        if (w.style & WS_DISABLED) return;
        type = w.style & BS_TYPEMASK;
        // Only automatic types change here; a plain BS_CHECKBOX or BS_RADIOBUTTON keeps its state
        // until someone sends BM_SETCHECK. The three-state box cycles 0, 1, 2, 0.
        if (type == BS_AUTOCHECKBOX)
            w.checkState = w.checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        else if (type == BS_AUTO3STATE)
            w.checkState = (w.checkState + 1) % 3;
        else if (type == BS_AUTORADIOBUTTON)
            w.checkState = BST_CHECKED;
        MarkForPaintLocked(w);
    }
    if (type == BS_AUTORADIOBUTTON) UncheckSiblingRadios(hwnd);
    NotifyParent(hwnd, BN_CLICKED);
}

}  // namespace

namespace winlayer {

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    State& s = GlobalState();
    switch (msg) {
        case WM_LBUTTONDOWN: {
            std::lock_guard lock(s.mutex);
            // A disabled button never becomes pressed by the mouse, so the matching button-up does
            // not click.
            if (!(w->style & WS_DISABLED)) w->pressed = true;
            MarkForPaintLocked(*w);
            return 0;
        }
        case WM_LBUTTONUP: {
            bool wasPressed;
            {
                // Reads and clears pressed in one locked step. The scope ends before ClickButton,
                // which locks again.
                std::lock_guard lock(s.mutex);
                wasPressed = w->pressed;
                w->pressed = false;
                MarkForPaintLocked(*w);
                int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
                // The position is relative to the button, with the far edges exclusive: for a
                // width of 75, x from 0 to 74 counts as inside. Releasing elsewhere clears pressed
                // without a click.
                bool inside = x >= 0 && y >= 0 && x < w->rect.right - w->rect.left && y < w->rect.bottom - w->rect.top;
                wasPressed = wasPressed && inside;
            }
            if (wasPressed) ClickButton(hwnd, *w);
            return 0;
        }
        case BM_CLICK:
            // Replays the mouse messages so both ways of clicking share one path. The zero lParam
            // is the point (0, 0), which is inside any button at least one pixel wide and high.
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
            return 0;
        case BM_GETCHECK: {
            std::lock_guard lock(s.mutex);
            return IsCheckType(w->style & BS_TYPEMASK) ? w->checkState : BST_UNCHECKED;
        }
        case BM_SETCHECK: {
            std::lock_guard lock(s.mutex);
            if (IsCheckType(w->style & BS_TYPEMASK)) {
                // Keeps only the two low bits, the range that the check-state values occupy.
                w->checkState = static_cast<int>(wParam) & 3;
                MarkForPaintLocked(*w);
            }
            return 0;
        }
        case BM_GETSTATE: {
            std::lock_guard lock(s.mutex);
            // Combines the check state with the pressed flag, which BM_SETSTATE can also set
            // without causing a click.
            return w->checkState | (w->pressed ? BST_PUSHED : 0);
        }
        case BM_SETSTATE: {
            std::lock_guard lock(s.mutex);
            w->pressed = wParam != 0;
            MarkForPaintLocked(*w);
            return 0;
        }
        case BM_SETSTYLE: {
            std::lock_guard lock(s.mutex);
            // Replaces only the low 16 bits, which hold the button's own style; the high half,
            // with WS_DISABLED and WS_CHILD, stays as it was.
            w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
            MarkForPaintLocked(*w);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Without SS_NOTIFY the release falls through to the default handling and the parent hears
    // nothing.
    if (msg == WM_LBUTTONUP && (GetWindowLongPtrA(hwnd, GWL_STYLE) & SS_NOTIFY)) {
        NotifyParent(hwnd, STN_CLICKED);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // Typing edits the end of the text. Input that changes nothing returns early, so the
        // parent gets EN_CHANGE only after a real change, and gets it once the lock is released.
        case WM_CHAR: {
            auto w = LookUpWindow(hwnd);
            if (!w) return 0;
            {
                std::lock_guard lock(GlobalState().mutex);
                if (w->style & (ES_READONLY | WS_DISABLED)) return 0;
                char c = static_cast<char>(wParam);
                if (c == '\b') {
                    if (w->text.empty()) return 0;
                    w->text.pop_back();
                } else if (c == '\r' || c == '\n') {
                    // Either line-break character is stored as the pair "\r\n", and only in a
                    // multi-line field.
                    if (!(w->style & ES_MULTILINE)) return 0;
                    w->text += "\r\n";
                } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                    w->text += c;
                } else {
                    return 0;
                }
                MarkForPaintLocked(*w);
            }
            NotifyParent(hwnd, EN_CHANGE);
            return 0;
        }
        case EM_SETREADONLY: {
            auto w = LookUpWindow(hwnd);
            if (!w) return FALSE;
            std::lock_guard lock(GlobalState().mutex);
            // Affects typing only through the style bit, which WM_CHAR tests for each character.
            if (wParam)
                w->style |= ES_READONLY;
            else
                w->style &= ~ES_READONLY;
            MarkForPaintLocked(*w);
            return TRUE;
        }
        case EM_SETSEL:
        case EM_LIMITTEXT:
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace winlayer
