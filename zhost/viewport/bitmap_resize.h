// Resizing pixels 0xAARRGGBB by area averaging (a box filter): each
// destination pixel is the mean of the source area it covers, each source
// pixel weighted by the part of it inside.
#pragma once

#include <cstdint>
#include <vector>

namespace zhost {

// source is sourceWidth x sourceHeight, rows top down; answers width x
// height pixels. Sizes of no pixels answer an empty picture.
std::vector<uint32_t> ResizeBox(const uint32_t* source, int sourceWidth, int sourceHeight, int width, int height);
// The same over the part of the source from its top left corner that is
// coveredWidth x coveredHeight pixels (at most the source, more than
// sourceSize - 1): a reduced decode's last pixels may hold padding too.
std::vector<uint32_t> ResizeBox(const uint32_t* source, int sourceWidth, int sourceHeight, double coveredWidth,
                                double coveredHeight, int width, int height);

}  // namespace zhost
