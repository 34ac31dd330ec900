// The host's custom controls, as the user drives them. The window classes
// "SpinnerControl", "CustEdit" and "CustButton" are registered with the
// Windows-shaped layer by InitCustomControls (also at host start-up, so
// that any dialog template may use them).
//
// A spinner sends its parent window:
//   SPINNER_PRESSED at the start of a drag,
//   SPINNER_CHANGED for each value of a drag (HIWORD(wParam) 1) and for a
//     typed value or SetValue with notify (HIWORD 0),
//   SPINNER_RELEASED at the end of a drag (HIWORD 1 accepted, 0 cancelled;
//     a cancelled drag first puts the value back with a SPINNER_CHANGED
//     of HIWORD 1, so the owner's preview follows).
// LOWORD(wParam) is the control id and lParam the control's ISpinnerControl.
// Values are kept within the limits while the user drags or types; the
// program may set any value.
//
// Threads: the user-interface thread only.
#pragma once

#include <string>

#include "host/custcont.h"

namespace zhost {

void RegisterCustomControlClasses();

// Spinners of these edit types hold whole numbers.
bool IsIntSpinnerType(EditSpinnerType t);

// Each answers false when the window is no such control or is disabled.
bool SpinnerBeginDrag(HWND spinner);
bool SpinnerDragTo(HWND spinner, float value);
bool SpinnerEndDrag(HWND spinner, bool accept);
bool SpinnerDragging(HWND spinner);
// True for a spinner of a whole-number edit type.
bool SpinnerTakesWholeNumbers(HWND spinner);
// Types text into the spinner's linked edit field and commits it; a text
// that is no number of the spinner's kind is refused (false, no message).
bool SpinnerType(HWND spinner, const std::string& text);
// A click: a check button toggles first; the parent gets WM_COMMAND with
// BN_CLICKED.
bool PressCustButton(HWND button);

// What a script prints of a control: the spinner's value as its edit field
// shows it, the button's checked state and so on.
bool IsSpinner(HWND hwnd);
bool IsCustButton(HWND hwnd);
bool IsCustEdit(HWND hwnd);
std::string SpinnerText(HWND spinner);
// The spinner whose value shows in the edit field (AttachEditBox), or null.
HWND SpinnerOfEdit(HWND edit);
bool CustButtonChecked(HWND button);
DWORD CustButtonHighlight(HWND button);

}  // namespace zhost
