// The Gauss-Newton step applied to the camera: every parameter moves by -D.
#include "lensfit/solver/refinement.h"

namespace {

// A step may lower the focal term by at most this fraction of it.
constexpr float kLargestFocalDecrease = 0.5f;

}  // namespace

void ApplyUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov) {
    const float* d = D.data;
    if (!d) return;
    // The eye on the camera's axes before the turn.
    Point3 c = camera.position * camera.inverseRotation;
    // The small turns about the camera's x, y and z axes, x first.
    Matrix3 turn = RotateXMatrix(-d[3]) * RotateYMatrix(-d[4]) * RotateZMatrix(-d[5]);
    camera.inverseRotation = camera.inverseRotation * turn;
    camera.rotation = Inverse(camera.inverseRotation);
    c = c - Point3(d[0], d[1], d[2]);
    camera.position = c * camera.rotation;
    if (!freezeFov && D.rows * D.cols >= 7) {
        // Halving at most keeps f positive; an increase is not limited.
        float d6 = d[6];
        if (d6 > kLargestFocalDecrease * camera.focal) d6 = kLargestFocalDecrease * camera.focal;
        camera.focal = camera.focal - d6;
    }
}
