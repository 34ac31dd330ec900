// The checks a refined camera passes before it is called a solution: it is
// finite, the points are in front of it (a mirror image of a flat target is
// reflected to the front first), it does not see a flat target edge-on,
// its field of view is narrower than kWidestFovDegrees, and it is near a
// fit.
#pragma once

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/point_plane.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/solve_summary.h"
#include "lensfit/solver/solver_camera.h"

// Far from a fit: the root-mean-square error is more than this fraction of
// the points' root-mean-square spread about their centre on the screen
// (both over the 2N coordinates), so the camera accounts for less than 99%
// of where the points lie in the image. Checked for a free solve only: not
// when no steps were asked for (the start camera is then the answer as it
// is), nor with a frozen field of view or position (the best camera under
// the user's constraint is the answer, shown with its error).
constexpr float kFarFromFit = 0.1f;

// The points' root-mean-square spread on the screen, as above.
float ScreenSpread(ControlPointSource& points);

// Reflects the camera through the plane: the eye is mirrored and its axes
// are mirrored and reversed, so that it stays right-handed and every point
// on the plane projects where it did, now in front of the eye.
void ReflectThroughPlane(SolverCamera& camera, const PointPlane& plane);

// Checks a camera that RefineCamera answered SOLVE_OK for, mending a mirror
// image of flat points in place (summary.mirrored, entries and error
// measured again). Answers SOLVE_OK or the failure code; on a failure valid
// becomes 0.
int CheckRefinedCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                       const PointPlane& plane, SolveSummary& summary);
