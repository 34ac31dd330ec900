// The honest checks of a refined camera.
#include "lensfit/solver/result_checks.h"

#include <cmath>

#include "lensfit/solver/projection.h"

namespace {

// Active points at or behind the eye (in front, a point's camera z is
// negative), and the active count.
int CountBehind(const SolverCamera& camera, ControlPointSource& points, int& active) {
    const Point3 back = camera.rotation.GetRow(2);
    int behind = 0;
    active = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        if (!points.Entry(i).active) continue;
        ++active;
        if (DotProduct(points.WorldPosition(i) - camera.position, back) >= 0.0f) ++behind;
    }
    return behind;
}

// The eye is on a flat target's plane when its height above the plane is
// at most this fraction of its distance from the points' centre (about
// 0.6 degrees).
constexpr float kEdgeOn = 0.01f;

int Fail(SolverCamera& camera, int code) {
    camera.valid = 0;
    return code;
}

}  // namespace

float ScreenSpread(ControlPointSource& points) {
    double sx, sy;
    const int n = ActiveScreenMean(points, sx, sy);
    if (n == 0) return 0.0f;
    double sum = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (!e.active) continue;
        sum += (e.screenX - sx) * (e.screenX - sx) + (e.screenY - sy) * (e.screenY - sy);
    }
    return float(std::sqrt(sum / (2.0 * n)));
}

void ReflectThroughPlane(SolverCamera& camera, const PointPlane& plane) {
    const Point3 n = plane.normal;
    auto mirror = [&n](const Point3& v) { return v - n * (2.0f * DotProduct(v, n)); };
    camera.position = plane.centre + mirror(camera.position - plane.centre);
    Matrix3 r;
    r.IdentityMatrix();
    for (int row = 0; row < 3; ++row) r.SetRow(row, Normalize(-mirror(camera.rotation.GetRow(row))));
    camera.rotation = r;
    camera.inverseRotation = Inverse(camera.rotation);
}

int CheckRefinedCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                       const PointPlane& plane, SolveSummary& summary) {
    if (!CameraIsFinite(camera) || !std::isfinite(camera.error)) return Fail(camera, SOLVE_NO_CAMERA_FIXED);

    int active = 0;
    int behind = CountBehind(camera, points, active);
    // A held eye is the user's: it is never moved to the mirror side.
    if (behind == active && plane.flat && !settings.freezePosition) {
        // A flat target seen from behind looks like its mirror image seen
        // from the front: the mirrored camera fits it as well.
        ReflectThroughPlane(camera, plane);
        MeasureError(camera, points);
        summary.mirrored = true;
        summary.lastError = camera.error;
        behind = CountBehind(camera, points, active);
        if (!CameraIsFinite(camera) || !std::isfinite(camera.error)) return Fail(camera, SOLVE_NO_CAMERA_FIXED);
    }
    if (behind > 0) return Fail(camera, SOLVE_POINTS_BEHIND);
    // From within its own plane a flat target is a line, whatever the
    // camera: such a fit says nothing.
    if (plane.flat) {
        const Point3 toEye = camera.position - plane.centre;
        if (std::fabs(DotProduct(toEye, plane.normal)) <= kEdgeOn * Length(toEye))
            return Fail(camera, SOLVE_NO_CAMERA_FIXED);
    }

    if (!(CameraToSceneFov(camera) * (180.0f / PI) < kWidestFovDegrees) || camera.focal <= 0.0f)
        return Fail(camera, SOLVE_FOV_AT_LIMIT);

    // With no steps asked for, the start camera is the answer as it is; with
    // a frozen field of view or position, the best camera under that
    // constraint is the answer asked for, however well it fits.
    const bool free = !settings.freezeFov && !settings.freezePosition;
    if (free && settings.iterations > 0 && camera.error > kFarFromFit * ScreenSpread(points))
        return Fail(camera, SOLVE_NO_FIT);
    return SOLVE_OK;
}
