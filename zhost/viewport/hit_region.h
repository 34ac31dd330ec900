// Hit testing of drawn primitives against a HitRegion, in window pixels.
// A HitTracker gathers what one hit test has seen: whether anything touched
// the region (point and crossing box regions), whether everything drawn lay
// inside it (window box regions), the smallest distance in pixels and the
// depth along the view of the front-most primitive that touched it (0 for
// primitives given in window positions or drawn without the depth test).
#pragma once

#include "host/gfx.h"

namespace zhost {

class HitTracker {
public:
    void SetRegion(const HitRegion* region);
    bool HasRegion() const { return hasRegion; }
    const HitRegion& Region() const { return region; }
    void Clear();
    // A segment or a marker (its centre and half extent in pixels), with
    // the depths of its ends or centre (0 when not known).
    void Segment(float x0, float y0, float x1, float y1, float d0 = 0.0f, float d1 = 0.0f);
    void Marker(float x, float y, int radius, float d = 0.0f);
    bool Hit() const;
    DWORD Distance() const { return distance; }
    float Depth() const { return depth; }

private:
    void Touch(float d, float atDepth);
    bool hasRegion = false;
    HitRegion region;
    bool touched = false;
    bool drawnAny = false;
    bool allInside = true;
    DWORD distance = 0xFFFFFFFF;
    float depth = 0.0f;
};

// Distance in pixels from (px, py) to the segment.
float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1);
// The fraction 0..1 of the way along the segment of its point nearest (px, py).
float NearestFraction(float px, float py, float x0, float y0, float x1, float y1);

}  // namespace zhost
