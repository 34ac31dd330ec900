// Screen coordinates and pixels of the active viewport: the rounding of
// halves, both axes scaled by the half-width, and the no-width rule.
#include <gtest/gtest.h>

#include <cmath>

#include "lensfit/lensfit_utility.h"

namespace {

// A viewport size, a screen position and the pixel expected for it.
struct ToPixelCase {
    int width, height;
    float sx, sy;
    int px, py;
};

// Sets the sizes directly, without a viewport. The halves use integer division, so 641 gives 320
// and a width of 1 gives 0, which is the no-width case. Returns u so that a call can be chained.
LensfitUtility& Sized(LensfitUtility& u, int w, int h) {
    u.viewWidth = w;
    u.viewHeight = h;
    u.halfWidth = w / 2;
    u.halfHeight = h / 2;
    return u;
}

}  // namespace

class ScreenToPixelTest : public ::testing::TestWithParam<ToPixelCase> {};

// Each offset is scaled by the half-width and rounded, and only then is the centre added. At 640
// by 480, (0.5, -0.25) gives 320 + 160 = 480 and 240 - 80 = 160. At 512 wide, -0.001953125 * 256 =
// -0.5 rounds to -1, giving 255; rounding after adding the centre would turn 255.5 into 256.
TEST_P(ScreenToPixelTest, RoundsHalvesAwayFromZero) {
    const ToPixelCase& c = GetParam();
    LensfitUtility u;
    IPoint2 p = Sized(u, c.width, c.height).ScreenToPixel(c.sx, c.sy);
    EXPECT_EQ(p.x, c.px);
    EXPECT_EQ(p.y, c.py);
}

INSTANTIATE_TEST_SUITE_P(Panel, ScreenToPixelTest,
                         ::testing::Values(ToPixelCase{640, 480, 0.5f, -0.25f, 480, 160},
                                           ToPixelCase{640, 480, -1.0f, -0.75f, 0, 0},
                                           ToPixelCase{640, 480, 1.0f, 0.0f, 640, 240},
                                           ToPixelCase{512, 384, 0.001953125f, 0.001953125f, 257, 193},
                                           ToPixelCase{512, 384, -0.001953125f, -0.001953125f, 255, 191},
                                           ToPixelCase{512, 384, -0.0f, -0.0f, 256, 192},
                                           ToPixelCase{641, 481, 1.0f, 0.0f, 640, 240},  // hw 320, hh 240
                                           ToPixelCase{1, 480, 0.5f, 0.5f, 0, 0},        // hw 0: no position
                                           ToPixelCase{0, 0, 0.5f, 0.5f, 0, 0},
                                           // From a damaged file: saturated, never an undefined conversion.
                                           ToPixelCase{640, 480, 1e30f, -1e30f, 320 + 1000000000, 240 - 1000000000},
                                           ToPixelCase{640, 480, NAN, NAN, 320, 240}));

TEST(PixelToScreen, SixFortyByFourEighty) {
    LensfitUtility u;
    Sized(u, 640, 480);
    Point2 a = u.PixelToScreen(IPoint2(0, 0));
    EXPECT_FLOAT_EQ(a.x, -1.0f);
    EXPECT_FLOAT_EQ(a.y, -0.75f);
    Point2 b = u.PixelToScreen(IPoint2(640, 240));
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_FLOAT_EQ(b.y, 0.0f);
    Point2 c = u.PixelToScreen(IPoint2(480, 160));
    EXPECT_FLOAT_EQ(c.x, 0.5f);
    EXPECT_FLOAT_EQ(c.y, -0.25f);
    // And back.
    IPoint2 back = u.ScreenToPixel(c.x, c.y);
    EXPECT_EQ(back, IPoint2(480, 160));
}

TEST(PixelToScreen, NoWidthGivesTheOrigin) {
    LensfitUtility u;
    // A width of 1 halves to 0, which cannot be divided by, so any pixel maps to (0, 0).
    Sized(u, 1, 1);
    Point2 a = u.PixelToScreen(IPoint2(7, 9));
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(a.y, 0.0f);
}

TEST(SpinnerValue, TypingZeroStoresTheLeftEdge) {
    LensfitUtility u;
    Sized(u, 640, 480);
    // Starts outside the expected results, so the checks prove that a value was written. Zero is a
    // valid entry: (0 - 320) / 320 = -1.
    float s = 5.0f;
    ASSERT_TRUE(u.SpinnerToScreenX(0, s));
    EXPECT_EQ(s, -1.0f);
    ASSERT_TRUE(u.SpinnerToScreenY(160, s));
    EXPECT_EQ(s, -0.25f);
}

TEST(SpinnerValue, WithoutAWidthThePointKeepsItsPosition) {
    LensfitUtility u;
    Sized(u, 0, 0);
    auto* p = new ControlPoint();
    p->screenX = 0.25f;
    p->screenY = -0.5f;
    p->active = 1;
    // The list stores the pointer, so p still reads the point that the setters work on.
    u.points.Append(1, &p);
    u.currentIndex = 0;
    // Setting and previewing are both tried, since either would otherwise divide by a half-width
    // of 0.
    u.SetX(100);
    u.SetY(100);
    u.PreviewX(300);
    EXPECT_EQ(p->screenX, 0.25f);
    EXPECT_EQ(p->screenY, -0.5f);
    EXPECT_FALSE(std::isnan(p->screenX));
}
