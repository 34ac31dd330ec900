// Finding a control of a dialog or rollup page for a script command, by its
// id or by its label: the control's own text ("Create Camera"), or the
// text of the label in front of it ("Iterations" or "Iterations:" for the
// field and spinner after "Iterations:"). A label names the controls after
// it up to the next label; the command takes the first of the kind it works
// on. "&" marks in texts are ignored.
#pragma once

#include <functional>
#include <string>

#include "winlayer/win_types.h"

namespace zhost {

// The kinds of control a command works on; null for any.
using ControlKind = std::function<bool(HWND)>;

// Answers the control, or null with why set (no such control; a label that
// several controls carry, listing their ids).
HWND FindControlByKey(HWND parent, const std::string& key, const ControlKind& kind, std::string& why);

// The row of a list whose text is exactly the text; -1 when none.
int FindListRow(HWND list, const std::string& text);

// True for "12", "-1": a key that is an id, not a label.
bool IsWholeNumber(const std::string& text);

}  // namespace zhost
