// Matrix3: affine transforms on row vectors (p * M), products that apply the
// left operand first, and the elementary rotations.
#include <cmath>

#include "host/geometry.h"

void Matrix3::IdentityMatrix() {
    m[0] = Point3(1.0f, 0.0f, 0.0f);
    m[1] = Point3(0.0f, 1.0f, 0.0f);
    m[2] = Point3(0.0f, 0.0f, 1.0f);
    m[3] = Point3(0.0f, 0.0f, 0.0f);
}

void Matrix3::Zero() {
    for (Point3& r : m) r = Point3(0.0f, 0.0f, 0.0f);
}

void Matrix3::NoScale() {
    for (int i = 0; i < 3; ++i) m[i] = Normalize(m[i]);
}

void Matrix3::Scale(const Point3& s, bool trans) {
    int last = trans ? 4 : 3;
    for (int i = 0; i < last; ++i) m[i] = Point3(m[i].x * s.x, m[i].y * s.y, m[i].z * s.z);
}

Point3 Matrix3::VectorTransform(const Point3& p) const {
    return Point3(p.x * m[0].x + p.y * m[1].x + p.z * m[2].x, p.x * m[0].y + p.y * m[1].y + p.z * m[2].y,
                  p.x * m[0].z + p.y * m[1].z + p.z * m[2].z);
}

Point3 Matrix3::PointTransform(const Point3& p) const { return VectorTransform(p) + m[3]; }

Matrix3 Matrix3::operator*(const Matrix3& b) const {
    // Each row of this matrix carried through b: the axis rows as directions,
    // the translation row as a point.
    Matrix3 r;
    for (int i = 0; i < 3; ++i) r.m[i] = b.VectorTransform(m[i]);
    r.m[3] = b.PointTransform(m[3]);
    return r;
}

bool Matrix3::operator==(const Matrix3& b) const {
    for (int i = 0; i < 4; ++i)
        if (m[i] != b.m[i]) return false;
    return true;
}

bool Matrix3::Equals(const Matrix3& b, float epsilon) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[i][j] - b.m[i][j]) > epsilon) return false;
    return true;
}

Point3 operator*(const Point3& p, const Matrix3& m) { return m.PointTransform(p); }

Point3 VectorTransform(const Matrix3& m, const Point3& p) { return m.VectorTransform(p); }

Matrix3 Inverse(const Matrix3& a) {
    // The 3 x 3 part is inverted through its cofactors; the translation of the
    // inverse is the negated translation carried through that inverse. A
    // singular matrix has no inverse and yields the identity.
    const Point3 &r0 = a[0], &r1 = a[1], &r2 = a[2];
    Point3 c0 = r1 ^ r2, c1 = r2 ^ r0, c2 = r0 ^ r1;
    float det = r0 % c0;
    if (det == 0.0f) return Matrix3();
    float inv = 1.0f / det;
    // Column j of the inverse is c_j / det, so row i holds component i of each.
    Matrix3 r(Point3(c0.x * inv, c1.x * inv, c2.x * inv), Point3(c0.y * inv, c1.y * inv, c2.y * inv),
              Point3(c0.z * inv, c1.z * inv, c2.z * inv), Point3(0.0f, 0.0f, 0.0f));
    r.SetTranslation(-r.VectorTransform(a.GetTranslation()));
    return r;
}

Matrix3 TransMatrix(const Point3& p) {
    Matrix3 r;
    r.SetTranslation(p);
    return r;
}

Matrix3 ScaleMatrix(const Point3& s) {
    Matrix3 r;
    r.Scale(s);
    return r;
}

// The rows are the images of the axes, so each sense in the header reads off
// as the coefficients of x, y and z.
Matrix3 RotateXMatrix(float a) {
    float c = std::cos(a), s = std::sin(a);
    return Matrix3(Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, c, s), Point3(0.0f, -s, c), Point3(0.0f, 0.0f, 0.0f));
}

Matrix3 RotateYMatrix(float a) {
    float c = std::cos(a), s = std::sin(a);
    return Matrix3(Point3(c, 0.0f, -s), Point3(0.0f, 1.0f, 0.0f), Point3(s, 0.0f, c), Point3(0.0f, 0.0f, 0.0f));
}

Matrix3 RotateZMatrix(float a) {
    float c = std::cos(a), s = std::sin(a);
    return Matrix3(Point3(c, s, 0.0f), Point3(-s, c, 0.0f), Point3(0.0f, 0.0f, 1.0f), Point3(0.0f, 0.0f, 0.0f));
}
