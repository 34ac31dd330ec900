// Threads, events and waits; the identity and end of each thread.
#include "winlayer/threads.h"
#include "winlayer/detail/state.h"
#include "winlayer/errors.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace winlayer;

namespace {

// What a handle stands for. Its fields are read and written under the state mutex once the object
// is in the table; waiters sleep on the state's changed condition, so a change to signalled must
// be followed by a notify.
struct KernelObject {
    enum class Kind { Thread, Event } kind;
    bool signalled = false;
    // Threads keep this default, so an ended thread stays signalled for later waits.
    bool manualReset = true;
    DWORD exitCode = STILL_ACTIVE;
};

std::map<uintptr_t, std::shared_ptr<KernelObject>>& Objects() {
    // Never deleted, because threads may still use it while the process shuts down.
    static auto* objects = new std::map<uintptr_t, std::shared_ptr<KernelObject>>;
    return *objects;
}
uintptr_t nextObject = 0x20000;  // guarded by the state mutex
// Starts at 1 because id 0 marks a thread that has no identity yet.
std::atomic<DWORD> nextThreadId{1};
// Threads made by CreateThread that have not ended.
std::atomic<int> runningThreads{0};

std::shared_ptr<KernelObject> FindObjectLocked(HANDLE h) {
    auto it = Objects().find(reinterpret_cast<uintptr_t>(h));
    return it == Objects().end() ? nullptr : it->second;
}

HANDLE AddObjectLocked(std::shared_ptr<KernelObject> object) {
    uintptr_t h = nextObject;
    // Handles only go up and are not reused here, so a closed handle does not come to mean a newer
    // object.
    nextObject += 4;
    Objects()[h] = std::move(object);
    return reinterpret_cast<HANDLE>(h);
}

// Per thread: the id handed out on first use, and for threads made by
// CreateThread the object that is signalled when the thread ends. The
// destructor runs when the thread ends, by return or by ExitThread.
struct ThreadIdentity {
    DWORD id = 0;
    std::shared_ptr<KernelObject> object;
    DWORD exitCode = 0;

    ~ThreadIdentity() {
        // A thread that never asked for its id has no queue under it and nothing to signal.
        if (id == 0) return;
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        auto it = s.queues.find(id);
        if (it != s.queues.end()) {
            // Senders waiting on this thread get 0 rather than waiting for ever.
            for (auto& m : it->second->sent) m->done = true;
            s.queues.erase(it);
        }
        if (object) {
            // The exit code is stored before the lock is released, so whoever sees the thread
            // signalled also sees its code.
            object->exitCode = exitCode;
            object->signalled = true;
            --runningThreads;
        }
        // Wakes both those waiting for the thread and the senders whose messages were just marked
        // done.
        s.changed.notify_all();
    }
};
thread_local ThreadIdentity identity;

struct StartInfo {
    LPTHREAD_START_ROUTINE start;
    LPVOID param;
    DWORD id;
    std::shared_ptr<KernelObject> object;
};

// Takes ownership of the StartInfo and adopts the id chosen by CreateThread before calling the
// start routine, so the thread finds the queue already made for it.
void* ThreadMain(void* arg) {
    std::unique_ptr<StartInfo> info(static_cast<StartInfo*>(arg));
    identity.id = info->id;
    identity.object = info->object;
    LPTHREAD_START_ROUTINE start = info->start;
    LPVOID param = info->param;
    // Freed before the start routine runs, which may leave through ExitThread instead of
    // returning.
    info.reset();
    identity.exitCode = start(param);
    return nullptr;
}

bool IsSignalledLocked(KernelObject& o) { return o.signalled; }

// A successful wait uses up an auto-reset event; threads and manual-reset events stay signalled.
void ConsumeLocked(KernelObject& o) {
    if (o.kind == KernelObject::Kind::Event && !o.manualReset) o.signalled = false;
}

}  // namespace

int RunningThreadCount() { return runningThreads; }

DWORD GetCurrentThreadId() {
    // Threads not made by CreateThread, such as the main one, get their number here at the first
    // question.
    if (identity.id == 0) identity.id = nextThreadId++;
    return identity.id;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

// All bits set; this value is no entry in the object table and is only compared.
HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(~uintptr_t(0)); }

BOOL GetProcessAffinityMask(HANDLE process, DWORD_PTR* processMask, DWORD_PTR* systemMask) {
    if (process != GetCurrentProcess() || !processMask || !systemMask) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return FALSE;
    DWORD_PTR mask = 0;
    for (int cpu = 0; cpu < 64 && cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) mask |= DWORD_PTR(1) << cpu;
    // With 4 processors the system mask is (1 << 4) - 1 = 15. From 64 on all bits are set
    // directly, since shifting a 64-bit value by 64 is undefined; a failed query counts as one
    // processor.
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    *processMask = mask;
    *systemMask = online >= 64 ? ~DWORD_PTR(0) : (DWORD_PTR(1) << std::max(online, 1L)) - 1;
    return TRUE;
}

HANDLE CreateThread(void*, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags, LPDWORD threadId) {
    if (!start || (flags & CREATE_SUSPENDED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object = std::make_shared<KernelObject>();
    object->kind = KernelObject::Kind::Thread;
    auto* info = new StartInfo{start, param, nextThreadId++, object};
    // Copied out now, because the new thread frees info as soon as it runs.
    DWORD id = info->id;
    HANDLE h;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        h = AddObjectLocked(object);
        // The queue exists before the thread runs, so that messages posted
        // to it right away are kept.
        auto q = std::make_shared<ThreadQueue>();
        q->id = id;
        s.queues[id] = q;
    }
    pthread_t thread;
    // Counted before the start, because the thread may end, and count itself down, before
    // pthread_create returns.
    ++runningThreads;
    if (pthread_create(&thread, nullptr, ThreadMain, info) != 0) {
        --runningThreads;
        // No thread took over info, so it is freed here, and the handle and queue made above are
        // taken back.
        delete info;
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        Objects().erase(reinterpret_cast<uintptr_t>(h));
        s.queues.erase(id);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Nobody joins the thread; waiting for its end goes through the KernelObject instead.
    pthread_detach(thread);
    if (threadId) *threadId = id;
    return h;
}

void ExitThread(DWORD exitCode) {
    // Must be set before pthread_exit, which runs the destructor of identity that hands the code
    // to the object.
    identity.exitCode = exitCode;
    pthread_exit(nullptr);
}

// Gives STILL_ACTIVE (259) until the thread ends. A thread that itself ends with 259 looks the
// same, so a wait is the sure test for the end.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto o = FindObjectLocked(thread);
    if (!o || o->kind != KernelObject::Kind::Thread || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = o->exitCode;
    return TRUE;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Security and name are ignored: each call makes a new, unnamed event.
HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, LPCSTR) {
    auto object = std::make_shared<KernelObject>();
    object->kind = KernelObject::Kind::Event;
    object->manualReset = manualReset != FALSE;
    object->signalled = initialState != FALSE;
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    return AddObjectLocked(object);
}

namespace {
BOOL SetEventState(HANDLE event, bool signalled) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto o = FindObjectLocked(event);
    if (!o || o->kind != KernelObject::Kind::Event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    o->signalled = signalled;
    // The condition is shared by all waiters, so all are woken and each checks its own object
    // again.
    s.changed.notify_all();
    return TRUE;
}
}  // namespace

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }
BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    // The shared pointer keeps the object alive if another thread closes the handle during the
    // wait.
    auto o = FindObjectLocked(handle);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    auto ready = [&] { return IsSignalledLocked(*o); };
    if (milliseconds == INFINITE) {
        s.changed.wait(lock, ready);
    } else if (!s.changed.wait_for(lock, std::chrono::milliseconds(milliseconds), ready)) {
        return WAIT_TIMEOUT;
    }
    // Still under the lock that saw the signal, so one SetEvent on an auto-reset event lets just
    // one waiter through.
    ConsumeLocked(*o);
    return WAIT_OBJECT_0;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask) {
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    std::vector<std::shared_ptr<KernelObject>> objects;
    for (DWORD i = 0; i < count; ++i) {
        auto o = FindObjectLocked(handles[i]);
        if (!o) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        objects.push_back(o);
    }
    auto q = CurrentQueueLocked(s);
    // Fixed once, so serving messages does not lengthen the wait; unused for INFINITE.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // After serving a sent message the loop starts over, so further ones are served before the
        // handles are looked at.
        if (ServeSentLocked(s, lock, *q)) continue;
        // With no handles there is nothing to be complete, so that case takes the other branch and
        // waits for messages or the timeout alone.
        if (waitAll && count > 0) {
            bool all = true;
            for (auto& o : objects) all = all && IsSignalledLocked(*o);
            if (all) {
                // Consumed only once all are signalled; a partly met wait leaves its auto-reset
                // events set for others.
                for (auto& o : objects) ConsumeLocked(*o);
                return WAIT_OBJECT_0;
            }
        } else {
            // When several are signalled the lowest index wins, and only that one is consumed.
            for (DWORD i = 0; i < count; ++i) {
                if (IsSignalledLocked(*objects[i])) {
                    ConsumeLocked(*objects[i]);
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        // Tested after the handles, so a signalled handle comes before waiting input. With one
        // handle the answer is 1. It also ends a waitAll wait whose handles are not all signalled.
        if ((wakeMask & (QS_POSTMESSAGE | QS_PAINT)) && InputWaitingLocked(s, *q)) return WAIT_OBJECT_0 + count;
        if (milliseconds == INFINITE) {
            // No predicate is needed: any wake, even a spurious one, goes back to the top, where
            // everything is tested again.
            s.changed.wait(lock);
        } else if (s.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            // A message sent just as the time ran out is still served before the timeout is
            // reported.
            if (!q->sent.empty()) continue;
            return WAIT_TIMEOUT;
        }
    }
}

BOOL CloseHandle(HANDLE handle) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    // Removes only the table entry. A running thread goes on, and its identity and any wait in
    // progress keep the object alive.
    if (!Objects().erase(reinterpret_cast<uintptr_t>(handle))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
