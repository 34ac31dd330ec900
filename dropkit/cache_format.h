// A file of the thumbnail cache: the 32 x 32 BMP that the bitmap manager
// writes, then the full path of the image it was made from, the image's
// size and modification time when it was made, and a footer:
//
//   BMP bytes | source path (n bytes, no terminator)
//   | image size in bytes (8 bytes) | modified, seconds since 1970 (8 bytes,
//   signed) | nanoseconds within that second (4 bytes)
//   | n (4 bytes) | "DKS2"
//
// Numbers are little endian. BMP readers stop at the pixels, so the file
// still reads as the picture. The recorded path tells a file made for
// another path whose hash is the same apart from the file made for this
// one; the size and time tell a picture of an image since changed. Files
// ending in the earlier footer (path, n, "DKSP": no size or time) are not
// believed and are made again.
//
// Names: the first path of a hash takes "<hash>.bmp"; a path whose name is
// taken by another path takes the first of "<hash>-1.bmp", "<hash>-2.bmp",
// ... that is free or its own, up to MAX_SLOTS names in all. A file being
// written is "<hash>.saving<process>-<count>.bmp" until it is moved into
// place, so a reader never sees it half made.
#pragma once

#include <cstdint>

namespace cache_format {

inline constexpr char FOOTER_MAGIC[4] = {'D', 'K', 'S', '2'};
// size, seconds, nanoseconds, n, magic.
inline constexpr int FOOTER_SIZE = 8 + 8 + 4 + 4 + 4;
// Longer recorded paths are not believed.
inline constexpr uint32_t MAX_SOURCE_BYTES = 1 << 16;
// Names probed for one hash. Numbered files of one folder share a hash
// with up to about 16 others; more than this many is not cached.
inline constexpr int MAX_SLOTS = 64;
// A cache file is read whole; a longer file is not one of ours and is not
// believed (its picture alone is a few kilobytes).
inline constexpr uint32_t MAX_FILE_BYTES = 1 << 20;

}  // namespace cache_format
