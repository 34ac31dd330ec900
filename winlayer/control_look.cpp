// The part of a window that every control's drawing reads, and the look of
// a class without a renderer.
#include "winlayer/detail/control_look.h"

#include "winlayer/detail/state.h"

#include <algorithm>

namespace winlayer {

bool ControlLook::Enabled() const { return !(style & WS_DISABLED); }

// Climbs from the control through its parents to the nearest dialog. A window without WS_CHILD
// ends the climb, and then 8 points are assumed.
int TextSizeLocked(State& s, const Window& control) {
    const Window* w = &control;
    std::shared_ptr<Window> hold;
    while (w && !w->isDialog) {
        // hold keeps the parent's record alive while w points into it; the lookup reads w->parent
        // before the previous record is let go.
        hold = (w->style & WS_CHILD) ? FindWindowLocked(s, w->parent) : nullptr;
        w = hold.get();
    }
    int points = w && w->fontSize > 0 ? w->fontSize : 8;
    // Points to pixels at 5/4, never below 6: 8 points give 10, 12 give 15, 4 give 6.
    return std::max(6, points * 5 / 4);
}

// Copies the fields so that drawing can go on without the lock. On false, out is left untouched.
bool TakeControlLook(HWND hwnd, ControlLook& out) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return false;
    out.hwnd = hwnd;
    out.className = w->cls->name;
    out.text = w->text;
    out.style = w->style;
    out.rect = w->rect;
    out.textSize = TextSizeLocked(s, *w);
    return true;
}

void DrawUnknownControl(const ControlLook& w, Canvas& c, const RECT& b) {
    c.FillRect(b, RGB(250, 250, 235));
    // Every second pixel gives the dots. Right and bottom are exclusive, hence the - 1 for the far
    // edges.
    for (int x = b.left; x < b.right; x += 2) {
        c.SetPixel(x, b.top, RGB(128, 128, 128));
        c.SetPixel(x, b.bottom - 1, RGB(128, 128, 128));
    }
    for (int y = b.top; y < b.bottom; y += 2) {
        c.SetPixel(b.left, y, RGB(128, 128, 128));
        c.SetPixel(b.right - 1, y, RGB(128, 128, 128));
    }
    std::string label = w.text.empty() ? w.className : w.text;
    c.Text(RECT{b.left + 2, b.top, b.right - 2, b.bottom}, label, w.Enabled() ? RGB(64, 64, 64) : kGreyText,
           TextAlign::Center, true, false, std::max(6, w.textSize - 2));
}

}  // namespace winlayer
