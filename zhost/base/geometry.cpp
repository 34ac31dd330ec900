// Point arithmetic of the host's geometry library.
#include "host/geometry.h"

#include <cmath>

float Point3::Length() const { return std::sqrt(x * x + y * y + z * z); }

float Length(const Point3& p) { return p.Length(); }

Point3 Normalize(const Point3& p) {
    float len = p.Length();
    // The zero vector has no direction; it stays what it is.
    if (len == 0.0f) return p;
    return Point3(p.x / len, p.y / len, p.z / len);
}

float DotProduct(const Point3& a, const Point3& b) { return a % b; }

Point3 CrossProduct(const Point3& a, const Point3& b) { return a ^ b; }
