// The host's snap settings, shared by every viewport.
#pragma once

#include "host/viewport.h"

namespace zhost {

struct SnapSettings {
    bool enabled = false;    // snapping as a whole
    bool objectSnap = true;  // candidates from the objects' Snap
    bool gridSnap = false;   // round to the grid on the construction plane
    float gridSpacing = 10.0f;
    int strength = 8;  // pixels
    int snapType = SNAP_SPACE;
};

SnapSettings& TheSnapSettings();

}  // namespace zhost
