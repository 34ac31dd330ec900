// Box3 and Box2: axis-aligned bounds that start empty and grow.
#include "host/geometry.h"

namespace {
constexpr float kHuge = 1.0e30f;
}

void Box3::Init() {
    pmin = Point3(kHuge, kHuge, kHuge);
    pmax = Point3(-kHuge, -kHuge, -kHuge);
}

bool Box3::IsEmpty() const { return pmin.x > pmax.x || pmin.y > pmax.y || pmin.z > pmax.z; }

Point3 Box3::Center() const { return (pmin + pmax) * 0.5f; }

Point3 Box3::Width() const { return pmax - pmin; }

Box3& Box3::operator+=(const Point3& p) {
    if (IsEmpty()) {
        pmin = pmax = p;
        return *this;
    }
    for (int i = 0; i < 3; ++i) {
        if (p[i] < pmin[i]) pmin[i] = p[i];
        if (p[i] > pmax[i]) pmax[i] = p[i];
    }
    return *this;
}

Box3& Box3::operator+=(const Box3& b) {
    if (b.IsEmpty()) return *this;
    *this += b.pmin;
    *this += b.pmax;
    return *this;
}

void Box3::EnlargeBy(float s) {
    // An empty box has no sides to move.
    if (IsEmpty()) return;
    pmin -= Point3(s, s, s);
    pmax += Point3(s, s, s);
}

bool Box3::Contains(const Point3& p) const {
    if (IsEmpty()) return false;
    for (int i = 0; i < 3; ++i)
        if (p[i] < pmin[i] || p[i] > pmax[i]) return false;
    return true;
}

Box2& Box2::operator+=(const IPoint2& p) {
    if (IsEmpty()) {
        left = right = p.x;
        top = bottom = p.y;
        return *this;
    }
    if (p.x < left) left = p.x;
    if (p.x > right) right = p.x;
    if (p.y < top) top = p.y;
    if (p.y > bottom) bottom = p.y;
    return *this;
}

bool Box2::Contains(const IPoint2& p) const {
    return !IsEmpty() && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}
