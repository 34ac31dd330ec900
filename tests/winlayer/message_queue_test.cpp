// The message machinery: ordering, lazy paints, quits, destroyed windows
// and sends across threads.
#include "test_window.h"
#include "winlayer/automation.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace wltest;

namespace {

class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override {
        window = MakeRecordingWindow();
        ASSERT_NE(window, nullptr);
        PumpUntilIdle();  // the first paint of a new window
        Recorder::Get().Clear();
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        PumpUntilIdle();
    }
    HWND window = nullptr;
};

TEST_F(MessageQueue, PostedMessagesComeInOrderAndThePaintLast) {
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER + 1, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER + 2, 0, 0);
    EXPECT_EQ(PumpUntilIdle(), 3);
    EXPECT_EQ(Recorder::Get().Numbers(window), (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT}));
}

TEST_F(MessageQueue, PaintWaitsUntilNothingElseIsQueued) {
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER + 5, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 5u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_PAINT);
    DispatchMessageA(&m);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MessageQueue, HiddenWindowIsPaintedOnlyOnceShown) {
    ShowWindow(window, SW_HIDE);
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_EQ(PumpUntilIdle(), 0);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(PumpUntilIdle(), 1);
    EXPECT_EQ(Recorder::Get().Numbers(window), (std::vector<UINT>{WM_PAINT}));
}

TEST_F(MessageQueue, UpdateWindowPaintsAtOnce) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(Recorder::Get().Numbers(window), (std::vector<UINT>{WM_PAINT}));
    EXPECT_EQ(PumpUntilIdle(), 0);
}

TEST_F(MessageQueue, SendOnTheOwnerThreadCallsTheProcedureDirectly) {
    EXPECT_EQ(SendMessageA(window, WM_USER, 21, 0), 42);
    EXPECT_EQ(Recorder::Get().Numbers(window), (std::vector<UINT>{WM_USER}));
}

TEST_F(MessageQueue, QuitComesAfterPostedMessagesAndStaysQueuedForPumping) {
    PostMessageA(window, WM_USER + 1, 0, 0);
    PostQuitMessage(3);
    EXPECT_EQ(PumpUntilIdle(), 1);
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MessageQueue, ThreadMessagesArriveWithoutWindow) {
    PostMessageA(nullptr, WM_USER + 9, 1, 2);
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.hwnd, nullptr);
    EXPECT_EQ(m.message, WM_USER + 9u);
    EXPECT_EQ(DispatchMessageA(&m), 0);
}

TEST_F(MessageQueue, DestroyedWindowAnswersErrorsNotCrashes) {
    HWND child = MakeRecordingWindow(WS_VISIBLE, window, 77);
    ASSERT_EQ(GetDlgItem(window, 77), child);
    ASSERT_TRUE(DestroyWindow(window));
    // The parent is told first, then the child.
    std::vector<HWND> who;
    for (const Received& r : Recorder::Get().All())
        if (r.msg == WM_DESTROY) who.push_back(r.hwnd);
    EXPECT_EQ(who, (std::vector<HWND>{window, child}));
    for (HWND gone : {window, child}) {
        EXPECT_FALSE(IsWindow(gone));
        EXPECT_EQ(SendMessageA(gone, WM_USER, 1, 0), 0);
        EXPECT_FALSE(PostMessageA(gone, WM_USER, 1, 0));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
        EXPECT_FALSE(SetWindowTextA(gone, "x"));
        char text[8] = "old";
        EXPECT_EQ(GetWindowTextA(gone, text, sizeof text), 0);
        EXPECT_STREQ(text, "");
        EXPECT_FALSE(EnableWindow(gone, TRUE));
        EXPECT_EQ(GetDlgItem(gone, 77), nullptr);
        EXPECT_FALSE(DestroyWindow(gone));
    }
    EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(0x1234), WM_USER, 1, 0), 0);
}

struct SendJob {
    HWND target;
    int count;
    std::atomic<int> answered{0};
    std::atomic<LRESULT> sum{0};
};

DWORD WINAPI SendFromWorker(LPVOID p) {
    auto* job = static_cast<SendJob*>(p);
    for (int i = 1; i <= job->count; ++i) {
        job->sum += SendMessageA(job->target, WM_USER + 3, static_cast<WPARAM>(i), 0);
        ++job->answered;
    }
    return 5;
}

TEST_F(MessageQueue, SendFromAnotherThreadIsServedWhileTheOwnerPumps) {
    SendJob job{window, 50};
    HANDLE thread = CreateThread(nullptr, 0, SendFromWorker, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The owner's own wait-and-pump loop: as the worker's stop is awaited.
    while (job.answered < job.count) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    }
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 5u);
    CloseHandle(thread);
    EXPECT_EQ(job.sum, 50 * 51);  // each answer is twice its wParam
    DWORD me = GetCurrentThreadId();
    int served = 0;
    for (const Received& r : Recorder::Get().All())
        if (r.msg == WM_USER + 3) {
            EXPECT_EQ(r.thread, me);  // the procedure ran on the owner thread
            ++served;
        }
    EXPECT_EQ(served, 50);
}

TEST_F(MessageQueue, WaitForThreadKeepsServingItsSends) {
    SendJob job{window, 20};
    HANDLE thread = CreateThread(nullptr, 0, SendFromWorker, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    DWORD r;
    while ((r = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT)) == WAIT_OBJECT_0 + 1)
        PumpUntilIdle();
    EXPECT_EQ(r, WAIT_OBJECT_0);
    EXPECT_EQ(job.answered, 20);
    CloseHandle(thread);
}

DWORD WINAPI EndWithExitThread(LPVOID) { ExitThread(9); }

TEST(Threads, ExitThreadEndsWithItsCodeAndSignalsTheHandle) {
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, EndWithExitThread, nullptr, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 9u);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_FALSE(CloseHandle(thread));
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
}

TEST(Threads, EventsSignalAndResetAndAnUnsetOneTimesOut) {
    HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE automatic = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    SetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
    HANDLE both[] = {manual, automatic};
    EXPECT_EQ(MsgWaitForMultipleObjects(2, both, TRUE, 0, 0), WAIT_TIMEOUT);
    SetEvent(automatic);
    EXPECT_EQ(MsgWaitForMultipleObjects(2, both, TRUE, 0, 0), WAIT_OBJECT_0);
    ResetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CloseHandle(manual);
    CloseHandle(automatic);
}

// Two threads that send to each other's windows while each waits for the
// other's answer.
struct PingPong {
    HWND mainWindow;
    std::atomic<HWND> workerWindow{nullptr};
    std::atomic<bool> done{false};
    LRESULT answer = 0;
};
PingPong* pingPong = nullptr;

LRESULT CALLBACK PingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // On the main thread: ask the worker's window, which is busy sending to us.
    if (msg == WM_USER + 50) return SendMessageA(pingPong->workerWindow, WM_USER + 1, wParam + 1, 0) + 1;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

DWORD WINAPI PongWorker(LPVOID) {
    HWND own = MakeRecordingWindow(0);
    pingPong->workerWindow = own;
    pingPong->answer = SendMessageA(pingPong->mainWindow, WM_USER + 50, 10, 0);
    DestroyWindow(own);
    pingPong->done = true;
    return 0;
}

TEST(Threads, NestedSendsBetweenTwoThreadsDoNotDeadlock) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PingProc;
    wc.lpszClassName = "PingWindow";
    RegisterClassA(&wc);
    PingPong state;
    pingPong = &state;
    state.mainWindow = CreateWindowExA(0, "PingWindow", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, PongWorker, nullptr, 0, nullptr);
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpUntilIdle();
    EXPECT_TRUE(state.done);
    EXPECT_EQ(state.answer, (10 + 1) * 2 + 1);
    CloseHandle(thread);
    DestroyWindow(state.mainWindow);
    pingPong = nullptr;
}

DWORD WINAPI QuickWorker(LPVOID p) {
    *static_cast<HWND*>(p) = MakeRecordingWindow(0);
    return 0;
}

TEST(Threads, SendToWindowOfEndedThreadAnswersZero) {
    HWND orphan = nullptr;
    HANDLE thread = CreateThread(nullptr, 0, QuickWorker, &orphan, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(SendMessageA(orphan, WM_USER, 4, 0), 0);
    EXPECT_FALSE(PostMessageA(orphan, WM_USER, 4, 0));
}

}  // namespace
