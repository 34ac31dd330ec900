// The camera solve with its checks and the homography start.
#include "lensfit/solver/fit_camera.h"

#include "lensfit/solver/homography_start.h"
#include "lensfit/solver/point_plane.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/result_checks.h"

int FitCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
              const SolveSettings& settings, SolveSummary* summary) {
    SolveSummary own;
    int code = SolveCamera(camera, points, cameras, settings, &own);
    if (code == SOLVE_TOO_FEW_POINTS || code == SOLVE_TOO_MANY_POINTS) {
        if (summary) *summary = own;
        return code;
    }
    const PointPlane plane = FitPointPlane(points);
    // Points on one line, at one place, or seen on one line (never placed,
    // say) fix no camera, whatever the refinement makes of them.
    if (plane.line || ScreenPositionsOnALine(points)) {
        camera.valid = 0;
        if (summary) *summary = own;
        return SOLVE_NO_CAMERA_FIXED;
    }
    if (code == SOLVE_OK) code = CheckRefinedCamera(camera, points, settings, plane, own);

    // Without a selected camera both starts run; a selected camera is the
    // user's start, and the homography start is tried only when it fails.
    // A held eye is the start camera's, so no other start is tried.
    if (plane.flat && !settings.freezePosition && (own.start == StartKind::Estimate || code != SOLVE_OK)) {
        SolverCamera flat;
        if (HomographyStart(flat, points, plane)) {
            // A frozen field of view is the user's, whatever the plane's
            // homography says; the run finds the best camera with it.
            if (settings.freezeFov) flat.focal = camera.focal;
            SolveSummary other;
            other.start = StartKind::Homography;
            int otherCode = RefineCamera(flat, points, settings, &other);
            if (otherCode == SOLVE_OK) otherCode = CheckRefinedCamera(flat, points, settings, plane, other);
            if (otherCode == SOLVE_OK && (code != SOLVE_OK || flat.error < camera.error)) {
                camera = flat;
                own = other;
                code = SOLVE_OK;
            }
        }
    }
    // The entries show the answered camera's projections (the other run may
    // have been measured last).
    if (code == SOLVE_OK)
        MeasureError(camera, points);
    else
        camera.valid = 0;
    if (summary) *summary = own;
    return code;
}
