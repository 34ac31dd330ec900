// ViewportMouse: turns a viewport's mouse events into calls of the current
// command mode's mouse procedure, counting points as the host does.
//
// A sequence starts when the left button goes down: the procedure gets
// MOUSE_CLICK with point 0. Every later press or release of the left button
// is the next point (MOUSE_CLICK with 1, 2, ...); moves in between are
// MOUSE_DRAG with the number of the point to come. The sequence ends when
// the procedure answers 0 or the mode's point count is reached. A right
// click during a sequence aborts it (MOUSE_CANCEL); outside one it is
// MOUSE_RIGHT_CLICK. Moves outside a sequence are MOUSE_HOVER. Positions
// are window pixels from the top-left corner.
#pragma once

#include "host/mouse.h"

namespace zhost {

class CommandModeStack;

class ViewportMouse {
public:
    explicit ViewportMouse(CommandModeStack& modes) : modes(modes) {}

    void ButtonDown(HWND hwnd, IPoint2 m, int flags);
    void ButtonUp(HWND hwnd, IPoint2 m, int flags);
    void Move(HWND hwnd, IPoint2 m, int flags);
    void RightClick(HWND hwnd, IPoint2 m, int flags);
    // MOUSE_CANCEL to the sequence in progress, or to the current mode's
    // procedure when there is none.
    void Abort(HWND hwnd);
    // Forgets the sequence without telling anyone (the mode changed).
    void Reset();

    bool InSequence() const { return active; }
    int NextPoint() const { return point; }
    bool ButtonIsDown() const { return buttonDown; }

private:
    // Calls the procedure; answers its result, or 0 when the sequence
    // ended meanwhile (its mode left).
    int Call(HWND hwnd, int msg, int pt, int flags, IPoint2 m);
    void Advance(int result);
    // Calls the current mode's procedure with point 0, no sequence begun.
    void CallOutsideSequence(HWND hwnd, int msg, int flags, IPoint2 m);

    CommandModeStack& modes;
    bool active = false;
    bool buttonDown = false;
    CommandMode* mode = nullptr;
    MouseCallBack* proc = nullptr;
    int numPoints = 0;
    int point = 0;
};

}  // namespace zhost
