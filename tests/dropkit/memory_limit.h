// For tests that run a child process under a memory limit: the child's
// address space held to what it holds now and a margin more, so an
// allocation as large as a damaged length claims fails at once.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

// False when the current size cannot be read or the limit cannot be set.
inline bool LimitMemoryToCurrentAnd(rlim_t margin) {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    if (pages == 0) return false;
    const rlim_t held = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{held + margin, held + margin};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}
