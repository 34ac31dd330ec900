// Projection of world points through a SolverCamera and the error figures
// measured over the active control points.
#pragma once

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/dense_matrix.h"
#include "lensfit/solver/solver_camera.h"

struct ScreenPoint {
    float x = 0.0f, y = 0.0f;
};

// Screen coordinates of world point w; (0, 0) for an invalid camera. Points
// at the eye's depth give non-finite values; there is no test for them.
ScreenPoint ProjectPoint(const SolverCamera& camera, const Point3& w);

// Rewrites projX, projY and pointError of every active entry and sets the
// camera's error to the root mean square over the 2N coordinates (0 with no
// active entry). Does nothing at all for an invalid camera.
void MeasureError(SolverCamera& camera, ControlPointSource& points);

// As MeasureError, and also writes the residuals (projection minus measured
// position, x then y per active entry) into residuals, which must hold 2N x 1
// elements. Answers the error instead of storing it in the camera.
float MeasureResiduals(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& residuals);
