// SolverCamera: the camera under solution, and its conversions to and from a
// scene camera (node transform and field of view).
//
// The camera looks along its own -Z axis; its focal term is
// f = 1 / tan(fov / 2) for the field of view across the image width.
#pragma once

#include <cstdint>

#include "host/geometry.h"

struct SolverCamera {
    Point3 position;          // the eye point T in world coordinates
    Matrix3 rotation;         // camera to world: rows X (right), Y (up), Z (backward)
    Matrix3 inverseRotation;  // world to camera, always Inverse(rotation)
    float focal = 0.0f;       // f = 1 / tan(fov / 2)
    float error = 0.0f;       // last root-mean-square error, screen units
    int32_t valid = 0;        // 1 while the fields above hold a usable camera
};

// The node transform of a scene camera: rotation, then a move to position.
Matrix3 CameraToSceneTransform(const SolverCamera& camera);
// The scene camera's field of view in radians: 2 atan2(1 / f, 1).
float CameraToSceneFov(const SolverCamera& camera);
// Takes the camera from a node transform (scale removed) and a field of view
// in radians; sets valid to 1.
void CameraFromScene(SolverCamera& camera, const Matrix3& nodeTransform, float fov);
