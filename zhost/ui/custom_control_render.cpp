// How the custom controls look in a drawn panel: the edit field as an edit
// field, the spinner as a pair of arrow buttons, the custom button raised,
// or sunk in its highlight colour while a check button is pressed.
#include <string>

#include "winlayer/render.h"
#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace zhost {

namespace {

const COLORREF FACE = RGB(212, 208, 200);
const COLORREF ARROW = RGB(0, 0, 0);
const COLORREF GREYED = RGB(128, 128, 128);

void Arrow(winlayer::Canvas& c, int cx, int cy, int dir, COLORREF colour) {
    // A small triangle pointing up (dir -1) or down (dir 1).
    for (int row = 0; row < 3; ++row) {
        int y = cy + dir * (row - 1);
        c.Line(cx - (2 - row), y, cx + (2 - row), y, colour);
    }
}

void RenderSpinner(HWND hwnd, winlayer::Canvas& c, const RECT& b) {
    COLORREF arrow = IsWindowEnabled(hwnd) ? ARROW : GREYED;
    int mid = (b.top + b.bottom) / 2;
    RECT up{b.left, b.top, b.right, mid}, down{b.left, mid, b.right, b.bottom};
    bool dragging = SpinnerDragging(hwnd);
    c.FillRect(b, FACE);
    c.Bevel(up, !dragging);
    c.Bevel(down, !dragging);
    int cx = (b.left + b.right) / 2;
    Arrow(c, cx, (up.top + up.bottom) / 2, -1, arrow);
    Arrow(c, cx, (down.top + down.bottom) / 2, 1, arrow);
}

void RenderEdit(HWND hwnd, winlayer::Canvas& c, const RECT& b) { DrawStandardControl(hwnd, "Edit", c, b); }

void RenderButton(HWND hwnd, winlayer::Canvas& c, const RECT& b) {
    bool pressed = CustButtonChecked(hwnd);
    c.FillRect(b, pressed ? CustButtonHighlight(hwnd) : FACE);
    c.FrameRect(b, RGB(64, 64, 64));
    RECT inner{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    c.Bevel(inner, !pressed);
    char text[256] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    c.Text(b, text, IsWindowEnabled(hwnd) ? ARROW : GREYED, winlayer::TextAlign::Center, true, false,
           TextPixelSize(hwnd));
}

}  // namespace

void RegisterCustomControlRenderers() {
    SetClassRenderer("SpinnerControl", RenderSpinner);
    SetClassRenderer("CustEdit", RenderEdit);
    SetClassRenderer("CustButton", RenderButton);
}

}  // namespace zhost
