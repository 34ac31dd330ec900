// ControlPoint: one entry of the control-point registry as the solver sees
// it, and ControlPointSource, the registry's face towards the solver.
//
// Screen coordinates are normalised by the image's half-width: x from -1 at
// the left edge to +1 at the right, y growing downwards, 0 on the centre line.
#pragma once

#include <cstdint>

#include "host/geometry.h"

struct ControlPoint {
    float screenX = 0.0f;  // where the point lies in the image (read)
    float screenY = 0.0f;
    int32_t active = 0;    // nonzero: the point takes part in estimates and errors
    uint32_t pointId = 0;  // the registry's identifier; the solver ignores it
    float projX = 0.0f;    // where the current camera puts the point (written)
    float projY = 0.0f;
    float pointError = 0.0f;  // distance from (screenX, screenY) to (projX, projY)
};

// The entries in the registry's fixed order and their points' world
// positions. A reference from Entry stays valid, and world positions stay
// the same, for the length of one solver call.
class ControlPointSource {
public:
    virtual ~ControlPointSource() = default;
    virtual int Count() const = 0;
    virtual ControlPoint& Entry(int i) = 0;
    // Position of entry i's scene node at the host's current time, or
    // (0, 0, 0) when the entry has no node.
    virtual Point3 WorldPosition(int i) const = 0;
};

int CountActive(ControlPointSource& points);
