/*
 * Checks the camera model by hand-worked numbers: a world point is projected to the screen, the
 * miss against its marked place is measured, and a camera is carried to a scene transform and
 * field of view and back. Most cases use a camera at the origin looking along -z with focal length
 * 1, so a point at depth 1 projects to its own x and to minus its y. The two measuring functions
 * share the projection and the per-point errors, but only MeasureError stores the total in the
 * camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lensfit/solver/projection.h"
#include "scene_fixture.h"

namespace {

SolverCamera OriginCamera() {
    SolverCamera c;
    c.focal = 1.0f;
    c.valid = 1;
    return c;
}

TEST(ProjectPoint, InvalidCameraProjectsToOrigin) {
    SolverCamera c = OriginCamera();
    c.valid = 0;
    ScreenPoint s = ProjectPoint(c, Point3(1, 0, -1));
    EXPECT_EQ(s.x, 0.0f);
    EXPECT_EQ(s.y, 0.0f);
}

TEST(ProjectPoint, RightIsPlusXAndUpIsMinusY) {
    SolverCamera c = OriginCamera();
    ScreenPoint right = ProjectPoint(c, Point3(1, 0, -1));
    EXPECT_EQ(right.x, 1.0f);
    EXPECT_EQ(right.y, 0.0f);
    ScreenPoint up = ProjectPoint(c, Point3(0, 1, -1));
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.y, -1.0f);
}

// At depth zero the division has no finite result, and the projection passes that on instead of
// hiding it, so callers have to expect it.
TEST(ProjectPoint, PointAtEyeDepthIsNotFinite) {
    ScreenPoint s = ProjectPoint(OriginCamera(), Point3(1, 1, 0));
    EXPECT_FALSE(std::isfinite(s.x));
}

TEST(ProjectPoint, MovedAndTurnedCamera) {
    // A field of view of 90 degrees gives focal length 1, and the eye is 10 away: y = 1 lands at
    // 1/10 = 0.1, and z = 2 at -2/10 = -0.2.
    SolverCamera c = LookAtCamera(Point3(10, 0, 0), Point3(0, 0, 0), Point3(0, 0, 1), 90.0f);
    // Looking along -x with z up, the world's +y is to the camera's right.
    ScreenPoint s = ProjectPoint(c, Point3(0, 1, 0));
    EXPECT_NEAR(s.x, 0.1f, 1e-6f);
    EXPECT_NEAR(s.y, 0.0f, 1e-6f);
    s = ProjectPoint(c, Point3(0, 0, 2));
    EXPECT_NEAR(s.y, -0.2f, 1e-6f);
}

// Two active points that miss by (3, 4) and (0, 0) and an inactive one.
ArrayPoints MissingPoints() {
    ArrayPoints p;
    // The point projects to (1, 0) and is marked at (-2, -4), which makes the miss (3, 4) and its
    // length 5.
    p.Add(Point3(1, 0, -1), 1 - 3.0f, 0 - 4.0f);
    p.Add(Point3(7, 7, -1), 99, 99, false);
    p.Add(Point3(0, 1, -1), 0, -1);
    return p;
}

TEST(MeasureError, PointErrorsAndRootMeanSquareOverCoordinates) {
    SolverCamera c = OriginCamera();
    ArrayPoints p = MissingPoints();
    // A value no projection here would give, to show whether the inactive entry is written.
    p.entries[1].projX = 11;
    MeasureError(c, p);
    EXPECT_EQ(p.entries[0].pointError, 5.0f);
    EXPECT_EQ(p.entries[2].pointError, 0.0f);
    EXPECT_EQ(p.entries[0].projX, 1.0f);
    EXPECT_EQ(p.entries[2].projY, -1.0f);
    // The mean runs over coordinates, two for each active point: sqrt((9 + 16 + 0 + 0) / 4) = 2.5.
    // Dividing by the two points would give about 3.54.
    EXPECT_EQ(c.error, 2.5f);
    EXPECT_EQ(p.entries[1].projX, 11.0f);  // inactive entries are left alone
}

TEST(MeasureError, InvalidCameraChangesNothing) {
    SolverCamera c = OriginCamera();
    c.valid = 0;
    c.error = 7;
    ArrayPoints p = MissingPoints();
    p.entries[0].pointError = 3;
    MeasureError(c, p);
    EXPECT_EQ(c.error, 7.0f);
    EXPECT_EQ(p.entries[0].pointError, 3.0f);
    EXPECT_EQ(p.entries[0].projX, 0.0f);
}

// The old error of 7 must be replaced by zero, not kept and not turned into 0/0.
TEST(MeasureError, NoActiveEntryGivesZero) {
    SolverCamera c = OriginCamera();
    c.error = 7;
    ArrayPoints p;
    p.Add(Point3(1, 0, -1), 0, 0, false);
    MeasureError(c, p);
    EXPECT_EQ(c.error, 0.0f);
}

TEST(MeasureResiduals, WritesOneContiguousRunAndLeavesCameraError) {
    SolverCamera c = OriginCamera();
    c.error = 7;
    ArrayPoints p = MissingPoints();
    DenseMatrix e;
    // Two rows for each of the two active points. The inactive one between them takes no rows, so
    // the third entry fills rows 2 and 3.
    e.Resize(4, 1);
    EXPECT_EQ(MeasureResiduals(c, p, e), 2.5f);
    // The sign is projected minus marked: 1 - (-2) = 3.
    EXPECT_EQ(e.data[0], 3.0f);
    EXPECT_EQ(e.data[1], 4.0f);
    EXPECT_EQ(e.data[2], 0.0f);
    EXPECT_EQ(e.data[3], 0.0f);
    EXPECT_EQ(c.error, 7.0f);
    EXPECT_EQ(p.entries[0].pointError, 5.0f);
}

TEST(SceneCamera, RoundTripThroughTransformAndFov) {
    SolverCamera c = LookAtCamera(Point3(3, -4, 5), Point3(0, 1, 0), Point3(0, 0, 1), 45.0f);
    Matrix3 tm = CameraToSceneTransform(c);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tm[i], c.rotation[i]);
    EXPECT_EQ(tm.GetTranslation(), c.position);
    SolverCamera focal;
    // 1 / tan(22.5 degrees), so the field of view is 45 degrees, given in radians.
    focal.focal = 2.4142136f;
    EXPECT_NEAR(CameraToSceneFov(focal), PI / 4, 1e-6f);

    SolverCamera back;
    CameraFromScene(back, tm, CameraToSceneFov(c));
    EXPECT_EQ(back.valid, 1);
    // The focal length has gone through an angle and back, so it gets a tolerance; the position
    // must return exactly.
    EXPECT_NEAR(back.focal, c.focal, 1e-5f);
    EXPECT_EQ(back.position, c.position);
    EXPECT_LT(RotationDistance(back, c), 1e-6f);
}

}  // namespace
