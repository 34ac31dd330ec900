/*
 * Builds scenes whose right answer is known beforehand: a camera is made from an eye and a target,
 * world points are projected through it into control points, and a recovered camera can then be
 * measured against the first.
 */
#include "scene_fixture.h"

#include <algorithm>
#include <cmath>

#include "lensfit/solver/projection.h"

void ArrayPoints::Add(const Point3& w, float sx, float sy, bool active) {
    ControlPoint e;
    e.screenX = sx;
    e.screenY = sy;
    e.active = active ? 1 : 0;
    // Ids are the index plus one, so the first entry gets 1. It must be taken before the push_back
    // below.
    e.pointId = uint32_t(entries.size()) + 1;
    entries.push_back(e);
    world.push_back(w);
}

SolverCamera LookAtCamera(const Point3& eye, const Point3& target, const Point3& up, float fovDeg) {
    SolverCamera c;
    Point3 z = Normalize(eye - target);
    Point3 x = Normalize(up ^ z);
    Point3 y = z ^ x;
    c.rotation = Matrix3(x, y, z, Point3(0, 0, 0));
    c.inverseRotation = Inverse(c.rotation);
    c.position = eye;
    // Dividing by 360 halves the angle as it turns to radians: 60 degrees gives 1 / tan(30
    // degrees) = 1.732.
    c.focal = 1.0f / std::tan(fovDeg * PI / 360.0f);
    c.valid = 1;
    return c;
}

ArrayPoints ProjectThrough(const SolverCamera& camera, const std::vector<Point3>& world) {
    ArrayPoints points;
    for (const Point3& w : world) {
        ScreenPoint s = ProjectPoint(camera, w);
        points.Add(w, s.x, s.y);
    }
    return points;
}

float RotationDistance(const SolverCamera& a, const SolverCamera& b) {
    float worst = 0;
    for (int i = 0; i < 3; ++i) worst = std::max(worst, Length(a.rotation[i] - b.rotation[i]));
    return worst;
}

float FovDegrees(const SolverCamera& camera) { return CameraToSceneFov(camera) * 180.0f / PI; }
