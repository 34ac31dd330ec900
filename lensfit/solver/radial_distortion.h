// Radial lens distortion: the pinhole camera's screen position s (screen
// units, the image centre at 0) moves along the ray from the centre to
//   s' = s (1 + k1 r^2 + k2 r^4),  r^2 = |s|^2 / f^2,
// r being the distance from the axis on the plane one unit in front of the
// eye, f the camera's focal term. k1 < 0 is barrel distortion. The centre of
// distortion is the image centre, and pixels are square.
//
// FitLensDistortion refines a solved camera together with k1 and k2 by
// Levenberg-Marquardt on the active points, in doubles; the camera's own
// solve is left as it is. Runs without the host.
#pragma once

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/solver_camera.h"

struct LensDistortion {
    double k1 = 0.0;
    double k2 = 0.0;
};

struct LensFit {
    bool ok = false;
    SolverCamera camera;  // pose and focal term that go with the lens
    LensDistortion lens;
    double error = 0.0;  // root mean square over the 2N coordinates, screen units
    int steps = 0;
};

// Where the lens puts the pinhole position (x, y).
void DistortScreen(const LensDistortion& lens, double focal, double x, double y, double& dx, double& dy);
// The pinhole position the lens moves to (dx, dy): the inverse of
// DistortScreen, by fixed-point steps. Answers false where the lens folds
// back on itself (no unique inverse) or the steps do not settle.
bool UndistortScreen(const LensDistortion& lens, double focal, double dx, double dy, double& x, double& y);

// What the lens fit keeps as the start camera has it, as the solve's Freeze
// FOV and Freeze Position do.
struct LensFitHolds {
    bool focal = false;
    bool position = false;
};

// Needs a valid start camera and at least six active points (nine unknowns
// against two coordinates a point). Answers ok = false, with the start
// camera and no lens, when they are missing or the fit ends with an error
// above the start's.
LensFit FitLensDistortion(const SolverCamera& start, ControlPointSource& points, LensFitHolds holds = {});
