/*
 * Compares two pictures row by row and gathers neighbouring changed rows into one rectangle,
 * widened as each row reaches further left or right. A row without changes closes the rectangle.
 */
#include "zhost/serve/picture_changes.h"

#include <cstring>

namespace zhost {

namespace {

// Past this many runs the rectangles' headers and the page's work on each
// outweigh what they save.
constexpr size_t MOST_RECTS = 64;

}  // namespace

std::vector<PictureRect> ChangedRects(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, int width,
                                      int height) {
    const std::vector<PictureRect> whole = {{0, 0, width, height}};
    if (width <= 0 || height <= 0) return {};
    const size_t row = size_t(width) * 3;
    // Checked before any row is read, since the row pointers below rely on both buffers holding
    // the full picture.
    if (before.size() != row * size_t(height) || after.size() != before.size()) return whole;
    std::vector<PictureRect> rects;
    PictureRect run;
    bool open = false;
    int left = 0, right = 0;
    // The extra pass at y == height reads no pixels; it closes a run that reaches the bottom row.
    for (int y = 0; y <= height; ++y) {
        bool changed = false;
        if (y < height) {
            const uint8_t* a = before.data() + size_t(y) * row;
            const uint8_t* b = after.data() + size_t(y) * row;
            if (std::memcmp(a, b, row) != 0) {
                changed = true;
                // Neither search needs a bound: memcmp has found a difference, so both stop at a
                // changed pixel.
                int first = 0, last = width - 1;
                while (std::memcmp(a + size_t(first) * 3, b + size_t(first) * 3, 3) == 0) ++first;
                while (std::memcmp(a + size_t(last) * 3, b + size_t(last) * 3, 3) == 0) --last;
                if (!open) {
                    left = first;
                    right = last;
                    run = {0, y, 0, 0};
                    open = true;
                } else {
                    if (first < left) left = first;
                    if (last > right) right = last;
                }
            }
        }
        if (!changed && open) {
            // If row 2 changed at column 4 and row 3 at columns 1 to 6, this gives x 1, y 2, width
            // 6, height 2.
            run.x = left;
            run.width = right - left + 1;
            run.height = y - run.y;
            rects.push_back(run);
            open = false;
            if (rects.size() > MOST_RECTS) return whole;
        }
    }
    return rects;
}

}  // namespace zhost
