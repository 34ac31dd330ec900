#include "zhost/viewport/texture_files.h"

#include <sys/stat.h>

#include <cctype>

#include "winlayer/paths.h"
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

bool IsRootedImageName(const std::string& name) {
    if (name.empty()) return false;
    if (name[0] == '\\' || name[0] == '/') return true;
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

std::string FindTextureFile(const std::string& name, const std::vector<std::string>& imageFolders) {
    if (name.empty()) return "";
    if (IsRootedImageName(name)) {
        std::string path = ToLinuxPath(name.c_str());
        return IsRegularFile(path) ? path : "";
    }
    const std::string relative = ToLinuxPath(name.c_str());
    for (const std::string& folder : imageFolders) {
        if (folder.empty()) continue;
        std::string base = ToLinuxPath(folder.c_str());
        // A folder named relatively would lead back to the current folder.
        if (base.empty() || base[0] != '/') continue;
        std::string path = base.back() == '/' ? base + relative : base + "/" + relative;
        if (IsRegularFile(path)) return path;
    }
    return "";
}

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
    e.readable = LoadImageFile(path, e.image).ok() && !e.image.Empty();
    if (!e.readable) e.image = RgbImage();
    return e.readable ? &e.image : nullptr;
}

TextureCache& TheTextureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace zhost
