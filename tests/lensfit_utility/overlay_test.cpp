// The screen-position markers: only in the active viewport, red for the
// current point and green for the others, nothing off the window, and the
// marker's square in the world box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_scene.h"
#include "lensfit/lensfit_utility.h"

namespace {

struct OverlayTest : ::testing::Test {
    void SetUp() override {
        a = ip.AddPoint("a", Point3(0, 0, 0));
        b = ip.AddPoint("b", Point3(0, 0, 0));
        open = std::make_unique<OpenUtility>(u, ip);
        for (int i = 0; i < 2; ++i) u.points[i]->active = 1;
        u.points[0]->screenX = 0.5f;
        u.points[0]->screenY = -0.25f;
    }
    RecordingWindow& Active() { return ip.views[0].gw; }

    LensfitUtility u;
    FakeInterface ip;
    FakeNode* a = nullptr;
    FakeNode* b = nullptr;
    std::unique_ptr<OpenUtility> open;
};

}  // namespace

TEST_F(OverlayTest, CurrentPointIsRedOthersGreen) {
    u.currentIndex = 0;
    u.DrawPointOverlay(a, &ip.views[0]);
    u.DrawPointOverlay(b, &ip.views[0]);
    ASSERT_EQ(Active().windowMarkers.size(), 2u);
    EXPECT_EQ(Active().windowMarkers[0].at, Point3(480, 160, 0));
    EXPECT_EQ(Active().windowMarkers[0].line, (Colour{1.0f, 0.3f, 0.3f}));
    EXPECT_EQ(Active().windowMarkers[0].kind, MarkerKind(2));
    EXPECT_EQ(Active().windowMarkers[1].at, Point3(320, 240, 0));
    EXPECT_EQ(Active().windowMarkers[1].line, (Colour{0.3f, 1.0f, 0.3f}));

    // Another current point swaps the colours at the next redraw.
    Active().windowMarkers.clear();
    u.currentIndex = 1;
    u.DrawPointOverlay(a, &ip.views[0]);
    EXPECT_EQ(Active().windowMarkers[0].line, (Colour{0.3f, 1.0f, 0.3f}));
}

// The residual: from the placed pixel to where the selected camera puts the
// point, to scale or ten times as long, green to red by its length, and
// none without a selected camera.
TEST_F(OverlayTest, EachMarkerDrawsItsResidualToTheSelectedCamera) {
    // A camera at the origin looking along -z, 90 degrees: the world point
    // (1, 0, -4) lies at screen (0.25, 0), pixel (400, 240).
    a->tm.SetTranslation(Point3(1, 0, -4));
    FakeNode* cam = ip.AddCamera("cam");
    static_cast<FakeCamera*>(cam->obj)->fov = 1.5707964f;
    u.points[0]->screenX = 0.25f + 3.0f / 320.0f;
    u.points[0]->screenY = 0.0f;
    u.DrawPointOverlay(a, &ip.views[0]);
    EXPECT_TRUE(Active().windowLines.empty());

    ip.Select({cam});
    struct Case {
        bool magnify;
        float endX;
    };
    for (Case c : {Case{false, 400.0f}, Case{true, 373.0f}}) {
        SCOPED_TRACE(c.magnify ? "magnified" : "to scale");
        Active().windowLines.clear();
        u.magnifyResiduals = c.magnify;
        u.DrawPointOverlay(a, &ip.views[0]);
        ASSERT_EQ(Active().windowLines.size(), 1u);
        const DrawnWindowLine& l = Active().windowLines[0];
        EXPECT_EQ(l.from, Point3(403, 240, 0));
        EXPECT_NEAR(l.to.x, c.endX, 1e-3f);
        EXPECT_NEAR(l.to.y, 240.0f, 1e-3f);
        // 3 pixels: past yellow (2.5), short of red (5).
        EXPECT_NEAR(l.line.r, 1.0f, 1e-5f);
        EXPECT_NEAR(l.line.g, 0.8f, 1e-4f);
        EXPECT_EQ(l.line.b, 0.0f);
    }
    // A point behind the camera has no residual to draw.
    Active().windowLines.clear();
    a->tm.SetTranslation(Point3(1, 0, 4));
    u.DrawPointOverlay(a, &ip.views[0]);
    EXPECT_TRUE(Active().windowLines.empty());
}

TEST_F(OverlayTest, OnlyTheActiveViewportShowsMarkers) {
    u.DrawPointOverlay(a, &ip.views[1]);
    EXPECT_TRUE(ip.views[1].gw.windowMarkers.empty());
}

TEST_F(OverlayTest, NothingWithoutTheFlagTheInterfaceOrAnActiveEntry) {
    u.optionFlags &= ~OPTION_SHOW_MARKERS;
    u.DrawPointOverlay(a, &ip.views[0]);
    u.optionFlags |= OPTION_SHOW_MARKERS;
    u.points[1]->active = 0;
    u.DrawPointOverlay(b, &ip.views[0]);
    FakeNode* stranger = ip.AddCamera("cam");
    u.DrawPointOverlay(stranger, &ip.views[0]);
    EXPECT_TRUE(Active().windowMarkers.empty());
}

TEST_F(OverlayTest, EdgesOfTheWindow) {
    u.points[0]->screenX = 1.0f;  // px = 640: off
    u.DrawPointOverlay(a, &ip.views[0]);
    u.points[1]->screenX = -1.0f;  // px = 0: on
    u.DrawPointOverlay(b, &ip.views[0]);
    ASSERT_EQ(Active().windowMarkers.size(), 1u);
    EXPECT_EQ(Active().windowMarkers[0].at.x, 0.0f);
}

TEST_F(OverlayTest, ViewportSizeChangeMarksThePointFieldsAndTheErrorStale) {
    u.panelValid = PANEL_ALL;
    Active().width = 800;
    u.DrawPointOverlay(a, &ip.views[0]);
    EXPECT_EQ(u.viewWidth, 800);
    EXPECT_EQ(u.halfWidth, 400);
    EXPECT_EQ(u.panelValid & PANEL_POINT, 0u);
    // The error figure is counted in the viewport's pixels.
    EXPECT_EQ(u.panelValid & PANEL_ERROR, 0u);
}

struct OffCase {
    float x, y;
    int off;
};

class IsOffWindowTest : public ::testing::TestWithParam<OffCase> {};

TEST_P(IsOffWindowTest, AgainstTheTrackedSize) {
    LensfitUtility u;
    u.viewWidth = 640;
    u.viewHeight = 480;
    EXPECT_EQ(u.IsOffWindow(GetParam().x, GetParam().y), GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(Overlay, IsOffWindowTest,
                         ::testing::Values(OffCase{0.0f, 0.0f, 0}, OffCase{-0.0f, -0.0f, 0}, OffCase{639.9f, 479.9f, 0},
                                           OffCase{640.0f, 10.0f, 1}, OffCase{10.0f, 480.0f, 1},
                                           OffCase{-0.001f, 10.0f, 1}, OffCase{10.0f, -1.0f, 1},
                                           OffCase{std::numeric_limits<float>::quiet_NaN(), 10.0f, 1},
                                           OffCase{10.0f, std::numeric_limits<float>::quiet_NaN(), 1}));

TEST_F(OverlayTest, WorldBoxTakesTheMarkerSquareEvenWithTheFlagClear) {
    u.optionFlags &= ~OPTION_SHOW_MARKERS;
    Box3 box;
    box += Point3(0, 0, 0);
    // Any viewport, with its own size rather than the tracked one: in
    // 800 x 600 the marker sits at (600, 200), +- 4 pixels; the fake maps
    // (x, y) to (x, -y) / 100.
    ip.views[1].gw.width = 800;
    ip.views[1].gw.height = 600;
    u.ExtendPointBox(a, &ip.views[1], box);
    EXPECT_FLOAT_EQ(box.pmax.x, 6.04f);
    EXPECT_FLOAT_EQ(box.pmin.y, -2.04f);
    EXPECT_FLOAT_EQ(box.pmin.x, 0.0f);
    EXPECT_FLOAT_EQ(box.pmax.y, 0.0f);
}

TEST_F(OverlayTest, WorldBoxUnchangedForInactiveOrUnknownNodes) {
    u.points[0]->active = 0;
    Box3 box(Point3(1, 1, 1), Point3(2, 2, 2));
    u.ExtendPointBox(a, &ip.views[0], box);
    u.ExtendPointBox(nullptr, &ip.views[0], box);
    EXPECT_EQ(box.pmin, Point3(1, 1, 1));
    EXPECT_EQ(box.pmax, Point3(2, 2, 2));
}

// The overlay finds a node's entry from its tag; it must find the right one
// in any order of drawing, and also when the tag changed since the scan (the
// slot order no longer follows it) or the node is not known at all.
TEST_F(OverlayTest, EachNodeFindsItsOwnEntryInAnyOrderAndAfterItsTagChanged) {
    u.IndexOfNode(b);  // the guess now points past a
    EXPECT_EQ(u.IndexOfNode(a), 0);
    EXPECT_EQ(u.IndexOfNode(b), 1);
    EXPECT_EQ(u.IndexOfNode(b), 1);
    LensfitUtility::WritePointId(a, 99);
    EXPECT_EQ(u.IndexOfNode(b), 1);
    EXPECT_EQ(u.IndexOfNode(a), 0);
    FakeNode* stranger = ip.AddPoint("c", Point3(0, 0, 0));
    EXPECT_EQ(u.IndexOfNode(stranger), -1);
    EXPECT_EQ(u.IndexOfNode(nullptr), -1);
}
