// The built-in Button control: push buttons, check boxes (automatic ones
// toggle themselves), radio buttons and group boxes. A click (left button
// down then up inside, or BM_CLICK) first updates an automatic button's
// state and then sends WM_COMMAND with BN_CLICKED to the parent.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/control_state.h"
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

using namespace winlayer;

namespace {

// Kept in the window's control slot and read or written under the state mutex. checkState holds a
// BST_ value; pressed lasts from button down to button up, or as BM_SETSTATE sets it.
struct ButtonState : ControlState {
    int checkState = 0;
    bool pressed = false;
};

ButtonState& StateOf(Window& w) { return ControlStateLocked<ButtonState>(w.control); }

// Expects a style already masked with BS_TYPEMASK, since the types are compared as whole values
// and not as flags.
bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// Clears the other automatic radio buttons among the siblings of a button.
void UncheckSiblingRadios(HWND button) {
    // The messages sent below come back into ButtonProc, which takes the state mutex, so call this
    // with the mutex released.
    HWND parent = GetParent(button);
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c == button) continue;
        if ((GetWindowLongPtrA(c, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            // The same low style bits mean other things in other classes, so the class name has to
            // confirm the match. It is lowered first because class names ignore case.
            char name[16];
            GetClassNameA(c, name, sizeof name);
            if (LowerCase(name) == "button") SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

void ClickButton(HWND hwnd, Window& w) {
    DWORD type;
    {
        std::lock_guard lock(GlobalState().mutex);
        // Tested again although button down tests it too: the button may have been disabled
        // between press and release.
        if (w.style & WS_DISABLED) return;
        ButtonState& b = StateOf(w);
        type = w.style & BS_TYPEMASK;
        // The three states are 0, 1 and 2, so an automatic three-state box goes unchecked,
        // checked, indeterminate and back to unchecked. Types that are not automatic keep their
        // state and leave the change to the parent.
        if (type == BS_AUTOCHECKBOX)
            b.checkState = b.checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        else if (type == BS_AUTO3STATE)
            b.checkState = (b.checkState + 1) % 3;
        else if (type == BS_AUTORADIOBUTTON)
            b.checkState = BST_CHECKED;
        MarkForPaintLocked(w);
    }
    // Both calls run other window procedures, hence the copied type and the released lock. The
    // siblings are cleared first, so the parent's BN_CLICKED handler already finds this radio as
    // the checked one.
    if (type == BS_AUTORADIOBUTTON) UncheckSiblingRadios(hwnd);
    NotifyParent(hwnd, BN_CLICKED);
}

void DrawCheckMark(Canvas& c, int x, int y, COLORREF colour) {
    // A tick in a 13-pixel box at (x, y).
    for (int t = 0; t < 2; ++t) {
        // Strokes run from (3, 6) down to (5, 8) and up to (9, 4); the second pass, one pixel
        // lower, thickens them.
        c.Line(x + 3, y + 6 + t, x + 5, y + 8 + t, colour);
        c.Line(x + 5, y + 8 + t, x + 9, y + 4 + t, colour);
    }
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
            if (!(w->style & WS_DISABLED)) StateOf(*w).pressed = true;
            MarkForPaintLocked(*w);
            return 0;
        }
        case WM_LBUTTONUP: {
            bool wasPressed;
            {
                std::lock_guard lock(s.mutex);
                ButtonState& b = StateOf(*w);
                // A release counts only after a press, and the press ends here even when the
                // pointer has left the button.
                wasPressed = b.pressed;
                b.pressed = false;
                MarkForPaintLocked(*w);
                int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
                // The coordinates are signed, so a release left of or above the button is negative
                // and fails. The far edges are exclusive: a button 75 wide accepts x from 0 to 74.
                bool inside = x >= 0 && y >= 0 && x < w->rect.right - w->rect.left && y < w->rect.bottom - w->rect.top;
                wasPressed = wasPressed && inside;
            }
            // Called after the block above has released the mutex, because ClickButton takes it
            // itself.
            if (wasPressed) ClickButton(hwnd, *w);
            return 0;
        }
        // Runs the same path as the mouse, so a disabled button stays unclicked. Point (0, 0) lies
        // inside a button of any real size.
        case BM_CLICK:
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
            return 0;
        case BM_GETCHECK: {
            std::lock_guard lock(s.mutex);
            // Push buttons and group boxes have no check state and answer unchecked.
            return IsCheckType(w->style & BS_TYPEMASK) ? StateOf(*w).checkState : BST_UNCHECKED;
        }
        case BM_SETCHECK: {
            std::lock_guard lock(s.mutex);
            if (IsCheckType(w->style & BS_TYPEMASK)) {
                // Only the low two bits are kept. Unlike a click, this neither tells the parent
                // nor clears sibling radios, which lets UncheckSiblingRadios use it without
                // recursion.
                StateOf(*w).checkState = static_cast<int>(wParam) & 3;
                MarkForPaintLocked(*w);
            }
            return 0;
        }
        case BM_GETSTATE: {
            std::lock_guard lock(s.mutex);
            ButtonState& b = StateOf(*w);
            // The pushed flag sits above the check values: checked and held down gives 1 | 4 = 5.
            return b.checkState | (b.pressed ? BST_PUSHED : 0);
        }
        case BM_SETSTATE: {
            std::lock_guard lock(s.mutex);
            StateOf(*w).pressed = wParam != 0;
            MarkForPaintLocked(*w);
            return 0;
        }
        case BM_SETSTYLE: {
            std::lock_guard lock(s.mutex);
            // Button styles fill the low 16 bits; the WS_ bits above them, such as WS_DISABLED,
            // must survive the change.
            w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
            MarkForPaintLocked(*w);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void DrawButton(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook w;
    ButtonState state;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        auto win = FindWindowLocked(s, hwnd);
        // The state is copied under the lock and drawn from the copy. A button with no state yet
        // draws with the defaults, unchecked and not pressed.
        if (win)
            if (const ButtonState* found = FindControlStateLocked<ButtonState>(win->control)) state = *found;
    }
    if (!TakeControlLook(hwnd, w)) return;
    DWORD type = w.style & BS_TYPEMASK;
    COLORREF text = w.Enabled() ? kText : kGreyText;
    bool wrap = (w.style & BS_MULTILINE) != 0;
    if (type == BS_GROUPBOX) {
        // The frame starts half a text height down, so its top line meets the middle of the
        // caption.
        RECT frame{b.left, b.top + w.textSize / 2, b.right, b.bottom};
        c.FrameRect(frame, RGB(220, 220, 220));
        int width = c.TextWidth(w.text, w.textSize);
        // Wipes the frame line behind the caption, with two pixels to spare on either side of the
        // text; it must come after the frame and before the text.
        c.FillRect(RECT{b.left + 6, b.top, b.left + 10 + width, b.top + w.textSize + 3}, kFace);
        c.Text(RECT{b.left + 8, b.top, b.right, b.top + w.textSize + 3}, w.text, text, TextAlign::Left, false, false,
               w.textSize);
        return;
    }
    bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    if ((check || radio) && !(w.style & BS_PUSHLIKE)) {
        int size = 13;
        int top = b.top + (b.bottom - b.top - size) / 2;
        RECT box{b.left, top, b.left + size, top + size};
        COLORREF edge = w.Enabled() ? RGB(51, 51, 51) : RGB(188, 188, 188);
        if (radio) {
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // Offsets are doubled so that the centre, pixel 6, gives whole numbers. The
                    // ring spans radius 5 to 6 (d from 101 to 144) and the dot has radius 2.5 (d
                    // up to 25). Pixel (6, 0) gives d = 144 and is edge; corner (0, 0) gives 288
                    // and is left alone.
                    int dx = 2 * x - 12, dy = 2 * y - 12, d = dx * dx + dy * dy;
                    if (d <= 144 && d > 100)
                        c.SetPixel(box.left + x, box.top + y, edge);
                    else if (d <= 100)
                        c.SetPixel(box.left + x, box.top + y,
                                   state.checkState ? (d <= 25 ? edge : RGB(255, 255, 255)) : RGB(255, 255, 255));
                }
        } else {
            c.FillRect(box, w.Enabled() ? RGB(255, 255, 255) : kFace);
            c.FrameRect(box, edge);
            // The indeterminate mark is a filled square of 13 - 6 = 7 pixels.
            if (state.checkState == BST_CHECKED)
                DrawCheckMark(c, box.left, box.top, edge);
            else if (state.checkState == BST_INDETERMINATE)
                c.FillRect(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, edge);
        }
        c.Text(RECT{b.left + size + 4, b.top, b.right, b.bottom}, w.text, text, TextAlign::Left, true, wrap,
               w.textSize);
        return;
    }
    // Push buttons (and push-like check boxes, pressed while checked).
    bool down = state.pressed || ((check || radio) && state.checkState);
    c.FillRect(b, down ? RGB(204, 228, 247) : RGB(225, 225, 225));
    c.FrameRect(b, w.Enabled() ? RGB(173, 173, 173) : RGB(204, 204, 204));
    if (type == BS_DEFPUSHBUTTON && w.Enabled()) {
        // Painted over the grey edge, then once more a pixel further in, for a border two pixels
        // thick. A disabled default button keeps the plain edge.
        c.FrameRect(b, kSelection);
        c.FrameRect(RECT{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, kSelection);
    }
    c.Text(RECT{b.left + 2, b.top, b.right - 2, b.bottom}, w.text, text, TextAlign::Center, true, wrap, w.textSize);
}

}  // namespace winlayer
