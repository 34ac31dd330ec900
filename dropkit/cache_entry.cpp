// The source path and stamp recorded in a cache file.
#include "dropkit/cache_entry.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "dropkit/cache_format.h"
#include "winlayer/win.h"

namespace cf = cache_format;

namespace {

// Little endian: the walk starts at the highest byte and shifts each lower one in, so the bytes 34
// 12 read as 0x1234. A field shorter than 8 bytes leaves the upper bits zero.
uint64_t ReadNumber(const uint8_t* at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

void PutNumber(uint8_t* at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Reads the rest of an open file into bytes, up to the longest cache file
// believed; false when it is longer or cannot be read.
bool ReadWhole(WinFile* f, std::vector<uint8_t>& bytes) {
    // Most files end within the first read.
    constexpr size_t FIRST_READ = 8192;
    size_t have = 0;
    bytes.resize(FIRST_READ);
    for (;;) {
        // The element size is 1, so got counts bytes. A read that leaves the buffer unfilled ends
        // the loop; a filled one means there may be more.
        size_t got = WinFileRead(bytes.data() + have, 1, bytes.size() - have, f);
        have += got;
        if (have < bytes.size()) break;
        // The buffer doubles from 8192 and reaches 1048576 after seven doublings. A file that
        // fills it even then is refused, so the longest one accepted has 1048575 bytes.
        if (bytes.size() >= cf::MAX_FILE_BYTES) return false;
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(have);
    return true;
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

CacheSource CheckCacheBytes(const uint8_t* bytes, size_t size, const char* path, const SourceStamp& stamp,
                            size_t* pictureSize) {
    // Must come before the footer pointer is formed: with fewer than 28 bytes it would point
    // before the buffer. An empty file ends here as well.
    if (!bytes || size < size_t(cf::FOOTER_SIZE)) return CacheSource::UNKNOWN;
    const uint8_t* footer = bytes + size - cf::FOOTER_SIZE;
    if (std::memcmp(footer + cf::FOOTER_SIZE - 4, cf::FOOTER_MAGIC, 4) != 0) return CacheSource::UNKNOWN;
    SourceStamp recorded;
    // The casts undo those in AppendCacheRecord, so a time before 1970 comes back negative.
    recorded.size = static_cast<long long>(ReadNumber(footer, 8));
    recorded.modified = static_cast<long long>(ReadNumber(footer + 8, 8));
    recorded.modifiedNanoseconds = static_cast<long>(ReadNumber(footer + 16, 4));
    uint64_t n = ReadNumber(footer + 20, 4);
    // The length is checked against the bytes before anything is compared:
    // a damaged footer may say anything.
    const size_t before = size - cf::FOOTER_SIZE;
    // Without the second test, footer - n could point before the buffer. With 100 bytes, 72 lie
    // before the footer; n = 20 puts the path at 52 to 71 and leaves a picture of 52 bytes, while
    // n = 73 is refused.
    if (n > cf::MAX_SOURCE_BYTES || n > before) return CacheSource::UNKNOWN;
    const std::string_view recordedPath(reinterpret_cast<const char*>(footer) - n, size_t(n));
    // Both lengths count, so a path that merely begins like the recorded one differs. The path is
    // judged before the stamp: STALE is answered only for this same path, and pictureSize stays
    // untouched for another one.
    if (recordedPath != path) return CacheSource::OTHER_PATH;
    if (pictureSize) *pictureSize = before - size_t(n);
    return recorded == stamp ? CacheSource::MATCHES : CacheSource::STALE;
}

CacheSource ReadCacheFile(const std::string& cacheFile, const char* path, const SourceStamp& stamp,
                          std::vector<uint8_t>& bytes, size_t& pictureSize) {
    bytes.clear();
    pictureSize = 0;
    // Opened without asking first: a file that another thread or host moves
    // into place meanwhile is either not there yet or there whole.
    errno = 0;
    WinFile* f = WinFileOpen(cacheFile.c_str(), "rb");
    // Probe in cache_slots.cpp takes ABSENT as a free name and UNKNOWN as one to replace, so only
    // errors that mean nothing is there, including a missing folder, answer ABSENT.
    if (!f) return errno == ENOENT || errno == ENOTDIR ? CacheSource::ABSENT : CacheSource::UNKNOWN;
    bool read = ReadWhole(f, bytes);
    WinFileClose(f);
    if (!read) return CacheSource::UNKNOWN;
    // bytes keeps the whole file, record included, whatever the answer; pictureSize tells where
    // the picture ends.
    return CheckCacheBytes(bytes.data(), bytes.size(), path, stamp, &pictureSize);
}

CacheSource CheckCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp) {
    std::vector<uint8_t> bytes;
    size_t pictureSize = 0;
    return ReadCacheFile(cacheFile, path, stamp, bytes, pictureSize);
}

bool AppendCacheRecord(std::vector<uint8_t>& bytes, const char* path, const SourceStamp& stamp) {
    size_t n = std::strlen(path);
    // Tested before bytes is touched, which is what leaves it unchanged on failure. The same limit
    // is applied by CheckCacheBytes.
    if (n > cf::MAX_SOURCE_BYTES) return false;
    uint8_t footer[cf::FOOTER_SIZE];
    PutNumber(footer, static_cast<uint64_t>(stamp.size), 8);
    PutNumber(footer + 8, static_cast<uint64_t>(stamp.modified), 8);
    PutNumber(footer + 16, static_cast<uint64_t>(stamp.modifiedNanoseconds), 4);
    PutNumber(footer + 20, n, 4);
    std::memcpy(footer + cf::FOOTER_SIZE - 4, cf::FOOTER_MAGIC, 4);
    // The path goes directly before the footer, because the reader finds it by stepping back n
    // bytes from there.
    bytes.insert(bytes.end(), path, path + n);
    bytes.insert(bytes.end(), footer, footer + sizeof footer);
    return true;
}

bool RecordCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp) {
    std::vector<uint8_t> record;
    // The record is built in memory first, so a path too long to record fails before the file is
    // opened.
    if (!AppendCacheRecord(record, path, stamp)) return false;
    WinFile* f = WinFileOpen(cacheFile.c_str(), "ab");
    if (!f) return false;
    bool ok = WinFileWrite(record.data(), 1, record.size(), f) == record.size();
    // The close stands first so that it happens even after a short write; it can also fail itself,
    // when buffered bytes are flushed.
    return WinFileClose(f) == 0 && ok;
}
