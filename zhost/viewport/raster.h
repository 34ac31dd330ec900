// The viewport's rasterizer: lines, markers and text in window pixels
// (x right, y down, pixel (i, j) covering [i, i+1) x [j, j+1)).
#pragma once

#include <utility>
#include <vector>

#include "host/gfx.h"
#include "zhost/viewport/rgb_image.h"

namespace zhost {

// Draws the segment, clipped to the picture; both end pixels are set.
void DrawLine(RgbImage& image, float x0, float y0, float x1, float y1, Rgb c);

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
