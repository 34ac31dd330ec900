// Delivering mouse presses as the system does: before a button-down message
// reaches a window, the window is sent WM_MOUSEACTIVATE (wParam: its
// top-level window; lParam: HTCLIENT and the button message). The default
// procedure passes the question to the parent of a child window, so the
// window pressed and each of its ancestors hear of the press, innermost
// first, until one answers. An answer of MA_ACTIVATEANDEAT or
// MA_NOACTIVATEANDEAT swallows the press.
#pragma once

#include "winlayer/win_types.h"

// Sends WM_MOUSEACTIVATE and then, unless it was swallowed, the button
// message (WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK) with the keys
// and the client position. Answers whether the press was delivered.
bool PressMouseButton(HWND window, UINT buttonMessage, WPARAM keys, LPARAM position);
