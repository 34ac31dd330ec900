// Geometry and identity types of the host: points, affine transforms, boxes,
// time intervals and class identifiers.
//
// Conventions: points are row vectors and are transformed as p * M; the
// product A * B is the transform that applies A first, then B. All
// arithmetic is on 32-bit floats. Matrix3 holds three axis rows and a
// translation row.
#pragma once

#include <cstdint>
#include <type_traits>

using SceneTime = int32_t;
using SuperClassCode = uint32_t;

class Point3 {
public:
    float x = 0, y = 0, z = 0;
    Point3() = default;
    Point3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Any mix of numbers, e.g. Point3(0, 0, 1.5f); each is rounded to float.
    template <class A, class B, class C>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && std::is_arithmetic_v<C> Point3(A x_, B y_, C z_)
        : x(float(x_)), y(float(y_)), z(float(z_)) {}

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    Point3 operator-() const { return Point3(-x, -y, -z); }
    Point3 operator+(const Point3& b) const { return Point3(x + b.x, y + b.y, z + b.z); }
    Point3 operator-(const Point3& b) const { return Point3(x - b.x, y - b.y, z - b.z); }
    Point3 operator*(float f) const { return Point3(x * f, y * f, z * f); }
    Point3 operator/(float f) const { return Point3(x / f, y / f, z / f); }
    Point3& operator+=(const Point3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    Point3& operator-=(const Point3& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    Point3& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    bool operator==(const Point3& b) const { return x == b.x && y == b.y && z == b.z; }
    bool operator!=(const Point3& b) const { return !(*this == b); }

    // Right-handed cross product.
    Point3 operator^(const Point3& b) const { return Point3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x); }
    // Dot product.
    float operator%(const Point3& b) const { return x * b.x + y * b.y + z * b.z; }

    float Length() const;
};

inline Point3 operator*(float f, const Point3& p) { return p * f; }

// Unit vector along p; the zero vector stays the zero vector.
Point3 Normalize(const Point3& p);
float Length(const Point3& p);
float DotProduct(const Point3& a, const Point3& b);
Point3 CrossProduct(const Point3& a, const Point3& b);

class Point2 {
public:
    float x = 0, y = 0;
    Point2() = default;
    Point2(float x_, float y_) : x(x_), y(y_) {}
};

// A pixel position: x to the right, y downwards from the top-left corner.
class IPoint2 {
public:
    int32_t x = 0, y = 0;
    IPoint2() = default;
    IPoint2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    bool operator==(const IPoint2& b) const { return x == b.x && y == b.y; }
};

// Affine transform: rows 0..2 are the images of the x, y and z axes, row 3
// the translation. A new Matrix3 is the identity.
class Matrix3 {
public:
    Matrix3() { IdentityMatrix(); }
    explicit Matrix3(const Point3& r0, const Point3& r1, const Point3& r2, const Point3& r3) {
        m[0] = r0;
        m[1] = r1;
        m[2] = r2;
        m[3] = r3;
    }

    void IdentityMatrix();
    void Zero();
    void SetRow(int i, const Point3& p) { m[i] = p; }
    Point3 GetRow(int i) const { return m[i]; }
    Point3& operator[](int i) { return m[i]; }
    const Point3& operator[](int i) const { return m[i]; }

    void SetTranslation(const Point3& p) { m[3] = p; }
    Point3 GetTranslation() const { return m[3]; }
    // Zeroes the translation row.
    void NoTrans() { m[3] = Point3(0.0f, 0.0f, 0.0f); }
    // Makes each axis row unit length, keeping directions and translation.
    void NoScale();
    // Post-multiplies by a scale: each axis row's components are scaled by s
    // (x components by s.x and so on); with trans, the translation too.
    void Scale(const Point3& s, bool trans = false);
    // Post-multiplies by a translation: the translation row moves by p.
    void Translate(const Point3& p) { m[3] += p; }
    // The point p * M.
    Point3 PointTransform(const Point3& p) const;
    // p * M without the translation.
    Point3 VectorTransform(const Point3& p) const;

    // A * B applies A first, then B.
    Matrix3 operator*(const Matrix3& b) const;
    Matrix3& operator*=(const Matrix3& b) {
        *this = *this * b;
        return *this;
    }
    bool operator==(const Matrix3& b) const;
    bool Equals(const Matrix3& b, float epsilon = 1e-6f) const;

private:
    Point3 m[4];
};

// p * M: the axis rows weighted by x, y and z, plus the translation row.
Point3 operator*(const Point3& p, const Matrix3& m);
Point3 VectorTransform(const Matrix3& m, const Point3& p);

Matrix3 Inverse(const Matrix3& m);
Matrix3 TransMatrix(const Point3& p);
Matrix3 ScaleMatrix(const Point3& s);
// Elementary rotations by a radians, with these senses:
//   RotateXMatrix: (x, y cos a - z sin a, y sin a + z cos a)
//   RotateYMatrix: (x cos a + z sin a, y, -x sin a + z cos a)
//   RotateZMatrix: (x cos a - y sin a, x sin a + y cos a, z)
Matrix3 RotateXMatrix(float a);
Matrix3 RotateYMatrix(float a);
Matrix3 RotateZMatrix(float a);

// Axis-aligned box; a new box is empty (pmin > pmax).
class Box3 {
public:
    Point3 pmin, pmax;
    Box3() { Init(); }
    Box3(const Point3& a, const Point3& b) : pmin(a), pmax(b) {}
    void Init();
    bool IsEmpty() const;
    Point3 Min() const { return pmin; }
    Point3 Max() const { return pmax; }
    Point3 Center() const;
    Point3 Width() const;
    // Grows the box to hold a point, or another box (an empty box adds nothing).
    Box3& operator+=(const Point3& p);
    Box3& operator+=(const Box3& b);
    // Moves every side outwards by s.
    void EnlargeBy(float s);
    bool Contains(const Point3& p) const;
};

class Box2 {
public:
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    Box2() { SetEmpty(); }
    void SetEmpty() {
        left = top = 0;
        right = bottom = -1;
    }
    bool IsEmpty() const { return left > right || top > bottom; }
    int32_t w() const { return right - left + 1; }
    int32_t h() const { return bottom - top + 1; }
    Box2& operator+=(const IPoint2& p);
    bool Contains(const IPoint2& p) const;
};

// A time range; ALL_TIME spans all time.
class Interval {
public:
    SceneTime start, end;
    Interval(SceneTime s = SceneTime(0x80000000), SceneTime e = SceneTime(0x7FFFFFFF)) : start(s), end(e) {}
    void Set(SceneTime s, SceneTime e) {
        start = s;
        end = e;
    }
    void SetInfinite() { Set(SceneTime(0x80000000), SceneTime(0x7FFFFFFF)); }
    SceneTime Start() const { return start; }
    SceneTime End() const { return end; }
    bool InInterval(SceneTime t) const { return t >= start && t <= end; }
    bool operator==(const Interval& b) const { return start == b.start && end == b.end; }
};
#define ALL_TIME Interval(SceneTime(0x80000000), SceneTime(0x7FFFFFFF))
#define NO_TIME Interval(SceneTime(0x80000000), SceneTime(0x80000000))

// Two 32-bit words that name a class together with its super class.
class Class_ID {
public:
    uint32_t a = 0, b = 0;
    Class_ID() = default;
    Class_ID(uint32_t a_, uint32_t b_) : a(a_), b(b_) {}
    uint32_t PartA() const { return a; }
    uint32_t PartB() const { return b; }
    bool operator==(const Class_ID& o) const { return a == o.a && b == o.b; }
    bool operator!=(const Class_ID& o) const { return !(*this == o); }
    bool operator<(const Class_ID& o) const { return a < o.a || (a == o.a && b < o.b); }
};

constexpr float PI = 3.14159265358979323846f;
