// Threads, events and waits.
//
// A thread handle is signalled when the thread ends. WaitForSingleObject
// serves no messages; MsgWaitForMultipleObjects serves messages sent to the
// calling thread while it waits and also returns when posted messages or
// paints wait, which is the wait a window-owning thread uses for a thread
// that talks to its windows:
//
//   while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT)
//          == WAIT_OBJECT_0 + 1)
//       PumpUntilIdle();
#pragma once

#include "winlayer/win_types.h"

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID);

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD STILL_ACTIVE = 259;
inline constexpr DWORD CREATE_SUSPENDED = 0x00000004;
inline constexpr DWORD QS_POSTMESSAGE = 0x0008;
inline constexpr DWORD QS_PAINT = 0x0020;
inline constexpr DWORD QS_SENDMESSAGE = 0x0040;
inline constexpr DWORD QS_ALLINPUT = 0x04FF;

// The stack size is ignored (the default is used); CREATE_SUSPENDED is not
// supported and makes the call fail.
HANDLE CreateThread(void* security, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags,
                    LPDWORD threadId);
// Ends the calling thread (made by CreateThread) with the exit code.
[[noreturn]] void ExitThread(DWORD exitCode);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DWORD GetCurrentThreadId();
// The system's number of the calling process.
DWORD GetCurrentProcessId();
// A handle that stands for the calling process (never closed).
HANDLE GetCurrentProcess();
// The processors the process may run on, one bit each (the first 64), and
// those of the system; FALSE for another process's handle.
BOOL GetProcessAffinityMask(HANDLE process, DWORD_PTR* processMask, DWORD_PTR* systemMask);
void Sleep(DWORD milliseconds);

HANDLE CreateEventA(void* security, BOOL manualReset, BOOL initialState, LPCSTR name);
inline HANDLE CreateEvent(void* security, BOOL manualReset, BOOL initialState, LPCSTR name) {
    return CreateEventA(security, manualReset, initialState, name);
}
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Answers WAIT_OBJECT_0 + i for a signalled handle i (waitAll: when all are),
// WAIT_OBJECT_0 + count when a posted message or a paint waits for the
// calling thread (with a wake mask that asks for them), WAIT_TIMEOUT, or
// WAIT_FAILED for a bad handle.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);
BOOL CloseHandle(HANDLE handle);

// Layer addition (not in the Windows API): how many threads made by
// CreateThread have not yet ended.
int RunningThreadCount();
