/*
 * Ties a drop's end to its beginning through holdBegun in the shared drop state.
 */
#include "dropkit/drop_hold.h"

#include "dropkit/drop_state.h"
#include "host/hold.h"

void BeginDropHold() {
    DropState& s = TheDropState();
    s.holdBegun = false;
    if (theHold.Holding()) return;
    theHold.Begin();
    s.holdBegun = true;
}

void EndDropHold(const char* label) {
    DropState& s = TheDropState();
    if (!s.holdBegun) return;
    // Cleared before the hold ends, so a second end does nothing.
    s.holdBegun = false;
    if (label)
        theHold.Accept(label);
    else
        theHold.Cancel();
}
