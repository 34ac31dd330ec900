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

void DropBytes(CacheLookup& look) {
    std::vector<uint8_t>().swap(look.bytes);
    look.pictureSize = 0;
}

// Writes the whole file under its scratch name. Made with the usual mode,
// not the owner's alone: other users' hosts may share the folder.
bool WriteScratch(const std::string& scratch, const std::vector<uint8_t>& bytes) {
    WinFile* f = WinFileOpen(scratch.c_str(), "wb");
    if (!f) return false;
    bool written = WinFileWrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return WinFileClose(f) == 0 && written;
}

// From slot on: the first name that is this image's (a hit), stale or
// damaged (to replace), or free.
CacheLookup Probe(const std::string& folder, const char* path, const SourceStamp& stamp, int slot) {
    CacheLookup look;
    look.folder = folder;
    look.stamp = stamp;
    for (; slot < cf::MAX_SLOTS; ++slot) {
        std::string file = SlotPath(folder, path, slot);
        CacheSource source = ReadCacheFile(file, path, stamp, look.bytes, look.pictureSize);
        if (source == CacheSource::OTHER_PATH) continue;
        look.slot = slot;
        look.file = file;
        look.hit = source == CacheSource::MATCHES;
        look.replaces = source == CacheSource::STALE || source == CacheSource::UNKNOWN;
        if (!look.hit) DropBytes(look);
        return look;
    }
    DropBytes(look);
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
    DropBytes(lookup);
}

bool StoreInCache(const CacheLookup& miss, const char* path, std::vector<uint8_t> picture) {
    if (miss.hit || miss.file.empty() || picture.empty() || !AppendCacheRecord(picture, path, miss.stamp)) return false;
    std::string scratch = ScratchPath(miss.folder, path);
    bool stored = false, madeElsewhere = false;
    // The file is flushed by the system in its own time: one that a crash
    // of the machine leaves short or empty fails its record's check and is
    // made again, like any damaged file.
    if (WriteScratch(scratch, picture)) {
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
