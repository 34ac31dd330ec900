// CStr's formatting; the rest of the string is inline.
#include "host/strclass.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void CStr::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        text.clear();
        return;
    }
    std::vector<char> buf(size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, again);
    va_end(again);
    text.assign(buf.data(), size_t(n));
}
