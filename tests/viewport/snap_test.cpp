// Snapping a mouse position: the plain construction-plane point when
// snapping is off, object candidates through each object's Snap, and the
// grid.
#include "scene_fixture.h"

#include "zhost/viewport/snap_settings.h"

namespace zhost {
namespace {

using SnapTest = TopView;

TEST_F(SnapTest, OffAnswersThePointOnTheConstructionPlane) {
    AddMarker("m", Point3(0, 0, 0));
    IPoint2 in(323, 238), out;
    Point3 w = vp.SnapPoint(in, out, nullptr, SNAP_ON_PLANE);
    EXPECT_EQ(out, in);
    Point3 plain = vp.MapScreenToWorld(323.0f, 238.0f);
    EXPECT_EQ(w, plain);
}

TEST_F(SnapTest, ObjectCandidateWithinTheStrengthCatchesTheMouse) {
    TheSnapSettings().enabled = true;
    AddMarker("m", Point3(10, 5, 0));
    IPoint2 at = PixelOf(Point3(10, 5, 0));
    IPoint2 out;
    Point3 w = vp.SnapPoint(IPoint2(at.x + 3, at.y + 4), out, nullptr, SNAP_ON_PLANE);
    EXPECT_EQ(w, Point3(10, 5, 0));
    EXPECT_NEAR(out.x, at.x, 1);
    EXPECT_NEAR(out.y, at.y, 1);
    // Beyond the strength (8 pixels) the mouse stays free.
    w = vp.SnapPoint(IPoint2(at.x + 12, at.y), out, nullptr, SNAP_ON_PLANE);
    EXPECT_NE(w, Point3(10, 5, 0));
    EXPECT_EQ(out, IPoint2(at.x + 12, at.y));
}

TEST_F(SnapTest, BoxesOfferTheirCornersOnThePlane) {
    TheSnapSettings().enabled = true;
    AddBox("box", Point3(0, 0, 0));  // corners at x, y = +-5, z = 0 and 10
    IPoint2 corner = PixelOf(Point3(5, 5, 0));
    IPoint2 out;
    EXPECT_EQ(vp.SnapPoint(IPoint2(corner.x + 2, corner.y + 2), out, nullptr, SNAP_ON_PLANE), Point3(5, 5, 0));
    // Without the plane rule the top corner, nearer the eye, is a candidate too.
    IPoint2 top = PixelOf(Point3(5, 5, 10));
    EXPECT_EQ(vp.SnapPoint(top, out, nullptr, 0), Point3(5, 5, 10));
    EXPECT_NE(vp.SnapPoint(top, out, nullptr, SNAP_ON_PLANE), Point3(5, 5, 10));
}

TEST_F(SnapTest, FrozenObjectsOfferNothing) {
    TheSnapSettings().enabled = true;
    AddMarker("m", Point3(0, 0, 0))->Freeze(1);
    IPoint2 out;
    EXPECT_NE(vp.SnapPoint(IPoint2(322, 241), out, nullptr, SNAP_ON_PLANE), Point3(0, 0, 0));
}

TEST_F(SnapTest, GridSnapRoundsToTheSpacingOnThePlane) {
    TheSnapSettings().enabled = true;
    TheSnapSettings().gridSnap = true;
    TheSnapSettings().gridSpacing = 10.0f;
    IPoint2 near = PixelOf(Point3(21.5f, -9.0f, 0));
    IPoint2 out;
    Point3 w = vp.SnapPoint(near, out, nullptr, SNAP_ON_PLANE);
    EXPECT_NEAR(w.x, 20.0f, 1e-4f);
    EXPECT_NEAR(w.y, -10.0f, 1e-4f);
    EXPECT_EQ(out, PixelOf(Point3(20, -10, 0)));
}

}  // namespace
}  // namespace zhost
