#include "zhost/viewport/depth_buffer.h"

#include <algorithm>
#include <cmath>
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
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    float right = float(image.Width()) - 0.001f, bottom = float(image.Height()) - 0.001f;
    float ax = x0, ay = y0, bx = x1, by = y1;
    if (!ClipSegment(ax, ay, bx, by, 0.0f, 0.0f, right, bottom)) return;
    ax = std::clamp(ax, 0.0f, right);
    bx = std::clamp(bx, 0.0f, right);
    ay = std::clamp(ay, 0.0f, bottom);
    by = std::clamp(by, 0.0f, bottom);
    // 1 / depth is affine along the projected line, so the cut ends take it
    // from their place on the whole segment.
    float fa = FractionAlong(ax, ay, x0, y0, x1, y1), fb = FractionAlong(bx, by, x0, y0, x1, y1);
    float ia = inv0 + (inv1 - inv0) * fa, ib = inv0 + (inv1 - inv0) * fb;
    float dx = bx - ax, dy = by - ay;
    int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    auto put = [&](int x, int y, float inv) {
        if (depth.LineVisible(x, y, inv)) image.Set(x, y, c);
    };
    if (steps == 0) {
        put(int(ax), int(ay), ia);
        return;
    }
    // The same fixed-point stepping as DrawLine, so that a line looks the
    // same with and without faces behind it.
    constexpr double ONE = 4294967296.0;
    int64_t fx = int64_t(double(ax) * ONE), fy = int64_t(double(ay) * ONE);
    double perStep = ONE / steps;
    int64_t sx = int64_t(double(dx) * perStep), sy = int64_t(double(dy) * perStep);
    float inv = ia, invStep = (ib - ia) / float(steps);
    for (int i = 0; i < steps; ++i, fx += sx, fy += sy, inv += invStep) put(int(fx >> 32), int(fy >> 32), inv);
    put(int(bx), int(by), ib);
}

}  // namespace zhost
