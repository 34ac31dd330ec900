// The source path and stamp recorded in a cache file.
#include "dropkit/cache_entry.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "dropkit/cache_format.h"
#include "winlayer/win.h"

namespace cf = cache_format;

namespace {

uint64_t ReadNumber(const unsigned char* at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

void PutNumber(unsigned char* at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

CacheSource ReadSource(WinFile* f, const char* path, const SourceStamp& stamp) {
    long long end = WinFileSeek(f, 0, WIN_SEEK_END) == 0 ? WinFileTell(f) : -1;
    unsigned char footer[cf::FOOTER_SIZE];
    if (end < cf::FOOTER_SIZE || WinFileSeek(f, end - cf::FOOTER_SIZE, WIN_SEEK_SET) != 0 ||
        WinFileRead(footer, 1, sizeof footer, f) != sizeof footer ||
        std::memcmp(footer + cf::FOOTER_SIZE - 4, cf::FOOTER_MAGIC, 4) != 0)
        return CacheSource::UNKNOWN;
    SourceStamp recorded;
    recorded.size = static_cast<long long>(ReadNumber(footer, 8));
    recorded.modified = static_cast<long long>(ReadNumber(footer + 8, 8));
    recorded.modifiedNanoseconds = static_cast<long>(ReadNumber(footer + 16, 4));
    uint64_t n = ReadNumber(footer + 20, 4);
    // Every length is checked against the file before anything is read or
    // allocated: a damaged footer may say anything.
    if (n > cf::MAX_SOURCE_BYTES || n > static_cast<uint64_t>(end - cf::FOOTER_SIZE)) return CacheSource::UNKNOWN;
    if (n != std::strlen(path)) return CacheSource::OTHER_PATH;
    std::vector<char> source(n);
    if (WinFileSeek(f, end - cf::FOOTER_SIZE - static_cast<long long>(n), WIN_SEEK_SET) != 0 ||
        WinFileRead(source.data(), 1, n, f) != n)
        return CacheSource::UNKNOWN;
    if (std::string_view(source.data(), n) != path) return CacheSource::OTHER_PATH;
    return recorded == stamp ? CacheSource::MATCHES : CacheSource::STALE;
}

}  // namespace

bool StampOf(const char* imagePath, SourceStamp& stamp) {
    WinStatInfo status;
    if (WinStat(imagePath, &status) != 0 || status.isDirectory) return false;
    stamp.size = status.size;
    stamp.modified = status.modified;
    stamp.modifiedNanoseconds = status.modifiedNanoseconds;
    return true;
}

CacheSource CheckCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp) {
    // Asked in this order, a file that another thread or host moves into
    // place meanwhile is read as it is. Opened first, a file moved in
    // between the failed open and the status query looked damaged, and its
    // picture was replaced by the next colliding path's.
    if (WinStat(cacheFile.c_str(), nullptr) != 0) return CacheSource::ABSENT;
    WinFile* f = WinFileOpen(cacheFile.c_str(), "rb");
    if (!f) return CacheSource::UNKNOWN;
    CacheSource result = ReadSource(f, path, stamp);
    WinFileClose(f);
    return result;
}

bool RecordCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp) {
    size_t n = std::strlen(path);
    if (n > cf::MAX_SOURCE_BYTES) return false;
    WinFile* f = WinFileOpen(cacheFile.c_str(), "ab");
    if (!f) return false;
    unsigned char footer[cf::FOOTER_SIZE];
    PutNumber(footer, static_cast<uint64_t>(stamp.size), 8);
    PutNumber(footer + 8, static_cast<uint64_t>(stamp.modified), 8);
    PutNumber(footer + 16, static_cast<uint64_t>(stamp.modifiedNanoseconds), 4);
    PutNumber(footer + 20, n, 4);
    std::memcpy(footer + cf::FOOTER_SIZE - 4, cf::FOOTER_MAGIC, 4);
    bool ok = WinFileWrite(path, 1, n, f) == n && WinFileWrite(footer, 1, sizeof footer, f) == sizeof footer;
    return WinFileClose(f) == 0 && ok;
}
