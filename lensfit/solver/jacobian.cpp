// The Jacobian of the screen projection in the solver's parameters.
//
// With P = w * inverseRotation and c = position * inverseRotation, the point
// in camera coordinates is (dx, dy, dz) = P - c, and
//   sx = -f dx / dz,   sy = f dy / dz.
// The rotation columns are derived for small angles about the camera's x, y
// and z axes with the host's rotation senses; a sign flip there turns the
// descent into a climb.
#include "lensfit/solver/refine_steps.h"
#include "lensfit/solver/refinement.h"

namespace solver_detail {

void FillJacobian(const SolverCamera& camera, const Point3* world, int n, int k, int stride, float* J) {
    const Matrix3& toCamera = camera.inverseRotation;
    const Point3 c = camera.position * toCamera;
    const float f = camera.focal;
    for (int i = 0; i < n; ++i) {
        const Point3 P = world[i] * toCamera;
        const float dx = P.x - c.x, dy = P.y - c.y, dz = P.z - c.z;
        const float dz2 = dz * dz;
        float* sx = J + (2 * i) * stride;
        float* sy = sx + stride;
        sx[0] = f / dz;
        sy[0] = 0.0f;
        sx[1] = 0.0f;
        sy[1] = -f / dz;
        sx[2] = -f * dx / dz2;
        sy[2] = f * dy / dz2;
        sx[3] = f * dx * P.y / dz2;
        sy[3] = -(f * P.z / dz + f * dy * P.y / dz2);
        sx[4] = -(f * P.z / dz + f * dx * P.x / dz2);
        sy[4] = f * dy * P.x / dz2;
        sx[5] = f * P.y / dz;
        sy[5] = f * P.x / dz;
        if (k == 7) {
            sx[6] = -dx / dz;
            sy[6] = dy / dz;
        }
    }
}

}  // namespace solver_detail

void BuildJacobian(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& J) {
    solver_detail::ActivePoints active;
    solver_detail::GatherActive(points, active);
    if (!J.data || J.rows != 2 * active.Count() || (J.cols != 6 && J.cols != 7)) return;
    solver_detail::FillJacobian(camera, active.world.data(), active.Count(), J.cols, J.cols, J.data);
}
