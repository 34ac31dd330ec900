// FitCamera: the camera solve as the commands run it. The refinement from
// the algorithm's own start (SolveCamera), its result checked; for points on
// one plane with no camera selected, also the same refinement from the
// plane's homography, and whichever checked camera fits better is kept. A
// selected camera whose refinement fails is followed by the homography start
// too, before the failure is reported.
#pragma once

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/solve_summary.h"
#include "lensfit/solver/solver_camera.h"

// Points that lie on one line or at one place, or whose screen positions
// do, answer SOLVE_NO_CAMERA_FIXED. Otherwise answers SOLVE_OK with the camera (valid, its error measured, the entries'
// projections from it) or a failure code with valid = 0. When both starts
// succeed the lower error wins, the algorithm's own on a tie; when the own
// start fails, the homography start's success is taken instead, and when
// both fail the own start's code is answered. summary describes the run
// whose camera (or failure) is answered.
int FitCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
              const SolveSettings& settings, SolveSummary* summary = nullptr);
