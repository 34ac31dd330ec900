// The viewport's rasterizer: lines, markers and text in window pixels
// (x right, y down, pixel (i, j) covering [i, i+1) x [j, j+1)).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/gfx.h"
#include "zhost/viewport/rgb_image.h"

namespace zhost {

// Draws the segment, clipped to the picture; both end pixels are set.
void DrawLine(RgbImage& image, float x0, float y0, float x1, float y1, Rgb c);

// Fits a segment to a picture of w x h pixels for StepLine: its ends
// clipped and kept inside, so that every pixel stepped lies in the picture.
// Answers false when nothing of it is drawn (ends not finite, or none of it
// inside).
bool FitLineToPicture(int w, int h, float& x0, float& y0, float& x1, float& y1);

// How many steps StepLine takes from one end to the other.
inline int LineSteps(float x0, float y0, float x1, float y1) {
    return int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
}

// Calls put(x, y) for each pixel of a fitted segment, from the first end to
// the second, whose own pixel comes last. Inline with the callback: every
// pixel of every line of a redraw comes through here.
template <class Put>
inline void StepLine(float x0, float y0, float x1, float y1, Put put) {
    const int steps = LineSteps(x0, y0, x1, y1);
    // Every position lies in the picture and is not negative, so a
    // truncation is its floor.
    if (steps == 0) {
        put(int(x0), int(y0));
        return;
    }
    // Stepped in fixed point (32 bits of fraction): a view is far smaller
    // than 2^31 pixels, and the last pixel is the end itself.
    constexpr double ONE = 4294967296.0;
    int64_t fx = int64_t(double(x0) * ONE), fy = int64_t(double(y0) * ONE);
    const double perStep = ONE / steps;
    const int64_t sx = int64_t(double(x1 - x0) * perStep), sy = int64_t(double(y1 - y0) * perStep);
    for (int i = 0; i < steps; ++i, fx += sx, fy += sy) put(int(fx >> 32), int(fy >> 32));
    put(int(x1), int(y1));
}

// The pixels of a marker kind, as offsets from its centre pixel. Every kind
// has its own shape; the plus sign (2) and the cross (4) span 9 pixels.
const std::vector<std::pair<int, int>>& MarkerPixels(MarkerKind type);
// Half the extent of a marker kind in pixels (the plus sign: 4).
int MarkerRadius(MarkerKind type);
void DrawMarker(RgbImage& image, float x, float y, MarkerKind type, Rgb c);

// Clips the segment to the box [xmin, xmax] x [ymin, ymax]; answers false
// when nothing of it lies inside.
bool ClipSegment(float& x0, float& y0, float& x1, float& y1, float xmin, float ymin, float xmax, float ymax);

}  // namespace zhost
