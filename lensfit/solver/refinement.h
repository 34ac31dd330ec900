// The camera solve: a start camera refined by Gauss-Newton iterations over
// the screen residuals of the active control points.
//
// Parameters, in this order: u0..u2 the eye position on the camera's axes
// (c = position * inverseRotation), u3..u5 small rotations about the
// camera's x, y and z axes applied after inverseRotation, u6 the focal term
// (left out when the field of view is frozen, so k = 6 instead of 7).
#pragma once

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/dense_matrix.h"
#include "lensfit/solver/solve_result.h"
#include "lensfit/solver/solve_settings.h"
#include "lensfit/solver/solve_summary.h"
#include "lensfit/solver/solver_camera.h"

// Counts the active entries and refuses too few (SOLVE_TOO_FEW_POINTS) or
// too many for the matrices (SOLVE_TOO_MANY_POINTS) before anything changes;
// then starts from the one selected camera of `cameras` (may be null) or
// from EstimateFromPoints, and answers RefineCamera's result. This is the
// refinement from the algorithm's own start alone; FitCamera (fit_camera.h)
// adds the checks of the result and the start from a flat target's plane.
// summary, when given, tells how the run went.
int SolveCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
                const SolveSettings& settings, SolveSummary* summary = nullptr);

// Refines a valid start camera in place, with any number of active points
// (the minimum of five is SolveCamera's). Answers SOLVE_OK, SOLVE_SINGULAR or
// SOLVE_DIVERGED, SOLVE_NO_CAMERA_FIXED (a measured error, a step or the moved
// camera is not finite), or SOLVE_TOO_MANY_POINTS before anything changes.
// On a failure valid becomes 0, the camera keeps its last step, its error
// field its previous value, and the entries the last measurement. summary's
// start is left as the caller set it.
int RefineCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                 SolveSummary* summary = nullptr);

// True when position, both rotations and focal are all finite.
bool CameraIsFinite(const SolverCamera& camera);

// The single steps, as RefineCamera takes them, for callers and tests that
// drive an iteration by hand. k = J.cols is 6 or 7.

// J (2N x k) = derivatives of each active entry's sx (row 2n) and sy
// (row 2n + 1) with respect to the parameters.
void BuildJacobian(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& J);
// D = (J^T J)^-1 J^T E; answers 1, or 0 when J^T J is singular.
int SolveNormalEquations(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D);
// Moves every parameter by -D; a focal decrease is limited to half of f.
void ApplyUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov);
