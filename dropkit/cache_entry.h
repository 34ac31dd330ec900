// Reading and writing what a cache file records of its image
// (cache_format.h).
#pragma once

#include <string>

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

CacheSource CheckCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp);
// Appends the path, the stamp and the footer to a freshly written file.
bool RecordCacheSource(const std::string& cacheFile, const char* path, const SourceStamp& stamp);
