/*
 * Builds the four views, gives each a window and passes the windows' mouse messages to a
 * ViewportMouse. The window procedure is a plain callback, so it finds its set and mouse through
 * the file-wide link, which CreateWindows fills and DestroyWindows clears. While the link is
 * empty, messages get default handling.
 */
#include "zhost/ui/viewport_set.h"

#include <cstdlib>

#include "winlayer/win.h"
#include "zhost/ui/viewport_mouse.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

namespace {

constexpr const char* VIEWPORT_CLASS = "ZViewport";

// Both pointers are borrowed, so the mouse must live until DestroyWindows has cleared the link.
struct WindowLink {
    ViewportSet* set;
    ViewportMouse* mouse;
};
WindowLink link{nullptr, nullptr};

int KeyFlags(WPARAM wParam) {
    int flags = 0;
    if (wParam & MK_SHIFT) flags |= MOUSE_WITH_SHIFT;
    if (wParam & MK_CONTROL) flags |= MOUSE_WITH_CONTROL;
    return flags;
}

LRESULT CALLBACK ViewportWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!link.set || !link.mouse) return DefWindowProcA(hwnd, msg, wParam, lParam);
    // These macros sign-extend, so a position left of or above the window comes out negative.
    IPoint2 m(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // While a sequence is on, its window holds the mouse: what happens over
    // another view reaches it, at the position in its own pixels.
    HWND held = link.mouse->SequenceWindow();
    if (held && held != hwnd && link.set->FindByWindow(held) &&
        (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE)) {
        IPoint2 from = link.set->WindowOffset(hwnd), to = link.set->WindowOffset(held);
        // Goes through main-window coordinates: if Perspective is 400 wide and holds the mouse, x
        // = 10 over Top becomes 10 + 400 - 0 = 410.
        m = IPoint2(m.x + from.x - to.x, m.y + from.y - to.y);
        hwnd = held;
    }
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // The view is activated before the mouse call, so the procedure already sees it as
            // active. During a sequence hwnd is the holding window, so a press over another view
            // does not activate that one.
            for (int i = 0; i < link.set->Count(); ++i)
                if (link.set->At(i).GetHWnd() == hwnd) link.set->SetActive(i);
            if (msg == WM_LBUTTONDOWN)
                link.mouse->ButtonDown(hwnd, m, KeyFlags(wParam));
            else
                link.mouse->RightClick(hwnd, m, KeyFlags(wParam));
            return 0;
        case WM_LBUTTONUP:
            link.mouse->ButtonUp(hwnd, m, KeyFlags(wParam));
            return 0;
        case WM_MOUSEMOVE:
            link.mouse->Move(hwnd, m, KeyFlags(wParam));
            return 0;
        // The signed delta is turned into notches of WHEEL_DELTA (120): 240 gives 2 and -120 gives
        // -1.
        case WM_MOUSEWHEEL:
            // A zoom of this view only: a mouse sequence under way, here or
            // in another view, goes on as it was.
            if (Viewport* vp = link.set->FindByWindow(hwnd))
                if (vp->ZoomByWheel(GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA)) vp->Redraw();
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

ViewportSet::ViewportSet() {
    const float fov = 45.0f * PI / 180.0f;
    struct Setup {
        const char* name;
        Point3 eye;
    };
    // The order matters: a view's index is its id, its place in the tiling and the number Find
    // accepts. Top, Front and Left are perspective views as well, looking at the origin from their
    // eye points.
    const Setup setups[] = {{"Perspective", Point3(140, -180, 120)},
                            {"Top", Point3(0, 0, 300)},
                            {"Front", Point3(0, -300, 0)},
                            {"Left", Point3(-300, 0, 0)}};
    int id = 0;
    for (const Setup& s : setups) {
        auto vp = std::make_unique<Viewport>(id++, s.name);
        vp->SetPerspective(LookAtTransform(s.eye, Point3(0, 0, 0)), fov);
        views.push_back(std::move(vp));
    }
}

ViewportSet::~ViewportSet() { DestroyWindows(); }

void ViewportSet::CreateWindows(ViewportMouse* mouse) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ViewportWindowProc;
        wc.lpszClassName = VIEWPORT_CLASS;
        // Stays false when registration fails, so the next call tries again.
        registered = RegisterClassA(&wc) != 0;
    }
    // Set before any window is made, because CreateWindowExA already sends messages to the
    // procedure.
    link = WindowLink{this, mouse};
    for (auto& vp : views) {
        // Views that have a window keep it, so a repeated call only fills gaps and switches the
        // link to the given mouse.
        if (vp->GetHWnd()) continue;
        HWND h = CreateWindowExA(0, VIEWPORT_CLASS, vp->Name().c_str(), WS_VISIBLE, 0, 0, vp->Width(), vp->Height(),
                                 nullptr, nullptr, nullptr, nullptr);
        vp->SetHWnd(h);
    }
}

void ViewportSet::DestroyWindows() {
    for (auto& vp : views) {
        if (vp->GetHWnd()) DestroyWindow(vp->GetHWnd());
        vp->SetHWnd(nullptr);
    }
    // Another set may have taken over the link since; its link must survive this one's end.
    if (link.set == this) link = WindowLink{nullptr, nullptr};
}

Viewport* ViewportSet::Find(const std::string& key) {
    if (key == "active") return &Active();
    for (auto& vp : views)
        if (vp->Name() == key) return vp.get();
    char* end = nullptr;
    long i = std::strtol(key.c_str(), &end, 10);
    // The whole key must be a number in range: "2" finds Front, "2x" nothing. An empty key needs
    // its own test, since strtol gives 0 for it with end at the terminator, which would pass as
    // the first view.
    if (!key.empty() && *end == '\0' && i >= 0 && i < long(views.size())) return views[size_t(i)].get();
    return nullptr;
}

Viewport* ViewportSet::FindByWindow(HWND hwnd) {
    for (auto& vp : views)
        if (vp->GetHWnd() == hwnd && hwnd) return vp.get();
    return nullptr;
}

// Odd indexes form the right column and indexes from 2 the lower row. Left, at 3, lies at Front's
// width and Top's height.
IPoint2 ViewportSet::WindowOffset(HWND hwnd) const {
    for (size_t i = 0; i < views.size() && hwnd; ++i) {
        if (views[i]->GetHWnd() != hwnd) continue;
        IPoint2 at;
        if (i % 2 == 1) at.x = views[i - 1]->Width();
        if (i >= 2) at.y = views[i - 2]->Height();
        return at;
    }
    return IPoint2();
}

void ViewportSet::SetActive(int i) {
    // An index out of range is ignored, which keeps Active() within the views.
    if (i >= 0 && i < Count()) active = i;
}

void ViewportSet::RedrawAll() {
    ++redrawRequests;
    for (auto& vp : views) vp->Redraw();
}

}  // namespace zhost
