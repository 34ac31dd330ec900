// Reading and writing the source path recorded in a cache file
// (cache_format.h).
#pragma once

#include <string>

enum class CacheSource {
    MATCHES,     // made from this path
    OTHER_PATH,  // made from another path with the same hash
    UNKNOWN,     // no file, or no path recorded
};

CacheSource CheckCacheSource(const std::string& cacheFile, const char* path);
// Appends the path and footer to a freshly written cache file.
bool RecordCacheSource(const std::string& cacheFile, const char* path);
// A scratch name beside the cache file that still ends in ".bmp", unique to
// the calling thread.
std::string CacheScratchName(const std::string& cacheFile);
