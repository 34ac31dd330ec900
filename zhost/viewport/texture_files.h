// Keeping the image files that textures show; zhost/core/image_lookup.h
// finds them.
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
