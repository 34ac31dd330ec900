// A start camera for points on one plane, from the homography that maps the
// plane onto the image: the focal from the homography's two orthogonality
// constraints with the principal point at the image centre, and the pose
// from its decomposition. Faces the plane at the angle the image shows,
// where the estimate faces it squarely.
#pragma once

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/point_plane.h"
#include "lensfit/solver/solver_camera.h"

// Answers false (camera untouched) when the plane is not flat, there are
// fewer than four active points or the homography is degenerate. When the
// constraints leave the focal undetermined (a plane seen squarely) the
// estimate's 45 degree focal is taken. On success valid = 1.
bool HomographyStart(SolverCamera& camera, ControlPointSource& points, const PointPlane& plane);
