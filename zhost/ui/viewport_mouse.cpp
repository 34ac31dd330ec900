#include "zhost/ui/viewport_mouse.h"

#include "zhost/ui/command_modes.h"

namespace zhost {

void ViewportMouse::Reset() {
    active = false;
    mode = nullptr;
    proc = nullptr;
    point = 0;
}

int ViewportMouse::Call(HWND hwnd, int msg, int pt, int flags, IPoint2 m) {
    if (!proc) return 0;
    int result = proc->proc(hwnd, msg, pt, flags, m);
    // The procedure may have left its own mode (an abort that pops it).
    if (active && modes.Current() != mode) {
        Reset();
        return 0;
    }
    return result;
}

void ViewportMouse::CallOutsideSequence(HWND hwnd, int msg, int flags, IPoint2 m) {
    int n = 0;
    if (MouseCallBack* p = modes.Current()->GetMouseHandler(&n)) p->proc(hwnd, msg, 0, flags, m);
}

void ViewportMouse::Advance(int result) {
    if (!active) return;
    if (result == 0) return Reset();
    ++point;
    if (point >= numPoints) Reset();
}

void ViewportMouse::ButtonDown(HWND hwnd, IPoint2 m, int flags) {
    buttonDown = true;
    flags |= MOUSE_WITH_LEFT;
    if (!active) {
        mode = modes.Current();
        numPoints = 0;
        proc = mode->GetMouseHandler(&numPoints);
        if (!proc) return;
        if (numPoints < 1) numPoints = 1;
        active = true;
        point = 0;
    }
    Advance(Call(hwnd, MOUSE_CLICK, point, flags, m));
}

void ViewportMouse::ButtonUp(HWND hwnd, IPoint2 m, int flags) {
    bool wasDown = buttonDown;
    buttonDown = false;
    if (!active || !wasDown) return;
    Advance(Call(hwnd, MOUSE_CLICK, point, flags, m));
}

void ViewportMouse::Move(HWND hwnd, IPoint2 m, int flags) {
    if (buttonDown) flags |= MOUSE_WITH_LEFT;
    if (active) {
        if (Call(hwnd, MOUSE_DRAG, point, flags, m) == 0) Reset();
        return;
    }
    CallOutsideSequence(hwnd, MOUSE_HOVER, flags, m);
}

void ViewportMouse::RightClick(HWND hwnd, IPoint2 m, int flags) {
    flags |= MOUSE_WITH_RIGHT;
    if (active) {
        Call(hwnd, MOUSE_CANCEL, point, flags, m);
        Reset();
        buttonDown = false;
        return;
    }
    CallOutsideSequence(hwnd, MOUSE_RIGHT_CLICK, flags, m);
}

void ViewportMouse::Abort(HWND hwnd) {
    buttonDown = false;
    if (active) {
        Call(hwnd, MOUSE_CANCEL, point, 0, IPoint2());
        Reset();
        return;
    }
    CallOutsideSequence(hwnd, MOUSE_CANCEL, 0, IPoint2());
}

}  // namespace zhost
