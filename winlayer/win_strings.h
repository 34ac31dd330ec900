// The system's string helpers that Windows code uses for names and paths.
// Letter case is compared for the ASCII letters; other bytes compare by
// value, which is what the single-byte code pages do for the names the
// libraries handle.
#pragma once

#include "winlayer/win_types.h"

int lstrcmpA(LPCSTR a, LPCSTR b);
int lstrcmpiA(LPCSTR a, LPCSTR b);  // without regard to case
int lstrlenA(LPCSTR s);             // 0 for null
// Copies at most size - 1 characters and a terminator; answers the buffer.
LPSTR lstrcpynA(LPSTR out, LPCSTR in, int size);
inline int lstrcmpi(LPCSTR a, LPCSTR b) { return lstrcmpiA(a, b); }
