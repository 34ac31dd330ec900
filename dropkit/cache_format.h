// A file of the thumbnail cache: the 32 x 32 BMP that the bitmap manager
// writes, then the full path of the image it was made from and a footer:
//
//   BMP bytes | source path (n bytes, no terminator) | n (4 bytes, little
//   endian) | "DKSP"
//
// BMP readers stop at the pixels, so the file still reads as the picture.
// The recorded path tells a file made for another path whose hash is the
// same apart from the file made for this one.
#pragma once

#include <cstdint>

namespace cache_format {

inline constexpr char FOOTER_MAGIC[4] = {'D', 'K', 'S', 'P'};
inline constexpr int FOOTER_SIZE = 8;
// Longer recorded paths are not believed.
inline constexpr uint32_t MAX_SOURCE_BYTES = 1 << 16;

}  // namespace cache_format
