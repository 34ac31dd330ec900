/*
 * Checks the two ways of getting a starting camera: an estimate from control points, and a copy of
 * a selected camera node. The estimate looks along the plane of the points from a distance of four
 * times their largest box side. The node path first needs an index from FindStartCamera, then
 * StartFromCamera reads the transform and field of view at that index. In both, valid stays 0 when
 * there is nothing to start from.
 */
#include <gtest/gtest.h>

#include "host/assert1.h"
#include "lensfit/solver/start_camera.h"
#include "scene_fixture.h"

namespace {

void ExpectPoint(const Point3& a, const Point3& b, float tol = 1e-6f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Three points laid out on the screen the way the xy plane looks from +z.
void AddTriangle(ArrayPoints& p, const Point3& offset = Point3(0, 0, 0)) {
    // World y goes up while screen y goes down, so the point at y = 1 is placed at -0.5.
    p.Add(Point3(0, 0, 0) + offset, 0, 0);
    p.Add(Point3(1, 0, 0) + offset, 0.5f, 0);
    p.Add(Point3(0, 1, 0) + offset, 0, -0.5f);
}

TEST(EstimateFromPoints, FacesTheTriangleFromPlusZ) {
    ArrayPoints p;
    AddTriangle(p);
    SolverCamera c;
    EstimateFromPoints(c, p);
    EXPECT_EQ(c.valid, 1);
    ExpectPoint(c.rotation[0], Point3(1, 0, 0));
    ExpectPoint(c.rotation[1], Point3(0, 1, 0));
    ExpectPoint(c.rotation[2], Point3(0, 0, 1));
    // The box runs from (0, 0, 0) to (1, 1, 0): its centre is (0.5, 0.5, 0) and its largest side
    // 1, which puts the eye 4 * 1 along +z.
    ExpectPoint(c.position, Point3(0.5f, 0.5f, 4));
    // 1 / tan(22.5 degrees), the focal length of a 45 degree field of view.
    EXPECT_NEAR(c.focal, 2.4142136f, 1e-6f);
    EXPECT_TRUE((c.rotation * c.inverseRotation).Equals(Matrix3(), 1e-6f));
}

TEST(EstimateFromPoints, InactiveEntriesChangeNothing) {
    ArrayPoints plain, mixed;
    AddTriangle(plain);
    mixed.Add(Point3(50, 50, 50), 0.9f, 0.9f, false);
    mixed.Add(Point3(0, 0, 0), 0, 0);
    mixed.Add(Point3(-9, 3, 1), -0.3f, 0.2f, false);
    mixed.Add(Point3(1, 0, 0), 0.5f, 0);
    mixed.Add(Point3(0, 1, 0), 0, -0.5f);
    mixed.Add(Point3(5, 5, 5), 0, 0, false);
    SolverCamera a, b;
    EstimateFromPoints(a, plain);
    EstimateFromPoints(b, mixed);
    // Compared exactly, because the same active points in the same order must give the same
    // arithmetic. Counting (50, 50, 50) would move the centre and stretch the box.
    EXPECT_EQ(a.position, b.position);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.rotation[i], b.rotation[i]);
}

TEST(EstimateFromPoints, ExtentIsTheLargestBoxSide) {
    // Box sides 2, 5 and 3; the eye stands 4 * 5 from the centre.
    ArrayPoints p;
    p.Add(Point3(0, 0, 0), 0, 0);
    p.Add(Point3(2, 0, 0), 0.5f, 0);
    p.Add(Point3(0, 5, 0), 0, -0.5f);
    p.Add(Point3(0, 0, 3), 0.01f, 0.01f);
    SolverCamera c;
    EstimateFromPoints(c, p);
    Point3 centre(1, 2.5f, 1.5f);
    EXPECT_NEAR(Length(c.position - centre), 20.0f, 1e-4f);
}

struct AssertCount {
    static inline int calls = 0;
    static void Record(int, const char*) { ++calls; }
};

TEST(EstimateFromPoints, FewerThanThreeActiveIsAProgrammersMistake) {
    AssertCount::calls = 0;
    AssertHandler previous = SetAssertHandler(AssertCount::Record);
    ArrayPoints p;
    p.Add(Point3(0, 0, 0), 0, 0);
    p.Add(Point3(1, 0, 0), 0.5f, 0);
    SolverCamera c;
    EstimateFromPoints(c, p);
    // Put back before the checks, so the counting handler doesn't outlive this test.
    SetAssertHandler(previous);
    EXPECT_EQ(AssertCount::calls, 1);
    EXPECT_EQ(c.valid, 0);
}

SelectedNode Other() {
    SelectedNode n;
    n.superClass = 0x10;
    return n;
}

TEST(FindStartCamera, OnlyExactlyOneSelectedCameraCounts) {
    EXPECT_EQ(FindStartCamera(nullptr), -1);
    ArraySelection s;
    EXPECT_EQ(FindStartCamera(&s), -1);
    s.nodes = {Other(), SelectedNode()};
    EXPECT_EQ(FindStartCamera(&s), 1);
    s.nodes = {SelectedNode(), Other(), SelectedNode()};
    EXPECT_EQ(FindStartCamera(&s), -1);
    s.nodes = {Other(), Other()};
    EXPECT_EQ(FindStartCamera(&s), -1);
}

TEST(StartFromCamera, ScaledNodeGivesUnitAxesAndItsPosition) {
    SolverCamera truth = LookAtCamera(Point3(2, 3, 4), Point3(0, 0, 0), Point3(0, 0, 1), 60.0f);
    ArraySelection s;
    SelectedNode n;
    // The scale stands on the left, so it stretches the axis rows and leaves the translation row
    // alone. The axes must be normalized again, but the position can be compared exactly.
    n.transform = ScaleMatrix(Point3(2, 3, 0.5f)) * CameraToSceneTransform(truth);
    n.fov = 60.0f * PI / 180.0f;
    s.nodes = {n};
    SolverCamera c;
    StartFromCamera(c, &s, 0);
    EXPECT_EQ(c.valid, 1);
    EXPECT_LT(RotationDistance(c, truth), 1e-6f);
    EXPECT_EQ(c.position, Point3(2, 3, 4));
    EXPECT_NEAR(c.focal, 1.7320508f, 1e-6f);

    // A null source must leave the camera as constructed, with valid at 0.
    SolverCamera untouched;
    StartFromCamera(untouched, nullptr, 0);
    EXPECT_EQ(untouched.valid, 0);
}

}  // namespace
