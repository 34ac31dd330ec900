// String helpers and the common-controls start-up.
#include "winlayer/win_strings.h"
#include "winlayer/common_controls.h"

#include <strings.h>
#include <atomic>
#include <cstring>

// Compares, measures and copies strings with null read as an empty one, and counts the start-ups
// of the common controls.
int lstrcmpA(LPCSTR a, LPCSTR b) { return std::strcmp(a ? a : "", b ? b : ""); }
int lstrcmpiA(LPCSTR a, LPCSTR b) { return strcasecmp(a ? a : "", b ? b : ""); }
int lstrlenA(LPCSTR s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

// With size 4, "abcdef" becomes "abc" and its terminator; a null source leaves an empty string.
LPSTR lstrcpynA(LPSTR out, LPCSTR in, int size) {
    if (!out || size <= 0) return out;
    int n = 0;
    for (; in && in[n] && n < size - 1; ++n) out[n] = in[n];
    out[n] = 0;
    return out;
}

namespace {
std::atomic<int> started{0};
}

void InitCommonControls() { ++started; }
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    // A structure of another size is refused and not counted.
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    ++started;
    return TRUE;
}
int CommonControlsStarted() { return started; }
