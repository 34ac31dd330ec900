// Delivering mouse presses as the system does: before a button-down message
// reaches a window, the window is sent WM_MOUSEACTIVATE (wParam: its
// top-level window; lParam: HTCLIENT and the button message). The default
// procedure passes the question to the parent of a child window, so the
// window pressed and each of its ancestors hear of the press, innermost
// first, until one answers. An answer of MA_ACTIVATEANDEAT or
// MA_NOACTIVATEANDEAT swallows the press.
//
// The wheel goes, like a press, to the window under the mouse (not to the
// focus): WM_MOUSEWHEEL, which the default procedure passes up to the
// parent of a child window until one uses it.
#pragma once

#include "winlayer/win_types.h"

// Sends WM_MOUSEACTIVATE and then, unless it was swallowed, the button
// message (WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK) with the keys
// and the client position. Answers whether the press was delivered.
bool PressMouseButton(HWND window, UINT buttonMessage, WPARAM keys, LPARAM position);
// Sends WM_MOUSEWHEEL for a turn of whole notches (positive away from the
// user) at a client position of the window, packed as the system packs it:
// the position given on the screen. A turn too large for the message's
// signed word is cut to the largest that fits. Answers whether the window
// exists.
bool TurnMouseWheel(HWND window, int notches, WPARAM keys, POINT client);
