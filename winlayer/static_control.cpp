// The built-in Static control: texts aligned left, centred or right, and
// rectangles and frames. With SS_NOTIFY a click tells the parent STN_CLICKED.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/state.h"
#include "winlayer/window.h"

namespace winlayer {

// The click is reported when the button is released; no earlier press is remembered here. A
// release without SS_NOTIFY falls through to the default procedure like other messages.
LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_LBUTTONUP && (GetWindowLongPtrA(hwnd, GWL_STYLE) & SS_NOTIFY)) {
        NotifyParent(hwnd, STN_CLICKED);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void DrawStatic(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook w;
    // Without a look there is nothing to draw from, so the control leaves the canvas untouched.
    if (!TakeControlLook(hwnd, w)) return;
    // The type is a number in the low five bits, not a set of flags: SS_ETCHEDFRAME | SS_NOTIFY is
    // 0x0112, and the mask leaves 0x0012.
    DWORD type = w.style & SS_TYPEMASK;
    switch (type) {
        case SS_BLACKRECT:
            c.FillRect(b, RGB(0, 0, 0));
            return;
        case SS_GRAYRECT:
            c.FillRect(b, RGB(128, 128, 128));
            return;
        case SS_WHITERECT:
            c.FillRect(b, RGB(255, 255, 255));
            return;
        case SS_BLACKFRAME:
            c.FrameRect(b, RGB(0, 0, 0));
            return;
        case SS_GRAYFRAME:
        case SS_ETCHEDFRAME:
            c.FrameRect(b, RGB(160, 160, 160));
            return;
        case SS_WHITEFRAME:
            c.FrameRect(b, RGB(255, 255, 255));
            return;
        case SS_ETCHEDHORZ:
            c.FillRect(RECT{b.left, b.top, b.right, b.top + 1}, RGB(160, 160, 160));
            return;
        case SS_ETCHEDVERT:
            c.FillRect(RECT{b.left, b.top, b.left + 1, b.bottom}, RGB(160, 160, 160));
            return;
        default:
            break;
    }
    // Types without a case above, SS_ICON and SS_BITMAP among them, also arrive here and draw
    // their text aligned left.
    TextAlign align = type == SS_RIGHT ? TextAlign::Right : type == SS_CENTER ? TextAlign::Center : TextAlign::Left;
    bool wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    // The bevel goes down before the text, so the text lies on top.
    if (w.style & SS_SUNKEN) c.Bevel(b, false);
    c.Text(b, w.text, w.Enabled() ? kText : kGreyText, align, (w.style & SS_CENTERIMAGE) != 0, wrap, w.textSize);
}

}  // namespace winlayer
