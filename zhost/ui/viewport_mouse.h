// ViewportMouse: turns a viewport's mouse events into calls of the current
// command mode's mouse procedure, counting points as the host does.
//
// A sequence starts when the left button goes down: the procedure is told
// the window's offset in the main window (SetWindowOffset), then gets
// MOUSE_CLICK with point 0. Every later press or release of the left button
// is the next point (MOUSE_CLICK with 1, 2, ...); moves in between are
// MOUSE_DRAG with the number of the point to come. The sequence ends when
// the procedure answers 0 or the mode's point count is reached. A right
// click during a sequence aborts it (MOUSE_CANCEL); outside one it is
// MOUSE_RIGHT_CLICK. Moves outside a sequence are MOUSE_HOVER. Positions
// are window pixels from the top-left corner, signed: while the button is
// held the window keeps the mouse, so a position may lie left of or above
// the window, or past its width or height.
//
// The host never forgets a sequence under way without telling its
// procedure: a mode change, leaving a creation class or replacing the
// scene first aborts it (AbortSequence), so the procedure hears
// MOUSE_CANCEL once, before its mode's ExitMode. A procedure that ends the
// sequence itself (answers 0, or changes the mode from inside its call)
// hears nothing more of it.
#pragma once

#include <functional>

#include "host/mouse.h"

namespace zhost {

class CommandModeStack;

class ViewportMouse {
public:
    explicit ViewportMouse(CommandModeStack& modes) : modes(modes) {}

    // Where the offset told to a procedure comes from: the window's place in
    // the host's main window. (0, 0) when unset.
    void SetWindowOffsetSource(std::function<IPoint2(HWND)> source) { offsetOf = std::move(source); }

    void ButtonDown(HWND hwnd, IPoint2 m, int flags);
    void ButtonUp(HWND hwnd, IPoint2 m, int flags);
    void Move(HWND hwnd, IPoint2 m, int flags);
    void RightClick(HWND hwnd, IPoint2 m, int flags);
    // The Escape key: MOUSE_CANCEL to the sequence in progress, or to the
    // current mode's procedure when there is none.
    void Abort(HWND hwnd);
    // MOUSE_CANCEL to the sequence in progress, which is then over; nothing
    // when there is none. Called inside the procedure's own call (it is
    // changing the mode itself), the sequence just ends.
    void AbortSequence();
    // Ends the sequence without telling its procedure: only for the owner
    // of the procedure, which knows (a creation finished by keyboard).
    void Forget();

    bool InSequence() const { return active; }
    MouseCallBack* SequenceProcedure() const { return active ? proc : nullptr; }
    // The window the sequence under way began in, which holds the mouse.
    HWND SequenceWindow() const { return active ? window : nullptr; }
    int NextPoint() const { return point; }
    bool ButtonIsDown() const { return buttonDown; }

private:
    // Calls the sequence's procedure; answers its result, or 0 when the
    // sequence ended meanwhile.
    int Call(HWND hwnd, int msg, int flags, IPoint2 m);
    void Advance(int result);
    // Ends the sequence, then tells its procedure MOUSE_CANCEL.
    void Cancel(HWND hwnd, int flags, IPoint2 m);
    // Calls the current mode's procedure with point 0, no sequence begun.
    void CallOutsideSequence(HWND hwnd, int msg, int flags, IPoint2 m);

    CommandModeStack& modes;
    std::function<IPoint2(HWND)> offsetOf;
    bool active = false;
    bool buttonDown = false;
    // Depth of calls into procedures under way.
    int calling = 0;
    HWND window = nullptr;  // where the sequence began
    CommandMode* mode = nullptr;
    MouseCallBack* proc = nullptr;
    int numPoints = 0;
    int point = 0;
};

}  // namespace zhost
