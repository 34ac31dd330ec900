// Messages: one queue per thread, synchronous sends, posts, paints, quits.
//
// SendMessage to a window of the calling thread calls its procedure at once.
// Sent from another thread, the message is queued to the window's thread and
// the sender blocks until that thread serves it, which it does inside
// GetMessage, PeekMessage, MsgWaitForMultipleObjects (threads.h), a modal
// dialog loop or the automation's PumpUntilIdle (automation.h). While it blocks, the sender itself serves
// messages sent to it, so two threads sending to each other do not deadlock.
//
// Retrieval order: sent messages (served, never returned), posted messages,
// a quit request, then WM_PAINT for a window marked by InvalidateRect.
#pragma once

#include "winlayer/messages.h"
#include "winlayer/win_types.h"

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(hwnd, msg, wParam, lParam);
}
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendDlgItemMessageA(dialog, id, msg, wParam, lParam);
}
// A null window posts a thread message to the calling thread.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostMessageA(hwnd, msg, wParam, lParam);
}
BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Filters: a null window takes messages of every window of the thread and
// thread messages; min and max 0 take every message number.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Answers FALSE for WM_QUIT, -1 for a bad window filter, else TRUE.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL WaitMessage();
BOOL IsDialogMessageA(HWND dialog, MSG* msg);
inline BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    return PeekMessageA(msg, hwnd, filterMin, filterMax, removeFlags);
}
inline BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    return GetMessageA(msg, hwnd, filterMin, filterMax);
}
inline LRESULT DispatchMessage(const MSG* msg) { return DispatchMessageA(msg); }
inline BOOL IsDialogMessage(HWND dialog, MSG* msg) { return IsDialogMessageA(dialog, msg); }
