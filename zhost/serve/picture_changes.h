// Where two pictures of one size differ, as rectangles to send instead of
// the whole picture: a click that moves a marker or selects a row changes
// a few small areas of a large picture.
#pragma once

#include <cstdint>
#include <vector>

namespace zhost {

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangles (top down, not overlapping) that cover every pixel of
// packed RGB rows where before and after differ: each run of rows with a
// change is one rectangle from its leftmost to its rightmost changed pixel.
// Empty when the two are the same; one rectangle of the whole picture when
// the sizes or lengths do not fit, or when so many runs would cost more
// than the whole.
std::vector<PictureRect> ChangedRects(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, int width,
                                      int height);

}  // namespace zhost
