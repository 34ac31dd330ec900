// Window geometry and paint marks: rectangles, client and screen
// coordinates, moves and sizes, invalidation and the pending WM_PAINT.
#include "winlayer/detail/state.h"
#include "winlayer/errors.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <algorithm>

using namespace winlayer;

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    auto w = LookUpWindow(hwnd);
    if (!w || !rect) return FALSE;
    std::lock_guard lock(GlobalState().mutex);
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

namespace {
// Offset of a window's client area in screen coordinates.
POINT ScreenOriginLocked(State& s, std::shared_ptr<Window> w) {
    POINT p{0, 0};
    while (w) {
        p.x += w->rect.left;
        p.y += w->rect.top;
        if (!(w->style & WS_CHILD)) break;
        w = FindWindowLocked(s, w->parent);
    }
    return p;
}
}  // namespace

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w || !rect) return FALSE;
    POINT o = ScreenOriginLocked(s, w);
    *rect = RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
    return TRUE;
}

namespace {
// Adds the window's screen origin to the point (sign 1) or takes it away
// (sign -1).
BOOL ShiftByScreenOrigin(HWND hwnd, POINT* point, int sign) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w || !point) return FALSE;
    POINT o = ScreenOriginLocked(s, w);
    point->x += sign * o.x;
    point->y += sign * o.y;
    return TRUE;
}
}  // namespace

BOOL ClientToScreen(HWND hwnd, POINT* point) { return ShiftByScreenOrigin(hwnd, point, 1); }
BOOL ScreenToClient(HWND hwnd, POINT* point) { return ShiftByScreenOrigin(hwnd, point, -1); }

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int width, int height, UINT flags) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    bool resized;
    {
        std::lock_guard lock(GlobalState().mutex);
        RECT r = w->rect;
        if (!(flags & SWP_NOMOVE)) {
            r.right += x - r.left;
            r.bottom += y - r.top;
            r.left = x;
            r.top = y;
        }
        if (!(flags & SWP_NOSIZE)) {
            r.right = r.left + std::max(0, width);
            r.bottom = r.top + std::max(0, height);
        }
        resized = (r.right - r.left) != (w->rect.right - w->rect.left) ||
                  (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
        w->rect = r;
        MarkForPaintLocked(*w);
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (resized) {
        RECT c;
        GetClientRect(hwnd, &c);
        SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    if (!hwnd) {
        for (auto& [h, w] : s.windows) w->needsPaint = true;
    } else {
        auto w = FindWindowLocked(s, hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        w->needsPaint = true;
    }
    s.changed.notify_all();
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return FALSE;
    w->needsPaint = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return FALSE;
    if (rect) *rect = w->needsPaint ? RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top} : RECT{};
    return w->needsPaint ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    {
        std::lock_guard lock(GlobalState().mutex);
        if (!w->needsPaint) return TRUE;
        w->needsPaint = false;
    }
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}
