// The host's assertion routine and its replaceable handler.
#include "host/assert1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Going on past a failed check (an index out of range) is unsafe, so the
// default reports it and stops the process.
void DefaultHandler(int line, const char* file) {
    std::fprintf(stderr, "assertion failed: %s line %d\n", file ? file : "?", line);
    std::fflush(stderr);
    std::abort();
}

AssertHandler current = DefaultHandler;

}  // namespace

void assert1(int line, const char* file) { current(line, file); }

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler previous = current;
    current = handler ? handler : DefaultHandler;
    return previous;
}
