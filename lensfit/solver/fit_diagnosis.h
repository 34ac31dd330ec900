// What a camera's fit says about the user's input: the point that misses
// most, a point that stands out from the rest as misplaced, and how sure the
// field of view and the position are. All of it is read from a camera whose
// projections and point errors are measured already (MeasureError or a
// solve), and none of it changes the camera or the entries.
#pragma once

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/solve_settings.h"
#include "lensfit/solver/solver_camera.h"

// A point's deviation is its miss (projection minus placed position) less
// what its nearest neighbours' misses say it should be: a lens's distortion
// moves neighbours alike, a misplaced click one point alone. The candidate
// is the point of the largest deviation; it is misplaced when, under the
// camera fitted to the other points, its deviation is more than
// kMisplacedFactor times the median of theirs and more than
// kMisplacedFloorPixels.
constexpr float kMisplacedFactor = 9.0f;
constexpr float kMisplacedFloorPixels = 2.0f;
// The refit without a point needs this many points left.
constexpr int kMisplacedMinRemaining = 6;

struct FitDiagnosis {
    int worst = -1;                // entry index of the active point with the largest error, -1 with none
    float worstError = 0.0f;       // its error, screen units
    int misplaced = -1;            // entry index of the point flagged as misplaced, -1 for none
    int candidate = -1;            // the point that stands out most from its neighbours
    float errorWithout = 0.0f;     // the fit's error without the candidate (root mean square, screen units)
    float missWithout = 0.0f;      // the candidate's distance from where that fit puts it
    float deviation = 0.0f;        // under that fit, how far the candidate's miss is from its neighbours'
    float medianDeviation = 0.0f;  // the median of the same for the other points
    bool refitted = false;         // the fit without the candidate was made
};

// The worst point (the largest error), and whether the candidate is
// misplaced: the camera refitted from this one without it (with the
// settings' frozen options, at least 500 steps; from the other points alone
// when that fails and nothing is frozen), its error, how far it puts the
// candidate, and the rule above. halfWidth is the image's half-width in
// pixels, for the floor of the rule.
FitDiagnosis DiagnoseFit(const SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                         float halfWidth);

// How sure the camera is: standard deviations from the normal equations at
// the camera, Cov = sigma^2 (J^T J)^-1 with sigma^2 = SSE / (2N - k) over
// the active points' residuals (k the solve's parameter count). A frozen
// quantity has no spread (0).
struct CameraSpread {
    bool known = false;                                        // false with too few points or a singular J^T J
    double fovDegrees = 0.0;                                   // field of view across the width
    double positionX = 0.0, positionY = 0.0, positionZ = 0.0;  // the eye, per world axis, scene units
    double position = 0.0;  // the eye's distance spread, sqrt of the sum of the three variances
};
CameraSpread EstimateSpread(const SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings);
