#include "zhost/viewport/depth_buffer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "zhost/viewport/raster.h"

namespace zhost {

namespace {

// The place of a point of the segment as a fraction of the way from its
// first end, measured along the segment's longer extent.
float FractionAlong(float x, float y, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    if (std::fabs(dx) >= std::fabs(dy)) return dx != 0.0f ? (x - ax) / dx : 0.0f;
    return (y - ay) / dy;
}

}  // namespace

void DrawDepthLine(RgbImage& image, const DepthBuffer& depth, float x0, float y0, float inv0, float x1, float y1,
                   float inv1, Rgb c) {
    if (!depth.Used() || depth.Width() != image.Width() || depth.Height() != image.Height()) {
        DrawLine(image, x0, y0, x1, y1, c);
        return;
    }
    float ax = x0, ay = y0, bx = x1, by = y1;
    if (!FitLineToPicture(image.Width(), image.Height(), ax, ay, bx, by)) return;
    // 1 / depth is affine along the projected line, so the cut ends take it
    // from their place on the whole segment.
    float fa = FractionAlong(ax, ay, x0, y0, x1, y1), fb = FractionAlong(bx, by, x0, y0, x1, y1);
    float ia = inv0 + (inv1 - inv0) * fa, ib = inv0 + (inv1 - inv0) * fb;
    // The pixels of DrawLine, so that a line looks the same with and
    // without faces behind it; 1 / depth steps along with them, and the
    // last pixel takes the end's own (a single pixel the first end's).
    const int steps = LineSteps(ax, ay, bx, by);
    const float invStep = steps > 0 ? (ib - ia) / float(steps) : 0.0f, last = steps > 0 ? ib : ia;
    float inv = ia;
    int done = 0;
    uint8_t* pixels = image.Bytes().data();
    const size_t stride = size_t(image.Width());
    StepLine(ax, ay, bx, by, [&](int x, int y) {
        float at = done++ < steps ? inv : last;
        inv += invStep;
        if (!depth.LineInFront(x, y, at)) return;
        uint8_t* p = pixels + (size_t(y) * stride + size_t(x)) * 3;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    });
}

}  // namespace zhost
