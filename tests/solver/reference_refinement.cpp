/*
 * Refines a camera's position, rotation and focal term by Gauss-Newton steps so that projected
 * control points meet their screen positions. SolveCamera checks the point count, picks a start
 * and hands over to RefineCamera, which repeats measuring, building the Jacobian, solving and
 * updating. The residual matrix links these steps: its rows and the Jacobian's rows must follow
 * the same order of active points. Failures come back as negative codes, and those found during
 * refinement also clear the camera's valid flag.
 */
#include "reference_refinement.h"

#include <cmath>

#include "lensfit/solver/start_camera.h"

namespace reference {

// E needs two rows for each active point. An invalid camera projects everything to (0, 0), and
// with no active point the result is 0 / 0, a NaN.
float MeasureResiduals(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& E) {
    float sum = 0;
    int n = 0;
    float* e = E.Row(0);
    for (int i = 0; i < points.Count(); ++i) {
        ControlPoint& entry = points.Entry(i);
        if (!entry.active) continue;
        float px = 0, py = 0;
        if (camera.valid) {
            Point3 d = points.WorldPosition(i) - camera.position;
            Point3 q = d * camera.inverseRotation;
            // Points in front have negative q.z, so x keeps its sign and y is flipped. With focal
            // 1, q = (1, 0, -2) gives px = 0.5.
            px = -(camera.focal / q.z) * q.x;
            py = (camera.focal / q.z) * q.y;
        }
        entry.projX = px;
        entry.projY = py;
        float dx = px - entry.screenX;
        float dy = py - entry.screenY;
        e[2 * n] = dx;
        e[2 * n + 1] = dy;
        float d2 = dx * dx + dy * dy;
        sum = sum + d2;
        entry.pointError = std::sqrt(d2);
        n = n + 1;
    }
    return std::sqrt(sum / float(2 * n));
}

// Columns 0 to 2 are the eye in camera axes, 3 to 5 the rotations, 6 the focal term. The rotation
// columns use P and not P - c, because ApplyUpdate turns the world about its origin while c stays
// fixed.
void BuildJacobian(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& J) {
    Point3 c = camera.position * camera.inverseRotation;
    float f = camera.focal;
    int n = 0;
    for (int i = 0; i < points.Count(); ++i) {
        if (!points.Entry(i).active) continue;
        Point3 P = points.WorldPosition(i) * camera.inverseRotation;
        float dx = P.x - c.x, dy = P.y - c.y, dz = P.z - c.z;
        float dz2 = dz * dz;
        float* sx = J.Row(2 * n);
        float* sy = J.Row(2 * n + 1);
        sx[0] = f / dz;
        sx[1] = 0;
        sx[2] = -f * dx / dz2;
        sx[3] = f * dx * P.y / dz2;
        sx[4] = -(f * P.z / dz + f * dx * P.x / dz2);
        sx[5] = f * P.y / dz;
        sy[0] = 0;
        sy[1] = -f / dz;
        sy[2] = f * dy / dz2;
        sy[3] = -(f * P.z / dz + f * dy * P.y / dz2);
        sy[4] = f * dy * P.x / dz2;
        sy[5] = f * P.x / dz;
        if (J.cols == 7) {
            sx[6] = -dx / dz;
            sy[6] = dy / dz;
        }
        n = n + 1;
    }
}

int SolveNormalEquations(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D) {
    DenseMatrix Jt, A, B;
    J.TransposeInto(Jt);
    DenseMatrix::Multiply(Jt, J, A);
    // A zero return from the inversion means singular normal equations; D is then left unwritten.
    if (A.InvertInPlace() == 0.0f) return 0;
    DenseMatrix::Multiply(Jt, E, B);
    DenseMatrix::Multiply(A, B, D);
    return 1;
}

void ApplyUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov) {
    const float* d = D.Row(0);
    // The eye is taken into the old camera axes before the rotation changes and brought back with
    // the new one. Swapping the order would move the eye along with the turn and break the match
    // with the Jacobian.
    Point3 c = camera.position * camera.inverseRotation;
    Matrix3 M = RotateXMatrix(-d[3]) * RotateYMatrix(-d[4]) * RotateZMatrix(-d[5]);
    camera.inverseRotation = camera.inverseRotation * M;
    camera.rotation = Inverse(camera.inverseRotation);
    c = c - Point3(d[0], d[1], d[2]);
    camera.position = c * camera.rotation;
    if (!freezeFov) {
        float d6 = d[6];
        // One step can at most halve the focal term, which keeps a positive one positive. A rise
        // has no limit.
        if (d6 > 0.5f * camera.focal) d6 = 0.5f * camera.focal;
        camera.focal = camera.focal - d6;
    }
}

int RefineCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings) {
    int limit = settings.iterations < 0 ? 0 : settings.iterations;
    int k = settings.freezeFov ? 6 : 7;
    int N = CountActive(points);
    DenseMatrix E, J, D;
    E.Resize(2 * N, 1);
    J.Resize(2 * N, k);
    D.Resize(k, 1);
    float prevErr = 0, firstErr = 0;
    int iter = 0;
    while (iter < limit) {
        float err = reference::MeasureResiduals(camera, points, E);
        if (iter == 0) {
            firstErr = err;
        } else if (err > 10.0f * firstErr) {
            camera.valid = 0;
            return -3;
        }
        // prevErr starts at 0, so an exact start stops here before any step.
        if (std::fabs(err - prevErr) < 1e-9f) break;
        prevErr = err;
        if (err > 0.005f) {
            float* e = E.Row(0);
            // Large residuals are shrunk to an overall error of 0.005 to limit the step: at err =
            // 0.05 each is multiplied by 0.1.
            for (int i = 0; i < 2 * N; ++i) e[i] = e[i] * (0.005f / err);
        }
        reference::BuildJacobian(camera, points, J);
        if (!reference::SolveNormalEquations(J, E, D)) {
            camera.valid = 0;
            return -1;
        }
        reference::ApplyUpdate(camera, D, settings.freezeFov);
        iter = iter + 1;
    }
    // The last update may have moved the camera since the last measurement, so the error and the
    // per-point values are taken afresh.
    camera.error = reference::MeasureResiduals(camera, points, E);
    return 1;
}

int SolveCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
                const SolveSettings& settings) {
    int n = CountActive(points);
    if (n < 5) return -2;
    // The limit is on Jacobian entries: 714 points with seven columns make 9996 and pass, 715 make
    // 10010 and do not. Both refusals come before the camera is touched.
    if (2 * n * (settings.freezeFov ? 6 : 7) > 10000) return -4;
    int node = FindStartCamera(cameras);
    if (node >= 0)
        StartFromCamera(camera, cameras, node);
    else
        EstimateFromPoints(camera, points);
    return reference::RefineCamera(camera, points, settings);
}

}  // namespace reference
