// winlayer: our own Windows-shaped layer, headless, for code written as
// Windows code. It implements:
//
//   - windows, window classes, parent and children, ids, text, state and
//     data slots (window.cpp); geometry and paint marks
//     (window_geometry.cpp);
//   - one message queue per thread: SendMessage (synchronous, across threads
//     too), PostMessage, PeekMessage/GetMessage/DispatchMessage, quit
//     messages, lazy WM_PAINT, PumpUntilIdle (message_queue.cpp);
//   - the built-in controls, each in its own file with its state, procedure
//     and drawing: Button (button.cpp), Static (static_control.cpp), Edit
//     (edit.cpp), ListBox (list_box.cpp) and the tree view (tree_view*.cpp),
//     listed in builtin_classes.cpp;
//   - image lists (image_list.cpp);
//   - device contexts, bitmaps, brushes and pens and the display with its
//     depth and palette (device_contexts.cpp, bitmaps.cpp, gdi_objects.cpp,
//     dib_drawing.cpp, display.cpp);
//   - mouse presses announced with WM_MOUSEACTIVATE (mouse_input.cpp);
//   - dialogs from templates, modeless and modal (dialog.cpp);
//   - resource modules: strings, dialogs, cursors, bitmaps, version
//     (resources.cpp; image files in image_codec.cpp);
//   - headless message boxes answered from a queue (message_box.cpp);
//   - threads, events and waits that serve messages (threads.cpp);
//   - initialisation files (ini_document.cpp, ini_file.cpp), file search and
//     file status (files.cpp), C-runtime-style file I/O (win_file.cpp) and
//     the Windows-to-Linux path map (paths.cpp);
//   - drawing any window to a PNG file (canvas.cpp, render.cpp);
//   - an automation API for tests and scripts (automation.cpp,
//     tree_automation.cpp);
//   - the system's string helpers and the common-controls start-up
//     (win_strings.cpp).
//
// This file holds the shared state that the parts above work on.
#include "winlayer/detail/state.h"
#include "winlayer/errors.h"

#include <cctype>

namespace winlayer {

State& GlobalState() {
    // Never destroyed: plug-ins and thread-exit handlers may still reach the
    // layer while the process shuts down.
    static State* state = new State;
    return *state;
}

std::shared_ptr<Window> FindWindowLocked(State& s, HWND hwnd) {
    auto it = s.windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == s.windows.end() ? nullptr : it->second;
}

std::shared_ptr<Window> LookUpWindow(HWND hwnd) {
    State& s = GlobalState();
    std::shared_ptr<Window> w;
    {
        std::lock_guard lock(s.mutex);
        w = FindWindowLocked(s, hwnd);
    }
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

void MarkForPaintLocked(Window& w) {
    w.needsPaint = true;
    GlobalState().changed.notify_all();
}

std::string LowerCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace winlayer

namespace {
thread_local DWORD lastError = 0;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }
