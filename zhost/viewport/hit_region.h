// Hit testing of drawn primitives against a HitRegion, in window pixels.
// A HitTracker gathers what one hit test has seen: whether anything touched
// the region (point and crossing box regions), whether everything drawn lay
// inside it (window box regions), and the smallest distance in pixels.
#pragma once

#include "host/gfx.h"

namespace zhost {

class HitTracker {
public:
    void SetRegion(const HitRegion* region);
    bool HasRegion() const { return hasRegion; }
    const HitRegion& Region() const { return region; }
    void Clear();
    // A segment or a marker (its centre and half extent in pixels).
    void Segment(float x0, float y0, float x1, float y1);
    void Marker(float x, float y, int radius);
    bool Hit() const;
    DWORD Distance() const { return distance; }

private:
    void Touch(float d);
    bool hasRegion = false;
    HitRegion region;
    bool touched = false;
    bool drawnAny = false;
    bool allInside = true;
    DWORD distance = 0xFFFFFFFF;
};

// Distance in pixels from (px, py) to the segment.
float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1);

}  // namespace zhost
