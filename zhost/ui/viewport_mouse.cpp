/*
 * Events take one of two routes: to the procedure captured at the press that began the sequence,
 * or, with none under way, to the current mode's handler. Call delivers an event and Advance uses
 * its answer to count the point or end the sequence. A procedure may change the mode from inside
 * its own call, so the state is checked again after it returns.
 */
#include "zhost/ui/viewport_mouse.h"

#include "zhost/ui/command_modes.h"

namespace zhost {

void ViewportMouse::Forget() {
    active = false;
    window = nullptr;
    mode = nullptr;
    proc = nullptr;
    point = 0;
}

int ViewportMouse::Call(HWND hwnd, int msg, int flags, IPoint2 m) {
    if (!proc) return 0;
    MouseCallBack* p = proc;
    ++calling;
    int result = p->proc(hwnd, msg, point, flags, m);
    --calling;
    // The procedure may have left its own mode: it ended the sequence.
    if (active && modes.Current() != mode) Forget();
    return active ? result : 0;
}

void ViewportMouse::CallOutsideSequence(HWND hwnd, int msg, int flags, IPoint2 m) {
    int n = 0;
    MouseCallBack* p = modes.Current()->GetMouseHandler(&n);
    if (!p) return;
    ++calling;
    p->proc(hwnd, msg, 0, flags, m);
    --calling;
}

void ViewportMouse::Advance(int result) {
    if (!active) return;
    if (result == 0) return Forget();
    ++point;
    // With two points, the press is point 0 and the release point 1; the count then reaches 2 and
    // the sequence ends.
    if (point >= numPoints) Forget();
}

void ViewportMouse::Cancel(HWND hwnd, int flags, IPoint2 m) {
    MouseCallBack* p = proc;
    int at = point;
    // Over before the call, so that a mode change the procedure makes on
    // hearing it aborts nothing a second time.
    Forget();
    ++calling;
    p->proc(hwnd, MOUSE_CANCEL, at, flags, m);
    --calling;
}

void ViewportMouse::AbortSequence() {
    if (!active) return;
    if (calling) return Forget();
    Cancel(window, 0, IPoint2());
}

void ViewportMouse::ButtonDown(HWND hwnd, IPoint2 m, int flags) {
    buttonDown = true;
    flags |= MOUSE_WITH_LEFT;
    if (!active) {
        CommandMode* current = modes.Current();
        int n = 0;
        MouseCallBack* p = current->GetMouseHandler(&n);
        if (!p) return;
        mode = current;
        proc = p;
        // A mode that reports no points still gets one, so its sequence ends with the first click.
        numPoints = n < 1 ? 1 : n;
        window = hwnd;
        active = true;
        point = 0;
        // Counted like any other call, so an AbortSequence made from inside SetWindowOffset just
        // forgets the sequence and sends no MOUSE_CANCEL.
        ++calling;
        proc->SetWindowOffset(offsetOf ? offsetOf(hwnd) : IPoint2());
        --calling;
        // A procedure that changed the mode on hearing the offset ended
        // the sequence.
        if (active && modes.Current() != mode) Forget();
        if (!active) return;
    }
    Advance(Call(hwnd, MOUSE_CLICK, flags, m));
}

void ViewportMouse::ButtonUp(HWND hwnd, IPoint2 m, int flags) {
    bool wasDown = buttonDown;
    buttonDown = false;
    // RightClick and Abort clear buttonDown, so the release that follows a cancelled press is not
    // taken for a point.
    if (!active || !wasDown) return;
    Advance(Call(hwnd, MOUSE_CLICK, flags, m));
}

void ViewportMouse::Move(HWND hwnd, IPoint2 m, int flags) {
    if (buttonDown) flags |= MOUSE_WITH_LEFT;
    if (active) {
        // A drag never advances the point, but an answer of 0 still ends the sequence.
        if (Call(hwnd, MOUSE_DRAG, flags, m) == 0) Forget();
        return;
    }
    CallOutsideSequence(hwnd, MOUSE_HOVER, flags, m);
}

void ViewportMouse::RightClick(HWND hwnd, IPoint2 m, int flags) {
    flags |= MOUSE_WITH_RIGHT;
    if (active) {
        buttonDown = false;
        Cancel(hwnd, flags, m);
        return;
    }
    CallOutsideSequence(hwnd, MOUSE_RIGHT_CLICK, flags, m);
}

void ViewportMouse::Abort(HWND hwnd) {
    buttonDown = false;
    if (active) return Cancel(hwnd, 0, IPoint2());
    CallOutsideSequence(hwnd, MOUSE_CANCEL, 0, IPoint2());
}

}  // namespace zhost
