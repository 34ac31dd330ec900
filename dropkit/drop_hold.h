// The undo hold of a drop. A drop opens the hold at its first point unless
// one is open already, and ends only a hold it opened: a hold that was open
// before belongs to a step of the user's under way, which the drop's
// changes join and whose owner ends it.
//
// The user-interface thread only.
#pragma once

// Opens the hold unless one is open, noting whether the drop opened it.
void BeginDropHold();
// Ends the hold the drop opened: accepted under label, or dropped when
// label is null. Nothing when the drop opened none.
void EndDropHold(const char* label);
