// LookUpCache and StoreInCache: probing the names of a hash in order.
#include "dropkit/cache_slots.h"

#include <atomic>

#include "dropkit/cache_format.h"
#include "dropkit/path_hash.h"
#include "winlayer/win.h"

namespace cf = cache_format;

namespace {

std::string HashText(const char* path) {
    std::string name = CacheFileName(path);
    return name.substr(0, name.size() - 4);
}

std::string SlotPath(const std::string& folder, const char* path, int slot) {
    return folder + "\\" + SlotFileName(path, slot);
}

// Unique among every thread of every host sharing the folder.
std::string ScratchPath(const std::string& folder, const char* path) {
    static std::atomic<unsigned> count{0};
    return folder + "\\" + HashText(path) + ".saving" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(count.fetch_add(1) + 1) + ".bmp";
}

// From slot on: the first name that is this image's (a hit), stale or
// damaged (to replace), or free.
CacheLookup Probe(const std::string& folder, const char* path, const SourceStamp& stamp, int slot) {
    CacheLookup look;
    look.folder = folder;
    look.stamp = stamp;
    for (; slot < cf::MAX_SLOTS; ++slot) {
        std::string file = SlotPath(folder, path, slot);
        CacheSource source = CheckCacheSource(file, path, stamp);
        if (source == CacheSource::OTHER_PATH) continue;
        look.slot = slot;
        look.file = file;
        look.hit = source == CacheSource::MATCHES;
        look.replaces = source == CacheSource::STALE || source == CacheSource::UNKNOWN;
        return look;
    }
    return look;
}

}  // namespace

std::string SlotFileName(const char* path, int slot) {
    return slot == 0 ? CacheFileName(path) : HashText(path) + "-" + std::to_string(slot) + ".bmp";
}

CacheLookup LookUpCache(const std::string& cacheFolder, const char* path) {
    SourceStamp stamp;
    if (!StampOf(path, stamp)) return CacheLookup{};
    return Probe(cacheFolder, path, stamp, 0);
}

void MarkUnreadable(CacheLookup& lookup) {
    lookup.hit = false;
    lookup.replaces = true;
}

bool StoreInCache(const CacheLookup& miss, const char* path,
                  const std::function<bool(const std::string& scratch)>& writePicture) {
    if (miss.hit || miss.file.empty()) return false;
    std::string scratch = ScratchPath(miss.folder, path);
    bool stored = false, madeElsewhere = false;
    if (writePicture(scratch) && RecordCacheSource(scratch, path, miss.stamp)) {
        CacheLookup at = miss;
        // A free name is taken only while it is still free; when another
        // host took it first, the probe goes on from there.
        while (!at.file.empty() && !stored) {
            if (at.replaces) {
                stored = MoveFileExA(scratch.c_str(), at.file.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
                break;
            }
            if (MoveFileA(scratch.c_str(), at.file.c_str())) {
                stored = true;
                break;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) break;
            at = Probe(miss.folder, path, miss.stamp, at.slot);
            // Another host made the same picture meanwhile.
            madeElsewhere = at.hit;
            if (madeElsewhere) break;
        }
    }
    if (!stored) DeleteFileA(scratch.c_str());
    return stored || madeElsewhere;
}
