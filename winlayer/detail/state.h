// The layer's one place of shared state: windows, classes and the message
// queues of all threads, guarded by one mutex with one condition variable.
//
// Locking rule: the mutex is never held while a window procedure, dialog
// procedure or other callback runs, so procedures may call back into the
// layer freely. Everything a procedure sees of a window is copied out under
// the lock.
#pragma once

#include "winlayer/detail/control_state.h"
#include "winlayer/render.h"
#include "winlayer/win_types.h"
#include "winlayer/window.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace winlayer {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    UINT style = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HCURSOR cursor = nullptr;
    RenderProc render = nullptr;
    RenderProc standardRender = nullptr;  // a built-in class's own look
    WORD atom = 0;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD thread = 0;
    HWND parent = nullptr;  // parent of a child, owner of a popup
    std::vector<HWND> children;
    int id = 0;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // in the parent's client coordinates (screen for top level)
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extra;
    bool needsPaint = false;
    bool destroying = false;

    // Dialogs.
    bool isDialog = false;
    DLGPROC dlgProc = nullptr;
    LONG_PTR dlgUser = 0;
    LONG_PTR msgResult = 0;
    bool dialogEnded = false;
    INT_PTR dialogResult = 0;
    int baseUnitX = 0;  // pixels per 4 horizontal dialog units
    int baseUnitY = 0;  // pixels per 8 vertical dialog units
    int fontSize = 0;   // points, 0 for the default

    // What only the window's control keeps (button state, list rows, tree
    // items), of a kind the control's file defines.
    std::unique_ptr<ControlState> control;
};

struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

// Kept in State::queues from CreateThread or the thread's first use of the
// layer until the thread ends; a thread without an entry takes no messages.
struct ThreadQueue {
    DWORD id = 0;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    bool quitPending = false;
    int quitCode = 0;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;  // any queue, message or object changed

    std::map<uintptr_t, std::shared_ptr<Window>> windows;  // by handle value: creation order
    uintptr_t nextWindow = 0x10010;
    std::map<std::string, std::shared_ptr<WindowClass>> classes;  // by lower-case name
    WORD nextAtom = 0xC000;
    std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;
    HWND focus = nullptr;
};

State& GlobalState();

// Under the lock: the window of a handle, or null.
std::shared_ptr<Window> FindWindowLocked(State& s, HWND hwnd);
// Takes the lock: a copy of the window's shared record, or null (the last
// error is set to ERROR_INVALID_WINDOW_HANDLE).
std::shared_ptr<Window> LookUpWindow(HWND hwnd);
// The queue of the calling thread, made on first use.
std::shared_ptr<ThreadQueue> CurrentQueueLocked(State& s);

std::string LowerCase(const std::string& text);

// Under the lock: serves every message sent to the thread of q, releasing
// the lock around each call; answers whether it served any.
bool ServeSentLocked(State& s, std::unique_lock<std::mutex>& lock, ThreadQueue& q);
// Under the lock: a posted message, a quit request or a paint waits for q.
bool InputWaitingLocked(State& s, const ThreadQueue& q);
// Under the lock: the window and every ancestor up to its top-level window
// have WS_VISIBLE.
bool IsVisibleLocked(State& s, const Window& w);
// Under the lock: marks the window for repainting and wakes the threads that
// wait for something to change.
void MarkForPaintLocked(Window& w);

// Calls the window's procedure on the calling thread (which must own it).
LRESULT CallWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Under the lock: the class of a name, found without regard to case, or
// null.
std::shared_ptr<WindowClass> FindClassLocked(State& s, const char* name);

// Sends WM_COMMAND with a notification code from a control to its parent.
void NotifyParent(HWND control, WORD code);

}  // namespace winlayer
