// Finding and keeping the image files that textures show.
//
// A texture names its file as the user gave it. FindTextureFile takes a
// name that starts at a root (X:\..., \\server\..., \..., /...) as it
// stands, mapped to this file system; any other name, bare or with
// folders of its own, is looked for under each image folder in turn, in
// the order given. The process's current folder is never searched: the
// browser's folder picker moves it, and a same-named file there is not the
// one the user meant.
//
// TextureCache keeps decoded images keyed by path, file change time and
// size, so a redraw decodes nothing it decoded before; a file that cannot
// be read is remembered as such until it changes (no retry, no message per
// redraw). Threads: the user-interface thread only.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "zhost/viewport/rgb_image.h"

namespace zhost {

// The path (on this file system) of the regular file the name stands for,
// or "" when there is none.
std::string FindTextureFile(const std::string& name, const std::vector<std::string>& imageFolders);
// Whether the name starts at a root, so that it is taken as it stands.
bool IsRootedImageName(const std::string& name);

class TextureCache {
public:
    static constexpr size_t CAPACITY = 16;

    // The decoded image of the file at path, or null when it is missing or
    // cannot be decoded.
    const RgbImage* Get(const std::string& path);
    // How many times a file was decoded since the cache was made.
    uint64_t Decodes() const { return decodes; }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::string path;
        int64_t changeTime = 0;  // nanoseconds
        int64_t size = 0;
        bool readable = false;
        RgbImage image;
    };
    // Most recently used first.
    std::list<Entry> entries;
    uint64_t decodes = 0;
};

TextureCache& TheTextureCache();

}  // namespace zhost
