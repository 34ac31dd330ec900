// Finding and filling an image's cache file among the names of its hash
// (cache_format.h). Both are safe on any thread and between hosts sharing
// one cache folder: a file is written under a name of its own and moved
// into place whole; a free name is taken only if no one took it first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dropkit/cache_entry.h"

struct CacheLookup {
    // The cache file holds this image's picture, made from it as it is now.
    bool hit = false;
    // A hit: the file to read. A miss: the name to store under, or "" when
    // the image cannot be cached (every name taken, or no stamp).
    std::string file;
    // A hit: the file's bytes, read once; its picture is the first
    // pictureSize of them.
    std::vector<uint8_t> bytes;
    size_t pictureSize = 0;
    // Internal to StoreInCache: where the probe stopped and how.
    std::string folder;
    int slot = 0;
    bool replaces = false;  // the name holds a stale or damaged file
    SourceStamp stamp;
};

// "<hash>.bmp" for slot 0, else "<hash>-<slot>.bmp".
std::string SlotFileName(const char* path, int slot);

// Looks the image up in the cache folder (no trailing backslash): one
// status query of the image and one open and read of each name probed.
CacheLookup LookUpCache(const std::string& cacheFolder, const char* path);
// Makes a missed lookup's name be made again: its file was a hit that could
// not be read.
void MarkUnreadable(CacheLookup& lookup);
// Stores the picture (a BMP file's bytes) for a missed lookup: the picture
// and its record are written to a scratch name in one write, then the file
// is moved into place. False when nothing was stored (no scratch is left).
bool StoreInCache(const CacheLookup& miss, const char* path, std::vector<uint8_t> picture);
