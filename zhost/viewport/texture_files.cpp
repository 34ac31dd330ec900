/*
 * Looks a texture's image up by path and decodes it again only when the file's change time or size
 * differs from the kept entry. The list is ordered by use, so the entry dropped when it grows past
 * CAPACITY is the one unused longest. A returned pointer refers into its entry, so a later Get
 * that drops or reloads that entry invalidates it.
 */
#include "zhost/viewport/texture_files.h"

#include <sys/stat.h>

#include "zhost/viewport/image_files.h"

namespace zhost {

namespace {

bool IsRegularFile(const std::string& path, struct stat* st = nullptr) {
    struct stat s;
    if (stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
    if (st) *st = s;
    return true;
}

}  // namespace

const RgbImage* TextureCache::Get(const std::string& path) {
    struct stat st;
    auto found = entries.begin();
    while (found != entries.end() && found->path != path) ++found;
    if (!IsRegularFile(path, &st)) {
        if (found != entries.end()) entries.erase(found);
        return nullptr;
    }
    const int64_t changeTime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const int64_t size = int64_t(st.st_size);
    if (found != entries.end()) {
        // Splicing relinks the node without copying the image, so pointers to it stay valid.
        entries.splice(entries.begin(), entries, found);
        Entry& e = entries.front();
        if (e.changeTime == changeTime && e.size == size) return e.readable ? &e.image : nullptr;
    } else {
        entries.emplace_front();
        entries.front().path = path;
        if (entries.size() > CAPACITY) entries.pop_back();
    }
    Entry& e = entries.front();
    e.changeTime = changeTime;
    e.size = size;
    ++decodes;
    // A failed decode is stored too, so the unchanged file answers null without another attempt.
    e.readable = LoadImageFile(path, e.image).ok() && !e.image.Empty();
    if (!e.readable) e.image = RgbImage();
    return e.readable ? &e.image : nullptr;
}

TextureCache& TheTextureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace zhost
