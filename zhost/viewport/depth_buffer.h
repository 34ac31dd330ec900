// The depth buffer of a viewport's redraw: for every pixel, 1 / depth of
// the nearest face drawn there (depth along the view, in world units), 0
// where no face is. It is cleared only when the first face of a redraw is
// drawn, so a view without faces pays nothing for it, and lines then skip
// the depth test altogether.
#pragma once

#include <cstddef>
#include <vector>

#include "zhost/viewport/rgb_image.h"

namespace zhost {

class DepthBuffer {
public:
    // A new redraw of a picture of this size: nothing drawn yet.
    void Begin(int w, int h) {
        width = w;
        height = h;
        used = false;
    }
    // The redraw has ended: lines drawn later are not tested.
    void End() { used = false; }
    bool Used() const { return used; }
    // Clears the buffer the first time a face needs it in this redraw.
    void Prepare() {
        if (used) return;
        values.assign(std::size_t(width > 0 ? width : 0) * std::size_t(height > 0 ? height : 0), 0.0f);
        used = true;
    }
    int Width() const { return width; }
    int Height() const { return height; }
    float* Row(int y) { return values.data() + std::size_t(y) * std::size_t(width); }
    float At(int x, int y) const { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    // Whether a line point at 1 / depth inverseDepth shows at the pixel. The
    // margin lets the edges of a face be drawn over that face.
    bool LineVisible(int x, int y, float inverseDepth) const { return !used || LineInFront(x, y, inverseDepth); }
    // The same once a face has been drawn (Used()).
    bool LineInFront(int x, int y, float inverseDepth) const { return inverseDepth * LINE_MARGIN >= At(x, y); }

    static constexpr float LINE_MARGIN = 1.005f;

private:
    int width = 0, height = 0;
    bool used = false;
    std::vector<float> values;
};

// DrawLine with the depth test: the ends' 1 / depth vary linearly along the
// line on the window, and a pixel is set only where the line is not behind
// a face.
void DrawDepthLine(RgbImage& image, const DepthBuffer& depth, float x0, float y0, float inv0, float x1, float y1,
                   float inv1, Rgb c);

}  // namespace zhost
