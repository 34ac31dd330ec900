// One control point's measurement, shared by every loop that measures so
// that they all round alike. Internal to the solver.
#pragma once

#include <cmath>

#include "lensfit/solver/projection.h"

namespace solver_detail {

// Projects w, records the projection and its distance in the entry, and
// answers the squared distance; (dx, dy) is projection minus measurement.
inline float MeasurePoint(const SolverCamera& camera, const Point3& w, ControlPoint& entry, float& dx, float& dy) {
    ScreenPoint s = ProjectPoint(camera, w);
    entry.projX = s.x;
    entry.projY = s.y;
    dx = s.x - entry.screenX;
    dy = s.y - entry.screenY;
    float d2 = dx * dx + dy * dy;
    entry.pointError = std::sqrt(d2);
    return d2;
}

// Root mean square over the 2N coordinates, not over the N points.
inline float RootMeanSquare(float sum, int n) { return std::sqrt(sum / float(2 * n)); }

}  // namespace solver_detail
