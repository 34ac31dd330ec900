// A window class for tests that records the messages its windows receive.
#pragma once

#include "winlayer/win.h"

#include <mutex>
#include <vector>

namespace wltest {

struct Received {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    DWORD thread;
};

// Messages received by windows of the "RecordingWindow" class; WM_USER
// messages answer wParam * 2.
class Recorder {
public:
    static Recorder& Get();
    void Clear();
    std::vector<Received> All();
    // Message numbers only, without the creation and show messages.
    std::vector<UINT> Numbers(HWND hwnd);
    void Add(const Received& r);

private:
    std::mutex mutex_;
    std::vector<Received> received_;
};

const char* RecordingClass();  // registers the class on first use
HWND MakeRecordingWindow(DWORD style = WS_VISIBLE, HWND parent = nullptr, int id = 0);

}  // namespace wltest
