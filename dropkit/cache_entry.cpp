// The source path of a cache file.
#include "dropkit/cache_entry.h"

#include <cstring>
#include <vector>

#include "dropkit/cache_format.h"
#include "winlayer/win.h"

namespace cf = cache_format;

CacheSource CheckCacheSource(const std::string& cacheFile, const char* path) {
    WinFile* f = WinFileOpen(cacheFile.c_str(), "rb");
    if (!f) return CacheSource::UNKNOWN;
    CacheSource result = CacheSource::UNKNOWN;
    unsigned char footer[cf::FOOTER_SIZE];
    long long end = WinFileSeek(f, 0, WIN_SEEK_END) == 0 ? WinFileTell(f) : -1;
    if (end >= cf::FOOTER_SIZE && WinFileSeek(f, end - cf::FOOTER_SIZE, WIN_SEEK_SET) == 0 &&
        WinFileRead(footer, 1, sizeof footer, f) == sizeof footer &&
        std::memcmp(footer + 4, cf::FOOTER_MAGIC, 4) == 0) {
        uint32_t n = footer[0] | (footer[1] << 8) | (footer[2] << 16) | (uint32_t(footer[3]) << 24);
        std::vector<char> source(n);
        if (n <= cf::MAX_SOURCE_BYTES && n <= end - cf::FOOTER_SIZE &&
            WinFileSeek(f, end - cf::FOOTER_SIZE - n, WIN_SEEK_SET) == 0 && WinFileRead(source.data(), 1, n, f) == n)
            result = std::string_view(source.data(), n) == path ? CacheSource::MATCHES : CacheSource::OTHER_PATH;
    }
    WinFileClose(f);
    return result;
}

bool RecordCacheSource(const std::string& cacheFile, const char* path) {
    size_t n = std::strlen(path);
    if (n > cf::MAX_SOURCE_BYTES) return false;
    WinFile* f = WinFileOpen(cacheFile.c_str(), "ab");
    if (!f) return false;
    unsigned char footer[cf::FOOTER_SIZE] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                             static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    std::memcpy(footer + 4, cf::FOOTER_MAGIC, 4);
    bool ok = WinFileWrite(path, 1, n, f) == n && WinFileWrite(footer, 1, sizeof footer, f) == sizeof footer;
    return WinFileClose(f) == 0 && ok;
}

std::string CacheScratchName(const std::string& cacheFile) {
    std::string stem = cacheFile.substr(0, cacheFile.size() - 4);
    return stem + ".saving" + std::to_string(GetCurrentThreadId()) + ".bmp";
}
