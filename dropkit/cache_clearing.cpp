// Clearing the cache folder in use (cache_clearing.h). The folder may be
// one that "NEWCACHE" names, shared with the user's own files, so only
// names of the cache's own form go.
#include "dropkit/cache_clearing.h"

#include "winlayer/win.h"

#include <cctype>
#include <cstring>

namespace {

// Advances past one or more characters that pass the test.
bool Skip(const char*& p, int (*test)(int)) {
    const char* start = p;
    while (*p && test(static_cast<unsigned char>(*p))) ++p;
    return p > start;
}

bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

}  // namespace

bool IsCacheFileName(const char* name) {
    if (!name) return false;
    const char* p = name;
    // A 32-bit hash in hex: one to eight digits.
    if (!Skip(p, std::isxdigit) || p - name > 8) return false;
    // The second and later names of a hash: "-<slot>".
    if (*p == '-' && (++p, !Skip(p, std::isdigit))) return false;
    // A file being written: ".saving<n>" or ".saving<process>-<count>".
    if (std::strncmp(p, ".saving", 7) == 0) {
        p += 7;
        if (!Skip(p, std::isdigit)) return false;
        if (*p == '-' && (++p, !Skip(p, std::isdigit))) return false;
    }
    return EqualNoCase(p, ".bmp");
}

int ClearCacheFolder(const std::string& folder) {
    if (folder.empty()) return 0;
    std::string base = folder;
    if (base.back() != '\\') base += '\\';
    int deleted = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((base + "*.bmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!IsCacheFileName(found.cFileName)) continue;
        if (DeleteFileA((base + found.cFileName).c_str())) ++deleted;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return deleted;
}
