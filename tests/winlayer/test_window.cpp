/*
 * Keeps one log for the whole process of the messages that windows of a test class receive, each
 * with the thread it arrived on. The window procedure logs a message before handling it, so
 * messages sent during the handling come later in the log. A lock guards the log, and readers get
 * a copy, so windows on other threads may go on receiving.
 */
#include "test_window.h"

namespace wltest {

Recorder& Recorder::Get() {
    static Recorder r;
    return r;
}

void Recorder::Clear() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

std::vector<Received> Recorder::All() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<UINT> Recorder::Numbers(HWND hwnd) {
    std::vector<UINT> out;
    for (const Received& r : All())
        if (r.hwnd == hwnd && r.msg != WM_NCCREATE && r.msg != WM_CREATE && r.msg != WM_SHOWWINDOW)
            out.push_back(r.msg);
    return out;
}

void Recorder::Add(const Received& r) {
    std::lock_guard lock(mutex_);
    received_.push_back(r);
}

namespace {
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Recorder::Get().Add(Received{hwnd, msg, wParam, lParam, GetCurrentThreadId()});
    if (msg >= WM_USER && msg < WM_USER + 100) return static_cast<LRESULT>(wParam * 2);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
}  // namespace

const char* RecordingClass() {
    // The class is registered once, by the first call.
    static bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "RecordingWindow";
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return "RecordingWindow";
}

HWND MakeRecordingWindow(DWORD style, HWND parent, int id) {
    // A window with a parent becomes a child, and for a child the menu argument carries its
    // control number.
    return CreateWindowExA(0, RecordingClass(), "recording", style | (parent ? WS_CHILD : 0), 0, 0, 100, 50, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

}  // namespace wltest
