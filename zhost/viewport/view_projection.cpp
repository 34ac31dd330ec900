#include "zhost/viewport/view_projection.h"

#include <cmath>
#include <limits>

namespace zhost {

Matrix3 LookAtTransform(const Point3& eye, const Point3& target, const Point3& up) {
    Point3 z = Normalize(eye - target);
    Point3 x = up ^ z;
    if (Length(x) < 1e-6f) x = Point3(0, 1, 0) ^ z;  // looking straight along up
    x = Normalize(x);
    Point3 y = z ^ x;
    return Matrix3(x, y, z, eye);
}

ViewProjection ViewProjection::FromCamera(const Matrix3& nodeTM, float fov, int width, int height) {
    ViewProjection v;
    v.focal = 1.0f / std::tan(fov * 0.5f);
    v.eye = nodeTM.GetTranslation();
    v.rotation = nodeTM;
    v.rotation.NoTrans();
    v.rotation.NoScale();
    v.inverseRotation = Inverse(v.rotation);
    v.width = width;
    v.height = height;
    return v;
}

Point3 ViewProjection::RayDirection(float px, float py) const {
    float hw = HalfWidth();
    if (hw < 1.0f) return Normalize(-rotation.GetRow(2));
    return Normalize(VectorTransform(rotation, ViewRay(px, py)));
}

Point3 ViewProjection::MapToPlane(float px, float py, const Matrix3& plane) const {
    Point3 dir = RayDirection(px, py);
    Matrix3 toPlane = Inverse(plane);
    Point3 o = eye * toPlane;
    Point3 d = VectorTransform(toPlane, dir);
    if (std::fabs(d.z) > 1e-9f) {
        float t = -o.z / d.z;
        if (t > 0.0f) {
            Point3 hit = o + d * t;
            hit.z = 0.0f;
            return hit * plane;
        }
    }
    // No point of the plane lies on the ray; any point of the ray instead
    // would be a point off the plane, taken for one on it.
    const float none = std::numeric_limits<float>::quiet_NaN();
    return Point3(none, none, none);
}

float ViewProjection::WorldWidthAt(const Point3& w) const {
    float depth = -WorldToView(w).z;
    return 2.0f * depth / focal;
}

}  // namespace zhost
