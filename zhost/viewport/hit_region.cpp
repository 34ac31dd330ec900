/*
 * Decides whether the primitives drawn during picking hit a region. MakeHitRegion fills in a
 * region and HitTracker keeps a copy; each Segment or Marker call then adds to the tracker's
 * state, and Hit gives the verdict. That state builds up until Clear or the next SetRegion, so
 * clear it between objects that are to be told apart.
 */
#include "zhost/viewport/hit_region.h"

#include <algorithm>
#include <cmath>

#include "zhost/viewport/raster.h"

// For REGION_RECTANGLE p must hold two points, opposite corners in either order; for other types
// only the first is read.
void MakeHitRegion(HitRegion& hr, int type, int crossing, int epsilon, IPoint2* p) {
    hr = HitRegion();
    hr.type = type;
    hr.crossing = crossing;
    hr.epsilon = epsilon;
    if (!p) return;
    hr.pt = p[0];
    if (type != REGION_RECTANGLE) return;
    hr.left = std::min(p[0].x, p[1].x);
    hr.right = std::max(p[0].x, p[1].x);
    hr.top = std::min(p[0].y, p[1].y);
    hr.bottom = std::max(p[0].y, p[1].y);
}

namespace zhost {

// A segment of no length answers 0, its first end. For the point (3, 4) and the segment (0, 0) to
// (10, 0), t = 30 / 100 = 0.3, so the nearest point is (3, 0), 4 pixels away.
float NearestFraction(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
    return std::clamp(t, 0.0f, 1.0f);
}

float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float t = NearestFraction(px, py, x0, y0, x1, y1);
    float cx = x0 + t * dx - px, cy = y0 + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

void HitTracker::SetRegion(const HitRegion* r) {
    hasRegion = r != nullptr;
    if (r) region = *r;
    Clear();
}

void HitTracker::Clear() {
    touched = false;
    drawnAny = false;
    allInside = true;
    // The largest DWORD, so that the first touch replaces it in the minimum.
    distance = 0xFFFFFFFF;
    depth = 0.0f;
}

void HitTracker::Touch(float d, float atDepth) {
    // The front-most touch decides whether faces hide the hit (0, a window
    // primitive, is in front of everything).
    if (!touched || atDepth < depth) depth = atDepth;
    touched = true;
    distance = std::min(distance, DWORD(std::max(0.0f, d)));
}

void HitTracker::Segment(float x0, float y0, float x1, float y1, float d0, float d1) {
    if (!hasRegion) return;
    // Segments with unusable coordinates are ignored entirely: they count neither as drawn nor as
    // outside.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    drawnAny = true;
    if (region.type == REGION_RECTANGLE) {
        float l = float(region.left), t = float(region.top), r = float(region.right), b = float(region.bottom);
        auto inside = [&](float x, float y) { return x >= l && x <= r && y >= t && y <= b; };
        if (!inside(x0, y0) || !inside(x1, y1)) allInside = false;
        float a = x0, c = y0, e = x1, f = y1;
        // A segment may cross the rectangle with both ends outside, which touches it yet clears
        // allInside. Its touch is given depth 0 whatever d0 and d1 say.
        if (ClipSegment(a, c, e, f, l, t, r, b)) Touch(0.0f, 0.0f);
        return;
    }
    const float px = float(region.pt.x), py = float(region.pt.y);
    float d = DistanceToSegment(px, py, x0, y0, x1, y1);
    if (d > float(region.epsilon)) return;
    // 1 / depth runs evenly along a projected line.
    float at = 0.0f;
    if (d0 > 0.0f && d1 > 0.0f) {
        float f = NearestFraction(px, py, x0, y0, x1, y1);
        // Halfway between depths 1 and 3 this gives 1 / (0.5 + 0.1667) = 1.5, not the 2 that
        // averaging the depths would.
        at = 1.0f / ((1.0f - f) / d0 + f / d1);
    }
    Touch(d, at);
}

void HitTracker::Marker(float x, float y, int radius, float depthAt) {
    if (!hasRegion || !std::isfinite(x) || !std::isfinite(y)) return;
    drawnAny = true;
    if (region.type == REGION_RECTANGLE) {
        // A rectangle judges a marker by its centre alone; the radius plays no part.
        bool inside =
            x >= float(region.left) && x <= float(region.right) && y >= float(region.top) && y <= float(region.bottom);
        if (inside)
            Touch(0.0f, depthAt);
        else
            allInside = false;
        return;
    }
    // The marker is a square of its extent; the distance is to its edge.
    float d = std::max(std::fabs(x - float(region.pt.x)), std::fabs(y - float(region.pt.y))) - float(radius);
    // With radius 3 and a centre 5 pixels away, d is 2. Inside the square d is negative and is
    // raised to 0.
    if (d <= float(region.epsilon)) Touch(std::max(0.0f, d), depthAt);
}

bool HitTracker::Hit() const {
    if (!hasRegion) return false;
    // allInside starts out true, so drawnAny is needed to keep an object that drew nothing from
    // counting as enclosed.
    if (region.type == REGION_RECTANGLE && !region.crossing) return drawnAny && allInside;
    return touched;
}

}  // namespace zhost
