// The message queues: sending, posting, retrieving and dispatching.
#include "winlayer/message_queue.h"
#include "winlayer/automation.h"
#include "winlayer/detail/state.h"
#include "winlayer/errors.h"
#include "winlayer/threads.h"

using namespace winlayer;

namespace {

// Carries messages between threads through one queue per thread, held in a global state under one
// mutex and one condition variable. A send within the thread calls the window procedure directly;
// a send to another thread queues a shared record and waits until it is marked done. Posts, quit
// requests and paints wait until the thread retrieves them. Functions ending in Locked need the
// mutex held, and those given the lock itself may release it while a procedure runs, so state read
// earlier must be read again.
bool InRange(UINT msg, UINT filterMin, UINT filterMax) {
    if (filterMin == 0 && filterMax == 0) return true;
    return msg >= filterMin && msg <= filterMax;
}

// Under the lock: takes the next message for the thread of q, serving sent
// messages first.
bool RetrieveLocked(State& s, std::unique_lock<std::mutex>& lock, ThreadQueue& q, MSG* out, HWND filter, UINT filterMin,
                    UINT filterMax, bool remove) {
    // Must come before the walk over the posted messages: serving releases the lock, and a
    // procedure that posts would invalidate the iterator.
    ServeSentLocked(s, lock, q);
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        // With a window filter, thread messages are passed over too, since their window is null.
        if ((filter && it->hwnd != filter) || !InRange(it->message, filterMin, filterMax)) continue;
        *out = *it;
        if (remove) q.posted.erase(it);
        return true;
    }
    // The quit request obeys the number filter but not the window filter.
    if (q.quitPending && InRange(WM_QUIT, filterMin, filterMax)) {
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, 0, {0, 0}};
        if (remove) q.quitPending = false;
        return true;
    }
    // Paint messages are made up from the window's flag and are not stored. Even with remove set
    // the flag stays, until DispatchMessageA clears it, so a paint that is retrieved but not
    // dispatched comes back.
    if (!InRange(WM_PAINT, filterMin, filterMax)) return false;
    for (auto& [h, w] : s.windows) {
        if (w->thread != q.id || !w->needsPaint || (filter && w->handle != filter)) continue;
        if (!IsVisibleLocked(s, *w)) continue;
        *out = MSG{w->handle, WM_PAINT, 0, 0, 0, {0, 0}};
        return true;
    }
    return false;
}

}  // namespace

namespace winlayer {

// Creates the queue on the thread's first use. Until then other threads cannot send or post to it.
std::shared_ptr<ThreadQueue> CurrentQueueLocked(State& s) {
    DWORD id = GetCurrentThreadId();
    auto& q = s.queues[id];
    if (!q) {
        q = std::make_shared<ThreadQueue>();
        q->id = id;
    }
    return q;
}

bool ServeSentLocked(State& s, std::unique_lock<std::mutex>& lock, ThreadQueue& q) {
    bool served = false;
    while (!q.sent.empty()) {
        auto m = q.sent.front();
        // Taken off the queue before the procedure runs, because a nested retrieval inside it
        // would otherwise serve the same message again.
        q.sent.pop_front();
        // The procedure may call functions that take this mutex, which cannot be locked twice by
        // one thread.
        lock.unlock();
        LRESULT r = CallWindowProcedure(m->hwnd, m->msg, m->wParam, m->lParam);
        lock.lock();
        m->result = r;
        m->done = true;
        // The sender waits on the condition variable shared by all queues, so everyone is woken
        // and checks for itself.
        s.changed.notify_all();
        served = true;
    }
    return served;
}

// Climbs from child to parent up to the first window without WS_CHILD; one hidden window on the
// way hides the whole branch. A visible child whose parent is not found counts as visible.
bool IsVisibleLocked(State& s, const Window& w) {
    const Window* p = &w;
    while (p) {
        if (!(p->style & WS_VISIBLE)) return false;
        if (!(p->style & WS_CHILD)) return true;
        auto parent = FindWindowLocked(s, p->parent);
        p = parent.get();
    }
    return true;
}

// Uses the same paint test as RetrieveLocked, without filters. Sent messages do not count as input
// here; WaitMessage serves them separately.
bool InputWaitingLocked(State& s, const ThreadQueue& q) {
    if (!q.posted.empty() || q.quitPending) return true;
    for (auto& [h, w] : s.windows)
        if (w->thread == q.id && w->needsPaint && IsVisibleLocked(s, *w)) return true;
    return false;
}

}  // namespace winlayer

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    State& s = GlobalState();
    DWORD me = GetCurrentThreadId();
    std::unique_lock lock(s.mutex);
    if (w->thread == me) {
        lock.unlock();
        return CallWindowProcedure(hwnd, msg, wParam, lParam);
    }
    auto target = s.queues.find(w->thread);
    // A thread without a queue has not begun to retrieve messages, so the send answers 0 instead
    // of waiting.
    if (target == s.queues.end()) return 0;
    // Shared by sender and receiver, so the record lives until both have let go of it.
    auto m = std::make_shared<SentMessage>(SentMessage{hwnd, msg, wParam, lParam});
    target->second->sent.push_back(m);
    s.changed.notify_all();
    auto mine = CurrentQueueLocked(s);
    while (!m->done) {
        // After serving, the loop tests done again before waiting: the lock was released
        // meanwhile, and the notification may already have passed.
        if (ServeSentLocked(s, lock, *mine)) continue;
        s.changed.wait(lock);
    }
    return m->result;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SendMessageA(c, msg, wParam, lParam) : 0;
}

namespace {
BOOL PostTo(DWORD thread, const MSG& m) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto it = s.queues.find(thread);
    // A thread may post to itself before it has a queue; for another thread without one the post
    // fails.
    if (it == s.queues.end() && thread == GetCurrentThreadId()) {
        CurrentQueueLocked(s);
        it = s.queues.find(thread);
    }
    if (it == s.queues.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    it->second->posted.push_back(m);
    s.changed.notify_all();
    return TRUE;
}
}  // namespace

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    DWORD thread = GetCurrentThreadId();
    if (hwnd) {
        auto w = LookUpWindow(hwnd);
        if (!w) return FALSE;
        // Held only for this block, since PostTo locks the same mutex.
        std::lock_guard lock(GlobalState().mutex);
        thread = w->thread;
    }
    return PostTo(thread, MSG{hwnd, msg, wParam, lParam, 0, {0, 0}});
}

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostTo(threadId, MSG{nullptr, msg, wParam, lParam, 0, {0, 0}});
}

void PostQuitMessage(int exitCode) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto q = CurrentQueueLocked(s);
    // A flag, not a queued message, so posted messages go first and a second call just replaces
    // the exit code.
    q->quitPending = true;
    q->quitCode = exitCode;
    s.changed.notify_all();
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    auto q = CurrentQueueLocked(s);
    return RetrieveLocked(s, lock, *q, msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    // This -1 counts as true in a plain while loop, so callers should test for a result above 0.
    if (!msg) return -1;
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    if (hwnd && !FindWindowLocked(s, hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    // A wake-up may concern another thread's queue, so the full retrieval is repeated after each
    // one.
    auto q = CurrentQueueLocked(s);
    while (!RetrieveLocked(s, lock, *q, msg, hwnd, filterMin, filterMax, true)) s.changed.wait(lock);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    auto w = LookUpWindow(msg->hwnd);
    if (!w) return 0;
    {
        std::lock_guard lock(GlobalState().mutex);
        // A window's procedure runs only on the thread that owns the window; elsewhere the message
        // is dropped with 0.
        if (w->thread != GetCurrentThreadId()) return 0;
        // Cleared before the call, so that a change made while painting asks
        // for another paint.
        if (msg->message == WM_PAINT) w->needsPaint = false;
    }
    return CallWindowProcedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL WaitMessage() {
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    auto q = CurrentQueueLocked(s);
    while (!InputWaitingLocked(s, *q)) {
        // Serving may have posted a message or marked a window, so the input test is repeated
        // before waiting.
        if (ServeSentLocked(s, lock, *q)) continue;
        s.changed.wait(lock);
    }
    return TRUE;
}

BOOL IsDialogMessageA(HWND, MSG*) { return FALSE; }

int PumpUntilIdle() {
    // A procedure that invalidates itself on every paint would keep the
    // queue busy for ever; the cap ends such a loop.
    constexpr int kMaxDispatches = 1000000;
    int count = 0;
    MSG m;
    while (count < kMaxDispatches && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            // The peek removed the quit request; it is raised again with its exit code so that the
            // program's own message loop still sees it.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessageA(&m);
        ++count;
    }
    // The quit message is not counted. A result equal to the cap means the queue may still be
    // busy.
    return count;
}
