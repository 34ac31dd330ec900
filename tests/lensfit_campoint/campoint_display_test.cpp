// CamPoint in a viewport: what it draws and in which colours, its hit test,
// its snap candidate and its bounding boxes.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "fake_interface.h"
#include "lensfit/campoint.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit_module.h"
#include "view_fakes.h"

namespace {

// Drives a CamPoint's display, hit test, snapping and bounding boxes against a fake view whose
// window records what was drawn, in which colour and under which limits. The fixture places a node
// at (10, 20, 30) around the point; a test then sets the view's world width, the node's state or
// the point's fields, makes the call and reads the records back. The world width fixes the tripod
// unit s, here width / 200, on which both the drawn size and the boxes depend. The last tests also
// open the global utility, which adds its own marker and widens the world box.
const Colour YELLOW{1.0f, 0.9f, 0.0f};
const Colour WHITE{1.0f, 1.0f, 1.0f};
const Colour GREY{0.4f, 0.4f, 0.4f};
const Colour FROZEN{0.5f, 0.5f, 0.7f};

class CamPointViewTest : public testing::Test {
protected:
    void SetUp() override {
        CamPoint::ResetClassDefaults();
        // Away from the origin, so that a result that ignores the node's transform differs from
        // the expected one.
        node.tm.SetTranslation(Point3(10, 20, 30));
    }
    CamPoint point;
    // The node is built with the point's address, so the point is declared first and destroyed
    // last.
    FakeNode node{&point};
    FakeView view;
};

// Compares with a tolerance because the values come out of float matrix products, where exact
// equality could fail on rounding.
void ExpectNear(const Point3& a, const Point3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CamPointViewTest, UnselectedPointDrawsAGreyTripodAndAYellowMarker) {
    view.worldWidth = 200.0f;  // tripod unit 1.0
    EXPECT_EQ(point.Display(0, &node, &view, 0), 0);
    RecordingWindow& gw = view.gw;
    ASSERT_EQ(gw.markers.size(), 1u);
    EXPECT_EQ(gw.markers[0].kind, MARKER_CROSS);
    EXPECT_EQ(gw.markers[0].line, YELLOW);
    ExpectNear(gw.markers[0].at, Point3(10, 20, 30));
    // Three axes of three strokes each: one shaft and two head strokes.
    ASSERT_EQ(gw.lines.size(), 9u);
    for (const DrawnLine& l : gw.lines) EXPECT_EQ(l.line, GREY);
    ASSERT_EQ(gw.texts.size(), 3u);
    const char* labels[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gw.texts[size_t(i)].text, labels[i]);
        EXPECT_EQ(gw.texts[size_t(i)].colour, GREY);
    }
    EXPECT_TRUE(gw.openPolylines);
    EXPECT_EQ(gw.badPolylines, 0);
    // Left at the node's transform, render limits as they were.
    EXPECT_EQ(gw.tm, node.tm);
    // Drawing the tripod changes the limits for a while, so this checks that the window gets back
    // what it had before the call.
    EXPECT_EQ(gw.limits, LIMIT_WIREFRAME | LIMIT_LIT | LIMIT_DEPTH_TEST);
}

TEST_F(CamPointViewTest, TripodIsDrawnWithoutTheDepthTestAtAConstantSizeOnScreen) {
    view.worldWidth = 400.0f;  // tripod unit 2.0
    point.axisLength = 20.0f;
    point.Display(0, &node, &view, 0);
    ASSERT_FALSE(view.widthAskedAt.empty());
    // The unit is measured at the node's own position, which is what keeps the tripod's size on
    // screen constant wherever the node stands.
    EXPECT_EQ(view.widthAskedAt[0], Point3(10, 20, 30));
    for (const DrawnLine& l : view.gw.lines) {
        EXPECT_EQ(l.limits & LIMIT_DEPTH_TEST, 0u);
        EXPECT_EQ(l.limits & LIMIT_LIT, LIMIT_LIT);
        // The scale sits in the window's transform, not in the line coordinates: width 400 gives
        // unit 2, so an axis of 20 is still drawn from 0 to 20 and becomes 40 in the world.
        ExpectNear(l.tm.GetRow(0), Point3(2, 0, 0));
        ExpectNear(l.tm.GetTranslation(), Point3(10, 20, 30));
    }
    for (const DrawnText& t : view.gw.texts) EXPECT_EQ(t.limits & LIMIT_DEPTH_TEST, 0u);
}

TEST_F(CamPointViewTest, EachAxisIsAShaftAndTwoHeadStrokesWithItsLabelAtTheTip) {
    point.axisLength = 10.0f;
    point.Display(0, &node, &view, 0);
    const auto& lines = view.gw.lines;
    ASSERT_EQ(lines.size(), 9u);
    // Expected strokes for a length of 10, in the tripod's own unscaled coordinates. The heads
    // start at the tip and go back and sideways by a tenth of the length: the x axis ends at 10
    // and its strokes at 9, one unit to either side. The x and z heads spread along y, the y head
    // along x.
    struct Axis {
        Point3 tip, headA, headB;
    } axes[] = {
        {Point3(10, 0, 0), Point3(9, -1, 0), Point3(9, 1, 0)},
        {Point3(0, 10, 0), Point3(1, 9, 0), Point3(-1, 9, 0)},
        {Point3(0, 0, 10), Point3(0, 1, 9), Point3(0, -1, 9)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Axis& a = axes[i];
        ExpectNear(view.gw.texts[size_t(i)].at, a.tip);
        // Lines arrive three per axis in the order shaft, headA, headB, so axis i begins at index
        // 3 * i; for z that is 6, 7 and 8.
        ExpectNear(lines[size_t(3 * i)].from, Point3(0, 0, 0));
        ExpectNear(lines[size_t(3 * i)].to, a.tip);
        ExpectNear(lines[size_t(3 * i + 1)].from, a.tip);
        ExpectNear(lines[size_t(3 * i + 1)].to, a.headA);
        ExpectNear(lines[size_t(3 * i + 2)].from, a.tip);
        ExpectNear(lines[size_t(3 * i + 2)].to, a.headB);
    }
}

struct ColourCase {
    const char* name;
    int selected, frozen, tripod;
    Colour tripodColour;  // of lines and labels
    // Compared in every case, since the marker is drawn even when the tripod is hidden.
    Colour markerColour;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

// Combines the view fixture with a parameter; WithParamInterface is needed because
// CamPointViewTest already derives from testing::Test.
class CamPointColours : public CamPointViewTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(CamPointColours, SelectionTurnsOnlyTheTripodWhiteAndFrozenKeepsTheHostsColour) {
    const ColourCase& c = GetParam();
    node.selected = c.selected;
    node.frozen = c.frozen;
    point.showAxisTripod = c.tripod;
    // The host sets its frozen colour before it asks a frozen node to draw.
    view.gw.line = FROZEN;
    view.gw.text_ = FROZEN;
    point.Display(0, &node, &view, 0);
    ASSERT_EQ(view.gw.markers.size(), 1u);
    EXPECT_EQ(view.gw.markers[0].line, c.markerColour);
    // With the tripod hidden no line may be recorded, so the colour loop below has nothing to
    // compare and the tripodColour of those cases has no effect on it.
    EXPECT_EQ(view.gw.lines.size(), c.tripod ? 9u : 0u);
    for (const DrawnLine& l : view.gw.lines) EXPECT_EQ(l.line, c.tripodColour);
    for (const DrawnText& t : view.gw.texts) EXPECT_EQ(t.colour, c.tripodColour);
}

// A frozen point that is not selected keeps the colour the host set, for tripod and marker alike.
// Selected as well, both come out white, while a selected point that is not frozen keeps its
// yellow marker. With the tripod hidden, selection shows nowhere.
INSTANTIATE_TEST_SUITE_P(
    States, CamPointColours,
    testing::Values(ColourCase{"Plain", 0, 0, 1, GREY, YELLOW}, ColourCase{"Selected", 1, 0, 1, WHITE, YELLOW},
                    ColourCase{"Frozen", 0, 1, 1, FROZEN, FROZEN}, ColourCase{"FrozenSelected", 1, 1, 1, WHITE, WHITE},
                    ColourCase{"NoTripod", 1, 0, 0, GREY, YELLOW}, ColourCase{"FrozenNoTripod", 0, 1, 0, GREY, FROZEN}),
    [](const testing::TestParamInfo<ColourCase>& i) { return std::string(i.param.name); });

TEST_F(CamPointViewTest, ZeroViewWidthCollapsesTheDrawnTripodOntoTheOrigin) {
    view.worldWidth = 0.0f;
    point.Display(0, &node, &view, 0);
    for (const DrawnLine& l : view.gw.lines) {
        // Multiplying by the recorded transform gives the world position. A width of 0 makes the
        // scale 0, so both ends of a stroke fall on the node's position instead of producing
        // invalid numbers.
        ExpectNear(l.from * l.tm, Point3(10, 20, 30));
        ExpectNear(l.to * l.tm, Point3(10, 20, 30));
    }
}

// Bounding boxes, before the utility's extension (the utility is closed).
struct BoxCase {
    const char* name;
    bool local;
    int tripod;
    float length;
    // Sets the unit s: 100 gives 0.5 and 20 gives 0.1. The margin is 10 / s, so it grows as s
    // shrinks, from 20 to 100.
    float worldWidth;
    uint32_t extFlags;
    // World cases expect the box around (10, 20, 30), local cases around the origin.
    Point3 min, max;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class CamPointBoxes : public CamPointViewTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(CamPointBoxes, SpanTheTripodWithAMarginOfTenTripodUnits) {
    const BoxCase& c = GetParam();
    point.showAxisTripod = c.tripod;
    point.axisLength = c.length;
    // The flags are stored on the point and read by the box call that follows, so they have to be
    // set first.
    point.SetExtendedDisplay(int(c.extFlags));
    view.worldWidth = c.worldWidth;
    Box3 box;
    if (c.local)
        point.GetLocalBounds(0, &node, &view, box);
    else
        point.GetWorldBounds(0, &node, &view, box);
    EXPECT_NEAR(box.pmin.x, c.min.x, 1e-3f);
    EXPECT_NEAR(box.pmin.y, c.min.y, 1e-3f);
    EXPECT_NEAR(box.pmin.z, c.min.z, 1e-3f);
    EXPECT_NEAR(box.pmax.x, c.max.x, 1e-3f);
    EXPECT_NEAR(box.pmax.y, c.max.y, 1e-3f);
    EXPECT_NEAR(box.pmax.z, c.max.z, 1e-3f);
}

// WorldTripod in numbers, along x: the tip is at 20 * 0.1 = 2, which gives 10 + 2 + 100 = 112, and
// the negative side is 10 - 0.4 - 100 = -90.4. With a width of 0 the scale counts as 1, so the
// local box runs from -4 - 10 = -14 to 20 + 10 = 30. The flag 0x20 reduces the world box to the
// position, without a margin, but leaves the local box as it is.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CamPointBoxes,
    testing::Values(
        // s = 0.5: a cube of half-size 20 around the position.
        BoxCase{"WorldHiddenTripod", false, 0, 20.0f, 100.0f, 0, Point3(-10, 0, 10), Point3(30, 40, 50)},
        BoxCase{"WorldZoomExtentsIsThePosition", false, 1, 20.0f, 100.0f, 0x20, Point3(10, 20, 30), Point3(10, 20, 30)},
        // s = 0.1: tips at 2.0, negative extents at -0.4, margin 100.
        BoxCase{"WorldTripod", false, 1, 20.0f, 20.0f, 0, Point3(-90.4f, -80.4f, -70.4f),
                Point3(112.0f, 122.0f, 132.0f)},
        BoxCase{"LocalTripod", true, 1, 20.0f, 20.0f, 0, Point3(-100.4f, -100.4f, -100.4f),
                Point3(102.0f, 102.0f, 102.0f)},
        BoxCase{"LocalHiddenTripod", true, 0, 20.0f, 20.0f, 0, Point3(-100, -100, -100), Point3(100, 100, 100)},
        // A zero scale counts as 1 so the margin stays 10.
        BoxCase{"LocalZeroWidth", true, 1, 20.0f, 0.0f, 0, Point3(-14, -14, -14), Point3(30, 30, 30)},
        BoxCase{"LocalIgnoresOtherExtendedFlags", true, 0, 20.0f, 100.0f, 0x20, Point3(-20, -20, -20),
                Point3(20, 20, 20)}),
    [](const testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

TEST_F(CamPointViewTest, WorldBoxFollowsTheNodesRotation) {
    node.tm = RotateZMatrix(PI / 2) * TransMatrix(Point3(10, 20, 30));
    view.worldWidth = 20.0f;  // s = 0.1, tips at 2.0
    Box3 box;
    point.GetWorldBounds(0, &node, &view, box);
    // The x axis now points along world y, so y reaches 2.0 and x -0.4..0.
    EXPECT_NEAR(box.pmax.y, 20 + 2.0f + 100.0f, 1e-3f);
    EXPECT_NEAR(box.pmin.y, 20 - 0.4f - 100.0f, 1e-3f);
    // The y axis now points along world -x, so its tip sets the low side, 10 - 2 - 100 = -92, and
    // its short negative side the high one, 110.4.
    EXPECT_NEAR(box.pmin.x, 10 - 2.0f - 100.0f, 1e-3f);
    EXPECT_NEAR(box.pmax.x, 10 + 0.4f + 100.0f, 1e-3f);
}

TEST_F(CamPointViewTest, BoxesTakeTheirScaleAtTheNodesPosition) {
    Box3 box;
    point.GetLocalBounds(0, &node, &view, box);
    point.GetWorldBounds(0, &node, &view, box);
    // One question from each call: the local box, too, takes its scale at the node's world
    // position, not at its own origin.
    EXPECT_EQ(view.widthAskedAt, (std::vector<Point3>{Point3(10, 20, 30), Point3(10, 20, 30)}));
}

// Hit testing.
class CamPointHitTest : public CamPointViewTest {
protected:
    int Hit(int type, int crossing) {
        // The two corners differ, so the point region can be seen to use the first one.
        IPoint2 pts[2] = {IPoint2(5, 6), IPoint2(50, 60)};
        return point.HitTest(0, &node, type, crossing, 0, pts, &view);
    }
};

TEST_F(CamPointHitTest, PointRegionAsksTheWindowAfterDrawingInPickMode) {
    // Selected on purpose: the colour check below shows that picking draws the tripod as if it
    // were not.
    node.selected = 1;
    view.gw.hitAnswer = TRUE;
    EXPECT_EQ(Hit(REGION_POINT, 0), TRUE);
    view.gw.hitAnswer = FALSE;
    // The same call with the other answer, so the result has to come from the window. The counts
    // below are for both calls together.
    EXPECT_EQ(Hit(REGION_POINT, 0), FALSE);
    RecordingWindow& gw = view.gw;
    EXPECT_TRUE(gw.regionSet);
    EXPECT_EQ(gw.region.type, REGION_POINT);
    EXPECT_EQ(gw.region.epsilon, 4);
    EXPECT_EQ(gw.region.pt, IPoint2(5, 6));
    // Cleared once per call, so that a hit left over from an earlier test cannot be reported
    // again.
    EXPECT_EQ(gw.hitClears, 2);
    EXPECT_EQ(gw.hitChecks, 2);
    ASSERT_FALSE(gw.lines.empty());
    for (const DrawnLine& l : gw.lines) {
        EXPECT_EQ(l.limits & LIMIT_HIT_TEST, LIMIT_HIT_TEST);
        EXPECT_EQ(l.limits & LIMIT_LIT, 0u);
        EXPECT_EQ(l.line, GREY);  // as neither selected nor frozen
    }
    EXPECT_EQ(gw.markers.size(), 2u);
    // The pick limits must not leak into the next normal drawing.
    EXPECT_EQ(gw.limits, LIMIT_WIREFRAME | LIMIT_LIT | LIMIT_DEPTH_TEST);
}

TEST_F(CamPointHitTest, HiddenTripodTakesNoPartInTheHitTest) {
    point.showAxisTripod = 0;
    Hit(REGION_POINT, 0);
    EXPECT_TRUE(view.gw.lines.empty());
    EXPECT_EQ(view.gw.markers.size(), 1u);
}

TEST_F(CamPointHitTest, CrossingRegionAsksTheWindow) {
    view.gw.hitAnswer = FALSE;
    EXPECT_EQ(Hit(REGION_RECTANGLE, 1), FALSE);
    EXPECT_EQ(view.gw.hitChecks, 1);
    EXPECT_EQ(view.gw.region.type, REGION_RECTANGLE);
    EXPECT_EQ(view.gw.region.crossing, 1);
}

TEST_F(CamPointHitTest, WindowSelectionCountsAsHitWithoutAskingTheWindow) {
    // The window would say no, so the 1 returned below cannot have come from it.
    view.gw.hitAnswer = FALSE;
    EXPECT_EQ(Hit(REGION_RECTANGLE, 0), 1);
    EXPECT_EQ(Hit(REGION_CIRCLE, 0), 1);
    EXPECT_EQ(view.gw.hitChecks, 0);
}

// Snapping. The node sits at world (100, 50, 0), on screen at column 100,
// row 479 - 50 = 429; the mouse is at (103, 433), five pixels away.
struct SnapCase {
    const char* name;
    // Runs after the defaults are in place and changes what the case is about: the request, the
    // point or the node.
    std::function<void(SnapRequest&, CamPoint&, FakeNode&)> setUp;
    bool recorded;
};

void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class CamPointSnaps : public CamPointViewTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(CamPointSnaps, OffersTheOriginByPriorityThenDistance) {
    const SnapCase& c = GetParam();
    node.tm = TransMatrix(Point3(100, 50, 0));
    SnapRequest snap;
    snap.snapType = SNAP_SPACE;
    snap.strength = 8;
    snap.vertPriority = 1;
    c.setUp(snap, point, node);
    // Copied after setUp, so a rejected candidate is compared with whatever the case had already
    // put into the request.
    SnapRequest before = snap;
    IPoint2 mouse(103, 433);
    point.Snap(0, &node, &snap, &mouse, &view);
    if (c.recorded) {
        EXPECT_EQ(snap.priority, snap.vertPriority);
        EXPECT_EQ(snap.bestWorld, node.tm.GetTranslation());
        EXPECT_EQ(snap.bestScreen, IPoint2(100, 429));
        // The offset is 3 columns and 4 rows, so the distance is sqrt(9 + 16) = 5.
        EXPECT_EQ(snap.bestDist, 5);
    } else {
        EXPECT_EQ(snap.priority, before.priority);
        EXPECT_EQ(snap.bestWorld, before.bestWorld);
        EXPECT_EQ(snap.bestScreen, before.bestScreen);
        EXPECT_EQ(snap.bestDist, before.bestDist);
    }
}

// Puts an earlier candidate into the request. Its position of -1 differs from the node's, which
// shows whether it was replaced.
void Best(SnapRequest& s, int priority, int dist) {
    s.priority = priority;
    s.bestDist = dist;
    s.bestWorld = Point3(-1, -1, -1);
    s.bestScreen = IPoint2(-1, -1);
}

// The lower priority number wins whatever the distance, and 0 switches vertex snapping off. At
// equal priority only a strictly smaller distance replaces the earlier candidate, so 5 beats 6 but
// not another 5. The strength is inclusive: 5 accepts the point at distance 5 and 4 does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, CamPointSnaps,
    testing::Values(
        SnapCase{"FirstCandidate", [](SnapRequest&, CamPoint&, FakeNode&) {}, true},
        SnapCase{"SuspendedWhilePlaced", [](SnapRequest&, CamPoint& p, FakeNode&) { p.snapSuspended = 1; }, false},
        SnapCase{"BeyondStrength", [](SnapRequest& s, CamPoint&, FakeNode&) { s.strength = 4; }, false},
        SnapCase{"AtStrength", [](SnapRequest& s, CamPoint&, FakeNode&) { s.strength = 5; }, true},
        SnapCase{"VertexSnapOff", [](SnapRequest& s, CamPoint&, FakeNode&) { s.vertPriority = 0; }, false},
        SnapCase{"BetterPriorityHeld",
                 [](SnapRequest& s, CamPoint&, FakeNode&) {
                     s.vertPriority = 2;
                     Best(s, 1, 7);
                 },
                 false},
        SnapCase{"BetterPriorityWinsOverDistance",
                 [](SnapRequest& s, CamPoint&, FakeNode&) {
                     s.vertPriority = 1;
                     Best(s, 2, 0);
                 },
                 true},
        SnapCase{"SamePriorityCloser", [](SnapRequest& s, CamPoint&, FakeNode&) { Best(s, 1, 6); }, true},
        SnapCase{"SamePrioritySameDistanceKeepsTheFirst", [](SnapRequest& s, CamPoint&, FakeNode&) { Best(s, 1, 5); },
                 false},
        SnapCase{"SamePriorityFarther", [](SnapRequest& s, CamPoint&, FakeNode&) { Best(s, 1, 3); }, false},
        SnapCase{"PlaneSnapOffThePlane",
                 [](SnapRequest& s, CamPoint&, FakeNode& n) {
                     s.snapType = SNAP_PLANE_ONLY;
                     n.tm = TransMatrix(Point3(100, 50, 5));
                 },
                 false},
        SnapCase{"PlaneSnapOnThePlane", [](SnapRequest& s, CamPoint&, FakeNode&) { s.snapType = SNAP_PLANE_ONLY; },
                 true},
        SnapCase{"InPlaneFlagOffThePlane",
                 [](SnapRequest& s, CamPoint&, FakeNode& n) {
                     // The type stays SNAP_SPACE here, so the flag alone is enough to demand a
                     // point on the plane.
                     s.flags = SNAP_ON_PLANE;
                     n.tm = TransMatrix(Point3(100, 50, 5));
                 },
                 false},
        SnapCase{"RaisedPlane",
                 [](SnapRequest& s, CamPoint&, FakeNode& n) {
                     s.snapType = SNAP_PLANE_ONLY;
                     // Plane and node are both raised to z = 5, so the test is relative to the
                     // request's plane and not to world z = 0.
                     s.plane = TransMatrix(Point3(0, 0, 5));
                     n.tm = TransMatrix(Point3(100, 50, 5));
                 },
                 true},
        SnapCase{"OffPlaneCountsOnlyForPlaneSnaps",
                 [](SnapRequest&, CamPoint&, FakeNode& n) { n.tm = TransMatrix(Point3(100, 50, 5)); }, true}),
    [](const testing::TestParamInfo<SnapCase>& i) { return std::string(i.param.name); });

TEST_F(CamPointViewTest, SnapDistanceIsTruncatedToWholePixels) {
    node.tm = TransMatrix(Point3(100, 50, 0));
    SnapRequest snap;
    snap.snapType = SNAP_SPACE;
    // Exactly the truncated distance: 5.66 is cut to 5 before the comparison and passes, where an
    // untruncated or rounded value would be refused.
    snap.strength = 5;
    snap.vertPriority = 1;
    IPoint2 mouse(104, 433);  // 5.66 pixels from (100, 429)
    point.Snap(0, &node, &snap, &mouse, &view);
    EXPECT_EQ(snap.bestDist, 5);
    EXPECT_EQ(snap.bestScreen, IPoint2(100, 429));
}

// Callers may rely on the window's transform after Snap, as they may after Display.
TEST_F(CamPointViewTest, SnapLeavesTheWindowAtTheNodesTransform) {
    SnapRequest snap;
    IPoint2 mouse(0, 0);
    point.Snap(0, &node, &snap, &mouse, &view);
    EXPECT_EQ(view.gw.tm, node.tm);
}

// With the utility open and the node registered as a control point, the
// utility's marker for it is drawn after the CamPoint's own and its square
// widens the world box.
class CamPointOverlayTest : public CamPointViewTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called here to reset the defaults
        // and place the node.
        CamPointViewTest::SetUp();
        LensfitUtility& u = theLensfitUtility;
        LensfitUtility::WritePointId(&node, 1);
        u.MakeRefByID(ALL_TIME, u.InsertNodeSlot(1), &node);
        ControlPoint* p = u.points[u.FindOrAddPoint(1)];
        p->active = 1;
        // Both fractions are scaled by half the window's width, 320, and counted from its centre:
        // 320 + 0.5 * 320 = 480 and 240 + 0.25 * 320 = 320.
        p->screenX = 0.5f;  // pixel (480, 320) of the 640 x 480 window
        p->screenY = 0.25f;
        u.currentIndex = -1;
        ip.currentView = &view;
        u.hostInterface = &ip;
    }
    void TearDown() override {
        // The utility is global and outlives the fixture, so its pointer to ip and its reference
        // to node are dropped before those members are destroyed.
        theLensfitUtility.hostInterface = nullptr;
        theLensfitUtility.ClearReferences();
        theLensfitUtility.ClearPoints();
    }
    FakeInterface ip{160};
};

TEST_F(CamPointOverlayTest, DisplayEndsWithTheUtilitysMarker) {
    point.Display(0, &node, &view, 0);
    ASSERT_EQ(view.gw.markers.size(), 1u);
    EXPECT_EQ(view.gw.markers[0].line, YELLOW);
    // The utility's marker is recorded apart from the CamPoint's because it is placed in window
    // pixels, not in world coordinates.
    ASSERT_EQ(view.gw.windowMarkers.size(), 1u);
    EXPECT_EQ(view.gw.windowMarkers[0].at, Point3(480, 320, 0));
}

TEST_F(CamPointOverlayTest, WorldBoxEndsWithTheUtilitysSquare) {
    Box3 box;
    point.GetWorldBounds(0, &node, &view, box);
    // The fake view maps a window pixel (x, y) to the world point (x, y, 0).
    EXPECT_EQ(box.pmax.x, 484.0f);
    EXPECT_EQ(box.pmax.y, 324.0f);
    EXPECT_EQ(box.pmin.z, 0.0f);
    Box3 local;
    point.GetLocalBounds(0, &node, &view, local);
    // The local box is not widened; with the square in it, it would reach far beyond 100.
    EXPECT_LT(local.pmax.x, 100.0f);
}

}  // namespace
