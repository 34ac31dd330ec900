// Reading and writing what a cache file records of its image
// (cache_format.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The image file as a cache file records it.
struct SourceStamp {
    long long size = 0;
    long long modified = 0;  // seconds since 1970
    long modifiedNanoseconds = 0;
    bool operator==(const SourceStamp&) const = default;
};
// The image's stamp now; false when it cannot be asked.
bool StampOf(const char* imagePath, SourceStamp& stamp);

enum class CacheSource {
    MATCHES,     // made from this path as it is now
    STALE,       // made from this path, since changed
    OTHER_PATH,  // made from another path with the same hash
    UNKNOWN,     // a file without a believable record: damaged, or of the old form
    ABSENT,      // no file
};

// A cache file's bytes, checked in memory (never ABSENT). For MATCHES and
// STALE, pictureSize (when given) receives the length of the picture before
// the record.
CacheSource CheckCacheBytes(const uint8_t* bytes, size_t size, const char* path, const SourceStamp& stamp,
                            size_t* pictureSize = nullptr);
// Reads the cache file whole into bytes (one open, one read) and checks it;
// ABSENT when nothing has the name, UNKNOWN for a file too long to be ours
// or one that cannot be read.
CacheSource ReadCacheFile(const std::string& cacheFile, const char* path, const SourceStamp& stamp,
                          std::vector<uint8_t>& bytes, size_t& pictureSize);
// The same without keeping the bytes.
CacheSource CheckCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp);

// Appends the path, the stamp and the footer to a picture's bytes; false
// (bytes as they were) for a path too long to record.
bool AppendCacheRecord(std::vector<uint8_t>& bytes, const char* path, const SourceStamp& stamp);
// Appends the same to a freshly written file.
bool RecordCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp);
