// The refinement's steps with the eye held where the start camera has it
// (a camera on a surveyed tripod): the parameters are three small turns
// about the camera's own axes through the eye, and the focal term unless it
// is frozen too.
//
// With d = (w - position) * inverseRotation the point in camera
// coordinates, a turn about the camera's x axis moves it by (0, -dz, dy),
// about y by (dz, 0, -dx) and about z by (-dy, dx, 0), so that for
// sx = -f dx / dz and sy = f dy / dz the columns are those of the free
// solve's turns with d in place of the turned world point.
#include "lensfit/solver/refine_steps.h"
#include "lensfit/solver/refinement.h"

namespace solver_detail {

void FillFixedEyeJacobian(const SolverCamera& camera, const Point3* world, int n, int k, float* J) {
    const float f = camera.focal;
    for (int i = 0; i < n; ++i) {
        const Point3 d = (world[i] - camera.position) * camera.inverseRotation;
        const float dz2 = d.z * d.z;
        float* sx = J + (2 * i) * k;
        float* sy = sx + k;
        sx[0] = f * d.x * d.y / dz2;
        sy[0] = -(f * d.z / d.z + f * d.y * d.y / dz2);
        sx[1] = -(f * d.z / d.z + f * d.x * d.x / dz2);
        sy[1] = f * d.y * d.x / dz2;
        sx[2] = f * d.y / d.z;
        sy[2] = f * d.x / d.z;
        if (k == 4) {
            sx[3] = -d.x / d.z;
            sy[3] = d.y / d.z;
        }
    }
}

void ApplyFixedEyeUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov) {
    const float* d = D.data;
    if (!d) return;
    const Matrix3 turn = RotateXMatrix(-d[0]) * RotateYMatrix(-d[1]) * RotateZMatrix(-d[2]);
    camera.inverseRotation = camera.inverseRotation * turn;
    camera.rotation = Inverse(camera.inverseRotation);
    if (!freezeFov && D.rows * D.cols >= 4) {
        float d3 = d[3];
        if (d3 > 0.5f * camera.focal) d3 = 0.5f * camera.focal;
        camera.focal = camera.focal - d3;
    }
}

}  // namespace solver_detail
