// Projection through the solver's camera and the measured error figures.
#include "lensfit/solver/projection.h"

#include "lensfit/solver/measure_point.h"

using solver_detail::MeasurePoint;
using solver_detail::RootMeanSquare;

int CountActive(ControlPointSource& points) {
    int n = 0;
    for (int i = 0, count = points.Count(); i < count; ++i)
        if (points.Entry(i).active) ++n;
    return n;
}

ScreenPoint ProjectPoint(const SolverCamera& camera, const Point3& w) {
    if (!camera.valid) return {};
    // q is the point in camera coordinates; in front of the eye q.z < 0, so
    // +x on screen is the camera's right and +y its down.
    Point3 q = (w - camera.position) * camera.inverseRotation;
    float s = camera.focal / q.z;
    return {-s * q.x, s * q.y};
}

void MeasureError(SolverCamera& camera, ControlPointSource& points) {
    if (!camera.valid) return;
    float sum = 0.0f;
    int n = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        ControlPoint& entry = points.Entry(i);
        if (!entry.active) continue;
        float dx, dy;
        sum = sum + MeasurePoint(camera, points.WorldPosition(i), entry, dx, dy);
        ++n;
    }
    camera.error = n == 0 ? 0.0f : RootMeanSquare(sum, n);
}

float MeasureResiduals(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& residuals) {
    // The vector is contiguous, so it is walked from its first element.
    float* e = residuals.Row(0);
    float sum = 0.0f;
    int n = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        ControlPoint& entry = points.Entry(i);
        if (!entry.active) continue;
        float dx, dy;
        sum = sum + MeasurePoint(camera, points.WorldPosition(i), entry, dx, dy);
        e[2 * n] = dx;
        e[2 * n + 1] = dy;
        ++n;
    }
    return RootMeanSquare(sum, n);
}
