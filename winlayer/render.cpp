// Drawing of windows: each window through its class's renderer (the
// built-in controls draw in their own files), children over parents.
#include "winlayer/render.h"

#include "winlayer/detail/control_look.h"
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"

#include <algorithm>

using namespace winlayer;

namespace {

constexpr int kTitleBar = 22;

// What drawing needs of a window, copied under the lock.
struct Snapshot {
    ControlLook look;
    bool isDialog = false;
    RenderProc render = nullptr;
    std::vector<HWND> children;
};

bool Take(HWND hwnd, Snapshot& out) {
    if (!TakeControlLook(hwnd, out.look)) return false;
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return false;
    out.isDialog = w->isDialog;
    out.render = w->cls->render;
    out.children = w->children;
    return true;
}

// Draws the window with its top-left at (x, y) of the current frame, then
// its visible children. The caller decides whether the window itself shows:
// the root is drawn even when hidden, since the picture is of that window.
void DrawTree(const Snapshot& w, Canvas& c, int x, int y) {
    const RECT& r = w.look.rect;
    RECT bounds{0, 0, r.right - r.left, r.bottom - r.top};
    c.Push(x, y, bounds);
    if (w.isDialog)
        c.FillRect(bounds, kFace);
    else if (w.render)
        w.render(w.look.hwnd, c, bounds);
    else
        DrawUnknownControl(w.look, c, bounds);
    for (HWND child : w.children) {
        Snapshot cw;
        if (Take(child, cw) && (cw.look.style & WS_VISIBLE)) DrawTree(cw, c, cw.look.rect.left, cw.look.rect.top);
    }
    c.Pop();
}

bool HasTitleBar(const Snapshot& w) { return !(w.look.style & WS_CHILD) && (w.look.style & WS_CAPTION) == WS_CAPTION; }

}  // namespace

void DrawStandardControl(HWND hwnd, const char* asClass, Canvas& canvas, const RECT& bounds) {
    RenderProc look = nullptr;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        if (auto cls = FindClassLocked(s, asClass)) look = cls->standardRender;
    }
    if (look) {
        look(hwnd, canvas, bounds);
        return;
    }
    ControlLook w;
    if (TakeControlLook(hwnd, w)) DrawUnknownControl(w, canvas, bounds);
}

int TextPixelSize(HWND hwnd) {
    ControlLook w;
    return TakeControlLook(hwnd, w) ? w.textSize : 10;
}

BOOL WindowPictureSize(HWND hwnd, int* width, int* height) {
    Snapshot w;
    if (!Take(hwnd, w)) return FALSE;
    const RECT& r = w.look.rect;
    if (width) *width = std::max(1, static_cast<int>(r.right - r.left));
    if (height) *height = std::max(1, static_cast<int>(r.bottom - r.top) + (HasTitleBar(w) ? kTitleBar : 0));
    return TRUE;
}

bool DrawWindowToCanvas(HWND hwnd, Canvas& canvas) {
    Snapshot w;
    if (!Take(hwnd, w)) return false;
    int top = 0;
    if (HasTitleBar(w)) {
        top = kTitleBar;
        canvas.FillRect(RECT{0, 0, canvas.Width(), kTitleBar}, RGB(255, 255, 255));
        canvas.FillRect(RECT{0, kTitleBar - 1, canvas.Width(), kTitleBar}, RGB(200, 200, 200));
        canvas.Text(RECT{8, 0, canvas.Width() - 30, kTitleBar}, w.look.text, kText, TextAlign::Left, true, false,
                    w.look.textSize + 1);
        if (w.look.style & WS_SYSMENU)
            canvas.Text(RECT{canvas.Width() - 26, 0, canvas.Width() - 4, kTitleBar}, "x", RGB(64, 64, 64),
                        TextAlign::Center, true, false, w.look.textSize + 2);
    }
    DrawTree(w, canvas, 0, top);
    return true;
}

std::string DrawWindowToPng(HWND hwnd, const std::string& path) {
    int width, height;
    if (!WindowPictureSize(hwnd, &width, &height)) return "no such window";
    Canvas canvas(width, height, kFace);
    DrawWindowToCanvas(hwnd, canvas);
    return canvas.SavePng(path);
}
