/*
 * Builds the upright picture by walking the output's pixels and fetching for each the one stored
 * pixel that belongs there.
 */
#include "zhost/viewport/upright_image.h"

namespace zhost {

RgbImage TurnUpright(const RgbImage& stored, int orientation) {
    // Orientation 1 also leaves here, being upright already.
    if (orientation < 2 || orientation > 8) return stored;
    const int w = stored.Width(), h = stored.Height();
    const bool swaps = orientation >= 5;
    // In cases 5 to 8 y then stays below w and x below h, which keeps sx and sy inside the stored
    // picture.
    RgbImage out(swaps ? h : w, swaps ? w : h);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            // The stored pixel that shows at (x, y).
            int sx = x, sy = y;
            switch (orientation) {
                case 2:
                    sx = w - 1 - x;
                    break;
                case 3:
                    sx = w - 1 - x;
                    sy = h - 1 - y;
                    break;
                case 4:
                    sy = h - 1 - y;
                    break;
                case 5:
                    sx = y;
                    sy = x;
                    break;
                // A clockwise quarter turn: from 4 x 3 stored pixels, output (0, 0) takes (0, 2),
                // the bottom-left corner.
                case 6:
                    sx = y;
                    sy = h - 1 - x;
                    break;
                case 7:
                    sx = w - 1 - y;
                    sy = h - 1 - x;
                    break;
                // Counterclockwise: there (0, 0) takes (3, 0), the top-right corner.
                case 8:
                    sx = w - 1 - y;
                    sy = x;
                    break;
                default:
                    break;
            }
            out.Set(x, y, stored.At(sx, sy));
        }
    return out;
}

}  // namespace zhost
