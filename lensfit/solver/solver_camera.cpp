// Conversions between the solver's camera and a scene camera.
#include "lensfit/solver/solver_camera.h"

#include <cmath>

Matrix3 CameraToSceneTransform(const SolverCamera& camera) { return camera.rotation * TransMatrix(camera.position); }

float CameraToSceneFov(const SolverCamera& camera) { return 2.0f * std::atan2(1.0f / camera.focal, 1.0f); }

void CameraFromScene(SolverCamera& camera, const Matrix3& nodeTransform, float fov) {
    camera.focal = 1.0f / std::tan(fov * 0.5f);
    camera.rotation = nodeTransform;
    camera.position = nodeTransform.GetTranslation();
    // Only the orientation: a scaled camera node still gives unit axes.
    camera.rotation.NoTrans();
    camera.rotation.NoScale();
    camera.inverseRotation = Inverse(camera.rotation);
    camera.valid = 1;
}
