/*
 * Pins down the conventions that code using the geometry types depends on. Points are row vectors
 * written to the left of a matrix, so a product applies its left operand first, and the
 * translation sits in a row of its own after the three axis rows. Results that pass through
 * trigonometry or division are compared within a tolerance, while sums and products of small whole
 * numbers are compared exactly. The boxes are checked from their empty state onwards, because
 * growing and enlarging treat that state specially.
 */
#include "host/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is absolute and applies to each component. Neighbouring floats near 10 are about
// 1e-6 apart, so one rounding step there can use up the default; pass a wider one for larger or
// chained results.
void ExpectNear(const Point3& a, const Point3& b, float tol = 1e-6f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The expected function writes the rotated point out by components from the cosine c and sine s,
// so the check does not lean on the matrix code it tests.
struct RotationCase {
    const char* name;
    Matrix3 (*rotate)(float);
    Point3 (*expected)(const Point3&, float c, float s);
};

// The senses the camera solver's Jacobian is derived for; a flipped sign in
// any of them makes the refinement climb.
const RotationCase kRotations[] = {
    {"X", RotateXMatrix,
     [](const Point3& p, float c, float s) { return Point3(p.x, p.y * c - p.z * s, p.y * s + p.z * c); }},
    {"Y", RotateYMatrix,
     [](const Point3& p, float c, float s) { return Point3(p.x * c + p.z * s, p.y, -p.x * s + p.z * c); }},
    {"Z", RotateZMatrix,
     [](const Point3& p, float c, float s) { return Point3(p.x * c - p.y * s, p.x * s + p.y * c, p.z); }},
};

// The three angles give different sign pairs: sine and cosine are both positive at 0.4, only the
// sine is negative at -1.1, and only the cosine at 2.0. The point's components differ in size, so
// a swapped axis shows as well.
TEST(Matrix3, RotationsHaveTheHostsSenses) {
    const Point3 p(0.3f, -1.2f, 2.5f);
    for (const RotationCase& rc : kRotations) {
        for (float a : {0.4f, -1.1f, 2.0f}) {
            SCOPED_TRACE(rc.name);
            ExpectNear(p * rc.rotate(a), rc.expected(p, std::cos(a), std::sin(a)), 1e-5f);
        }
    }
}

TEST(Matrix3, QuarterTurnsMoveAxesAsExpected) {
    const float q = PI / 2;
    ExpectNear(Point3(0, 1, 0) * RotateXMatrix(q), Point3(0, 0, 1));
    ExpectNear(Point3(0, 0, 1) * RotateYMatrix(q), Point3(1, 0, 0));
    ExpectNear(Point3(1, 0, 0) * RotateZMatrix(q), Point3(0, 1, 0));
}

TEST(Matrix3, ProductAppliesLeftOperandFirst) {
    Matrix3 a = RotateZMatrix(PI / 2);
    Matrix3 b = TransMatrix(Point3(10, 0, 0));
    // Rotate (1, 0, 0) to (0, 1, 0), then move it.
    ExpectNear(Point3(1, 0, 0) * (a * b), Point3(10, 1, 0));
    // Move first, then rotate (11, 0, 0) to (0, 11, 0).
    ExpectNear(Point3(1, 0, 0) * (b * a), Point3(0, 11, 0), 1e-5f);
}

// The unequal scale factors matter: a transposed rotation part would pass for the inverse of a
// pure rotation, but not here.
TEST(Matrix3, InverseUndoesAnAffineTransform) {
    Matrix3 m =
        RotateXMatrix(0.3f) * RotateYMatrix(-0.7f) * ScaleMatrix(Point3(2, 3, 0.5f)) * TransMatrix(Point3(4, -5, 6));
    Matrix3 inv = Inverse(m);
    EXPECT_TRUE((m * inv).Equals(Matrix3(), 1e-5f));
    EXPECT_TRUE((inv * m).Equals(Matrix3(), 1e-5f));
    const Point3 p(1, 2, 3);
    ExpectNear((p * m) * inv, p, 1e-5f);
}

TEST(Matrix3, NoScaleKeepsDirectionsAndTranslation) {
    // Scaling first stretches each axis row along its own direction.
    Matrix3 m = ScaleMatrix(Point3(2, 3, 4)) * RotateZMatrix(0.5f) * TransMatrix(Point3(1, 2, 3));
    Matrix3 r = RotateZMatrix(0.5f);
    m.NoScale();
    // With both rows of unit length, a dot product of 1 means the same direction; a row flipped by
    // NoScale would give -1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m[i].Length(), 1.0f, 1e-6f);
        EXPECT_NEAR(m[i] % r[i], 1.0f, 1e-6f) << "row " << i;
    }
    ExpectNear(m.GetTranslation(), Point3(1, 2, 3));
    m.NoTrans();
    EXPECT_EQ(m.GetTranslation(), Point3(0, 0, 0));
}

// Scale leaves the translation alone unless its second argument is true. The two calls turn the
// axis rows into 4, 9 and 16 along their axes, and the second one makes the translation (2, 3, 4).
// After Translate it is (3, 3, 4), so (1, 0, 0) lands at (4 + 3, 3, 4).
TEST(Matrix3, ScaleAndTranslatePostMultiply) {
    Matrix3 m = TransMatrix(Point3(1, 1, 1));
    m.Scale(Point3(2, 3, 4));
    EXPECT_EQ(m.GetTranslation(), Point3(1, 1, 1));
    m.Scale(Point3(2, 3, 4), true);
    EXPECT_EQ(m.GetTranslation(), Point3(2, 3, 4));
    m.Translate(Point3(1, 0, 0));
    EXPECT_EQ(Point3(1, 0, 0) * m, Point3(7, 3, 4));
}

TEST(Point3, CrossProductIsRightHanded) {
    EXPECT_EQ(Point3(1, 0, 0) ^ Point3(0, 1, 0), Point3(0, 0, 1));
    EXPECT_EQ(Point3(0, 1, 0) ^ Point3(0, 0, 1), Point3(1, 0, 0));
}

// The first vector has length 5. A zero vector has no direction and must come back as it is, not
// as the result of a division by zero.
TEST(Point3, NormalizeGivesUnitLengthAndKeepsZero) {
    ExpectNear(Normalize(Point3(3, 0, 4)), Point3(0.6f, 0, 0.8f));
    EXPECT_EQ(Normalize(Point3(0, 0, 0)), Point3(0, 0, 0));
}

TEST(Box3, StartsEmptyAndGrowsByPointsAndBoxes) {
    Box3 b;
    EXPECT_TRUE(b.IsEmpty());
    b += Point3(1, 2, 3);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.Min(), Point3(1, 2, 3));
    EXPECT_EQ(b.Max(), Point3(1, 2, 3));
    b += Point3(-1, 5, 0);
    EXPECT_EQ(b.Min(), Point3(-1, 2, 0));
    EXPECT_EQ(b.Max(), Point3(1, 5, 3));

    Box3 other;
    b += other;  // an empty box adds nothing
    EXPECT_EQ(b.Min(), Point3(-1, 2, 0));
    other += Point3(10, -10, 1);
    b += other;
    EXPECT_EQ(b.Min(), Point3(-1, -10, 0));
    EXPECT_EQ(b.Max(), Point3(10, 5, 3));
}

TEST(Box3, EnlargeByMovesEverySideButLeavesEmptyBoxEmpty) {
    Box3 b(Point3(0, 0, 0), Point3(1, 2, 3));
    b.EnlargeBy(0.5f);
    EXPECT_EQ(b.Min(), Point3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(b.Max(), Point3(1.5f, 2.5f, 3.5f));
    // Enlarging must not turn the empty state into a real box, however large the amount.
    Box3 empty;
    empty.EnlargeBy(100.0f);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Box2, GrowsFromEmpty) {
    Box2 b;
    EXPECT_TRUE(b.IsEmpty());
    b += IPoint2(5, 7);
    b += IPoint2(2, 9);
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.right, 5);
    EXPECT_EQ(b.top, 7);
    EXPECT_EQ(b.bottom, 9);
    EXPECT_TRUE(b.Contains(IPoint2(3, 8)));
    EXPECT_FALSE(b.Contains(IPoint2(6, 8)));
}

// The ends are the smallest and largest 32-bit integers, compared here as bit patterns.
TEST(Interval, ForeverSpansAllTime) {
    Interval all = ALL_TIME;
    EXPECT_EQ(uint32_t(all.Start()), 0x80000000u);
    EXPECT_EQ(uint32_t(all.End()), 0x7FFFFFFFu);
    EXPECT_TRUE(all == Interval());
    EXPECT_TRUE(all.InInterval(INT32_MIN));
    EXPECT_TRUE(all.InInterval(INT32_MAX));
}

TEST(ClassId, ComparesBothWords) {
    EXPECT_EQ(Class_ID(0x1001, 0), Class_ID(0x1001, 0));
    EXPECT_NE(Class_ID(0x1001, 0), Class_ID(0x1001, 1));
    // The first word decides the order, although the second word is larger on the left.
    EXPECT_TRUE(Class_ID(1, 5) < Class_ID(2, 0));
}

}  // namespace
