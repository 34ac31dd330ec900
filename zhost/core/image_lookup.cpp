/*
 * Turns an image name into the path of an existing regular file, or an empty string. A rooted name
 * is converted and tested once; any other is converted, joined to each usable folder and tested,
 * and the first hit wins. The one-argument form runs the same search over the host's folders.
 */
#include "zhost/core/image_lookup.h"

#include <sys/stat.h>

#include <cctype>

#include "winlayer/paths.h"
#include "zhost/core/host_folders.h"

namespace zhost {

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat s;
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

}  // namespace

bool IsRootedImageName(const std::string& name) {
    if (name.empty()) return false;
    if (name[0] == '\\' || name[0] == '/') return true;
    // A letter and a colon are enough, so "C:a.tga" counts as rooted too. The cast keeps isalpha
    // defined for bytes above 127.
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

std::string FindImageFile(const std::string& name, const std::vector<std::string>& imageFolders) {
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
        // Avoids a doubled slash: "/maps" and "/maps/" both give "/maps/a.tga".
        std::string path = base.back() == '/' ? base + relative : base + "/" + relative;
        if (IsRegularFile(path)) return path;
    }
    return "";
}

std::string FindImageFile(const std::string& name) { return FindImageFile(name, ImageFolders()); }

}  // namespace zhost
