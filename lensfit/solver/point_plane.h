// The plane that best fits the active control points' world positions, and
// whether they lie on it: a chessboard or a wall is flat, and a flat target
// needs the reflection of a mirrored result and the homography start.
#pragma once

#include <vector>

#include "lensfit/solver/control_point.h"

struct PointPlane {
    bool flat = false;       // every point within kFlatTolerance of the extent from the plane
    bool line = true;        // the points lie on one line or at one place (or are too few, or not finite)
    Point3 centre;           // the points' centroid, on the plane
    Point3 normal;           // unit normal; (u, v, normal) is right-handed
    Point3 u, v;             // unit axes in the plane: u along the points' widest spread
    float thickness = 0.0f;  // largest distance of a point from the plane
    float extent = 0.0f;     // largest distance of a point from the centre
};

// A point farther from the plane than this fraction of the extent makes the
// points not flat.
constexpr float kFlatTolerance = 0.01f;
// The spread across the widest direction must be at least this fraction of
// the spread along it, or the points are on a line and fix no plane.
constexpr float kLineTolerance = 1e-3f;

// Fits the plane to the active entries (flat stays false for fewer than
// three, for points on one line or at one place, and for non-finite ones).
PointPlane FitPointPlane(ControlPointSource& points);

// The mean screen position of the active points; answers their count (the
// mean is (0, 0) without any).
int ActiveScreenMean(ControlPointSource& points, double& sx, double& sy);
// Whether the active entries' screen positions lie on one line or at one
// place (by the same kLineTolerance): a camera that sees points so is
// looking along their plane, or their pixels were never placed.
bool ScreenPositionsOnALine(ControlPointSource& points);
