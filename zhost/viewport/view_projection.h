// ViewProjection: how a viewport maps the world onto its window. The view
// is a camera: an eye point, a rotation whose rows are the view's right, up
// and backward axes in world coordinates (it looks along its own -Z), and a
// focal term f = 1 / tan(fov / 2) with the field of view across the width.
// With hw = W / 2 and hh = H / 2 (whole numbers, truncating), a world point
// w goes to
//   q = (w - eye) * inverseRotation,  s = f / q.z,
//   sx = -s * q.x,  sy = s * q.y,
//   px = (sx + 1) * hw,  py = sy * hw + hh
// in window pixels from the top-left corner, the same arithmetic, in the
// same order, as the camera solver's projection, so the two agree bit for
// bit.
#pragma once

#include "host/geometry.h"

namespace zhost {

// View-space depth in front of the eye where lines and faces are cut.
inline constexpr float NEAR_DEPTH = 1e-3f;

// A camera transform (rows right, up, backward, eye) that looks from eye
// at target with up as near as possible to the given up direction.
Matrix3 LookAtTransform(const Point3& eye, const Point3& target, const Point3& up = Point3(0, 0, 1));

// p * m, with the arithmetic of Matrix3::PointTransform in the same order
// (so the same bits), inline: every line and marker of a redraw goes
// through it.
inline Point3 TransformPoint(const Point3& p, const Matrix3& m) {
    const Point3 &a = m[0], &b = m[1], &c = m[2], &t = m[3];
    return Point3(p.x * a.x + p.y * b.x + p.z * c.x + t.x, p.x * a.y + p.y * b.y + p.z * c.y + t.y,
                  p.x * a.z + p.y * b.z + p.z * c.z + t.z);
}

struct ViewProjection {
    Point3 eye;
    Matrix3 rotation;         // view to world, no translation
    Matrix3 inverseRotation;  // world to view
    float focal = 1.0f;
    int width = 640, height = 480;

    // From a camera node's transform (scale and translation removed from
    // the axes) and its field of view in radians.
    static ViewProjection FromCamera(const Matrix3& nodeTM, float fov, int width, int height);

    float HalfWidth() const { return float(width / 2); }
    float HalfHeight() const { return float(height / 2); }

    Point3 WorldToView(const Point3& w) const { return TransformPoint(w - eye, inverseRotation); }
    // Window position of a point in view coordinates. Answers false when
    // the point is not in front of the eye (q.z >= 0); px, py are still
    // the plain arithmetic then.
    bool ViewToWindow(const Point3& q, float& px, float& py) const {
        float s = focal / q.z;
        float sx = -s * q.x;
        float sy = s * q.y;
        float hw = HalfWidth();
        px = (sx + 1.0f) * hw;
        py = sy * hw + HalfHeight();
        return q.z < 0.0f;
    }
    bool WorldToWindow(const Point3& w, float& px, float& py) const { return ViewToWindow(WorldToView(w), px, py); }

    // The ray from the eye through a window position in view coordinates,
    // at depth 1 (q.z = -1). For a view at least 2 pixels wide.
    Point3 ViewRay(float px, float py) const {
        float hw = HalfWidth();
        float sx = (px - hw) / hw;
        float sy = (py - HalfHeight()) / hw;
        // At q.z = -1: sx = f q.x and sy = -f q.y.
        return Point3(sx / focal, -sy / focal, -1.0f);
    }
    // Unit world direction of the ray from the eye through a window position.
    Point3 RayDirection(float px, float py) const;
    // The point where that ray meets the plane z = 0 of plane (plane to
    // world). A ray parallel to the plane or pointing away from it has no
    // such point: every coordinate of the answer is then NaN.
    Point3 MapToPlane(float px, float py, const Matrix3& plane) const;
    // Width of the view in world units at the depth of a world point.
    float WorldWidthAt(const Point3& w) const;
};

}  // namespace zhost
