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

}  // namespace zhost
