// Plain-array stand-ins for the registry and the host's selection, and
// helpers that make control points by projecting known world points.
#pragma once

#include <vector>

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/solver_camera.h"

class ArrayPoints : public ControlPointSource {
public:
    std::vector<ControlPoint> entries;
    std::vector<Point3> world;

    int Count() const override { return int(entries.size()); }
    ControlPoint& Entry(int i) override { return entries[i]; }
    Point3 WorldPosition(int i) const override { return world[i]; }

    void Add(const Point3& w, float sx, float sy, bool active = true);
};

struct SelectedNode {
    SuperClassCode superClass = CAMERA_SUPER_CLASS;
    Matrix3 transform;
    float fov = 0.7853982f;
};

class ArraySelection : public CameraSource {
public:
    std::vector<SelectedNode> nodes;

    int SelectedCount() const override { return int(nodes.size()); }
    SuperClassCode SelectedSuperClass(int i) const override { return nodes[i].superClass; }
    Matrix3 SelectedTransform(int i) const override { return nodes[i].transform; }
    float SelectedCameraFov(int i) const override { return nodes[i].fov; }
};

// A valid camera at eye, looking at target, with up roughly along up, and a
// field of view across the width in degrees.
SolverCamera LookAtCamera(const Point3& eye, const Point3& target, const Point3& up, float fovDeg);

// Entries for the world points as seen through the camera.
ArrayPoints ProjectThrough(const SolverCamera& camera, const std::vector<Point3>& world);

// Largest distance between corresponding rotation rows.
float RotationDistance(const SolverCamera& a, const SolverCamera& b);
float FovDegrees(const SolverCamera& camera);
