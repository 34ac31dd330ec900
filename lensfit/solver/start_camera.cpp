// The start camera: the one selected scene camera, or an estimate that faces
// the active points.
#include "lensfit/solver/start_camera.h"

#include <cmath>

#include "host/assert1.h"

namespace {

// Eye distance from the box centre, in largest box sides.
constexpr float kDistanceFactor = 4.0f;
// Half of the estimate's 45 degree field of view.
constexpr float kEstimateHalfAngle = 0.3926990816875f;

bool IsCamera(const CameraSource& cameras, int i) { return cameras.SelectedSuperClass(i) == CAMERA_SUPER_CLASS; }

}  // namespace

int FindStartCamera(const CameraSource* cameras) {
    if (!cameras) return -1;
    int selected = cameras->SelectedCount();
    if (selected <= 0) return -1;
    int found = 0;
    for (int i = 0; i < selected; ++i)
        if (IsCamera(*cameras, i)) ++found;
    // Two selected cameras are as good as none: the choice would be a guess.
    if (found != 1) return -1;
    for (int i = 0; i < selected; ++i)
        if (IsCamera(*cameras, i)) return i;
    return -1;
}

void StartFromCamera(SolverCamera& camera, const CameraSource* cameras, int selected) {
    if (!cameras) return;
    CameraFromScene(camera, cameras->SelectedTransform(selected), cameras->SelectedCameraFov(selected));
}

void EstimateFromPoints(SolverCamera& camera, ControlPointSource& points) {
    const int count = points.Count();
    int ref = -1;
    int active = 0;
    Point3 lo, hi;
    for (int i = 0; i < count; ++i) {
        if (!points.Entry(i).active) continue;
        Point3 w = points.WorldPosition(i);
        if (ref < 0) {
            ref = i;
            lo = hi = w;
        }
        for (int a = 0; a < 3; ++a) {
            if (w[a] < lo[a]) lo[a] = w[a];
            if (w[a] > hi[a]) hi[a] = w[a];
        }
        ++active;
    }
    if (active < 3) {
        assert1(__LINE__, __FILE__);
        return;
    }

    Point3 centre = (lo + hi) * 0.5f;
    float extent = hi.x - lo.x;
    if (hi.y - lo.y > extent) extent = hi.y - lo.y;
    if (hi.z - lo.z > extent) extent = hi.z - lo.z;

    // A: the world direction along which points move right on the screen;
    // B: the one along which they move up (screen y grows downwards). Each
    // is a sum of world differences weighted by screen differences from the
    // reference point.
    const ControlPoint& r = points.Entry(ref);
    const Point3 wr = points.WorldPosition(ref);
    const float rx = r.screenX, ry = r.screenY;
    Point3 A(0.0f, 0.0f, 0.0f), B(0.0f, 0.0f, 0.0f);
    for (int j = ref + 1; j < count; ++j) {
        const ControlPoint& e = points.Entry(j);
        if (!e.active) continue;
        Point3 d = points.WorldPosition(j) - wr;
        float sdx = e.screenX - rx;
        float sdy = e.screenY - ry;
        B = B - d * sdy;
        A = A + d * sdx;
    }
    B = Normalize(B);
    A = Normalize(A);
    Point3 Z = Normalize(A ^ B);
    camera.position = centre + Z * (kDistanceFactor * extent);
    // The measured up direction averaged with the one exactly perpendicular
    // to A; both already lie in the plane perpendicular to Z.
    Point3 Y = Normalize(B + (Z ^ A));
    Point3 X = Normalize(Y ^ Z);
    camera.rotation.IdentityMatrix();
    camera.rotation.SetRow(0, X);
    camera.rotation.SetRow(1, Y);
    camera.rotation.SetRow(2, Z);
    camera.inverseRotation = Inverse(camera.rotation);
    camera.valid = 1;
    camera.focal = 1.0f / std::tan(kEstimateHalfAngle);
}
