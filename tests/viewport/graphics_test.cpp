// The graphics window: markers of each kind, colour kinds, window
// coordinates, ProjectToScreen's upward y, and drawing turned into hit testing.
#include <gtest/gtest.h>

#include <set>

#include "zhost/viewport/graphics_window.h"
#include "zhost/viewport/raster.h"
#include "zhost/viewport/text_font.h"

namespace zhost {
namespace {

// Looks down -Z from (0, 0, 10) with f = 1: the origin is pixel (320, 240)
// of a 640 x 480 window, and one world unit at depth 10 is 32 pixels.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override {
        // The 90 degree field of view spans 20 world units at depth 10, and 640 / 20 gives the 32
        // pixels per unit that the expected positions below rely on.
        view = ViewProjection::FromCamera(TransMatrix(Point3(0, 0, 10)), PI / 2.0f, 640, 480);
        image.Resize(640, 480, Rgb{0, 0, 0});
        gw.Bind(view, &image);
        gw.Reset();
    }
    int Count(Rgb c) const {
        // Adds one for each pixel of exactly this colour; a blended or off-by-one shade is not
        // counted.
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) n += image.At(x, y) == c;
        return n;
    }
    ViewProjection view;
    // Declared before gw, which draws through the pointer given to Bind, so the picture outlives
    // it.
    RgbImage image;
    ViewportGraphics gw;
};

TEST_F(Graphics, EveryMarkerKindHasItsOwnShape) {
    std::set<std::vector<std::pair<int, int>>> shapes;
    // The set drops duplicates, so two kinds with equal pixel lists would leave it smaller than
    // the number of kinds. The loop needs the enum values to be contiguous.
    for (int k = MARKER_POINT; k <= MARKER_SMALL_DOT; ++k) shapes.insert(MarkerPixels(MarkerKind(k)));
    EXPECT_EQ(shapes.size(), size_t(MARKER_SMALL_DOT - MARKER_POINT + 1));
}

TEST_F(Graphics, PlusAndCrossAreDrawnAroundThePointInTheLineColour) {
    gw.SetColour(COLOUR_LINES, 1.0f, 0.3f, 0.3f);
    // 0.3 * 255 is 76.5, which has to round up to 77; the pixel comparisons are exact.
    const Rgb red{255, 77, 77};
    Point3 origin(0, 0, 0);
    gw.Marker(&origin, MARKER_PLUS);
    EXPECT_EQ(image.At(324, 240), red);
    EXPECT_EQ(image.At(320, 236), red);
    // Four right and four down is an arm of the cross, so the plus must leave it empty.
    EXPECT_FALSE(image.At(324, 244) == red);

    // Without clearing, the plus's pixel at (324, 240) would still be red and fail the cross's
    // last check.
    image.Fill(Rgb{0, 0, 0});
    gw.Marker(&origin, MARKER_CROSS);
    EXPECT_EQ(image.At(320 + 4, 240 + 4), red);
    EXPECT_EQ(image.At(320 - 4, 240 + 4), red);
    EXPECT_FALSE(image.At(320 + 4, 240) == red);
}

TEST_F(Graphics, WindowMarkersIgnoreTheTransform) {
    // A marker that followed this transform would miss (100, 50), since the point below is already
    // in window pixels.
    gw.SetTransform(TransMatrix(Point3(5, 5, 0)));
    gw.SetColour(COLOUR_LINES, 0.0f, 1.0f, 0.0f);
    Point3 p(100, 50, 0);
    gw.WindowMarker(&p, MARKER_PLUS);
    EXPECT_EQ(image.At(100, 50), (Rgb{0, 255, 0}));
    EXPECT_EQ(image.At(104, 50), (Rgb{0, 255, 0}));
}

TEST_F(Graphics, TextUsesTheTextColourKind) {
    if (!TextFontAvailable()) GTEST_SKIP() << "no DejaVu font";
    gw.SetColour(COLOUR_LINES, 1.0f, 0.0f, 0.0f);
    gw.SetColour(COLOUR_TEXT, 0.0f, 0.0f, 1.0f);
    Point3 p(0, 0, 0);
    gw.Text(&p, "xyz");
    // A lower bound, not an exact count, because the number of solid pixels depends on the font's
    // glyphs.
    EXPECT_GT(Count(Rgb{0, 0, 255}), 5);
    EXPECT_EQ(Count(Rgb{255, 0, 0}), 0);
}

TEST_F(Graphics, PolylineJoinsItsPointsAndClosesWhenAsked) {
    gw.SetColour(COLOUR_LINES, 1, 1, 1);
    // In pixels the corners are (256, 304), (384, 304) and (320, 176); the closing edge runs from
    // the last back to the first.
    Point3 tri[3] = {Point3(-2, -2, 0), Point3(2, -2, 0), Point3(0, 2, 0)};
    gw.Polyline(3, tri, nullptr, nullptr, 0, nullptr);
    // Open: nothing on the closing edge's midpoint (-1, 0) = pixel (288, 240).
    EXPECT_FALSE(image.At(288, 240) == (Rgb{255, 255, 255}));
    // The fifth argument closes the line. It is drawn over the open one, so only the closing edge
    // is new.
    gw.Polyline(3, tri, nullptr, nullptr, 1, nullptr);
    bool near = false;
    // Allows one pixel either way, as the slanted edge may round to a neighbouring column.
    for (int dx = -1; dx <= 1; ++dx) near = near || image.At(288 + dx, 240) == (Rgb{255, 255, 255});
    EXPECT_TRUE(near);
}

TEST_F(Graphics, TransPointCountsYUpFromTheBottomRow) {
    Point3 in(1, 1, 0), out;
    // The result is 1 for a point in front of the camera and 0 for one behind it, as the second
    // call shows.
    EXPECT_EQ(gw.ProjectToScreen(&in, &out), 1u);
    // One unit up in the world is 32 pixels up on the window: row 208.
    EXPECT_NEAR(out.x, 352.0f, 1e-3f);
    // Row 208 counted from the top is 271 counted from the bottom row, 479.
    EXPECT_NEAR(out.y, 479.0f - 208.0f, 1e-3f);
    EXPECT_LT(out.z, 0.0f);
    // The camera stands at z = 10 looking down, so z = 20 is 10 units behind it.
    Point3 behind(0, 0, 20);
    EXPECT_EQ(gw.ProjectToScreen(&behind, &out), 0u);
}

TEST_F(Graphics, PickingDrawsNothing) {
    HitRegion r;
    IPoint2 p(320, 240);
    MakeHitRegion(r, REGION_POINT, 0, 4, &p);
    // Adds the hit-test bit to the limits already set; from here drawing calls only record hits
    // against the region.
    gw.SetRenderLimits(gw.GetRenderLimits() | LIMIT_HIT_TEST);
    gw.SetHitRegion(&r);
    gw.ClearHit();
    Point3 origin(0, 0, 0);
    gw.Marker(&origin, MARKER_CROSS);
    EXPECT_TRUE(gw.IsHit());
    EXPECT_EQ(Count(Rgb{0, 0, 0}), 640 * 480);
    gw.ClearHit();
    EXPECT_FALSE(gw.IsHit());
}

struct RegionCase {
    const char* name;
    // With crossing 1 a box needs only to touch the segment, with 0 it must hold all of it.
    // Epsilon is the pixel reach of a point region: with 4, row 243 is 3 away and hits, row 245 is
    // 5 away and misses.
    int type, crossing, epsilon;
    // Point regions use a alone and leave b empty; boxes take two opposite corners in either
    // order.
    IPoint2 a, b;
    bool hit;
};

// A segment from pixel (256, 240) to (384, 240), the world's x axis from -2 to 2.
const RegionCase regionCases[] = {
    {"point on the line", REGION_POINT, 0, 4, {300, 243}, {}, true},
    {"point just beyond epsilon", REGION_POINT, 0, 4, {300, 245}, {}, false},
    {"point past the end", REGION_POINT, 0, 4, {390, 240}, {}, false},
    {"box crossing the segment", REGION_RECTANGLE, 1, 0, {300, 200}, {310, 260}, true},
    {"box window around part only", REGION_RECTANGLE, 0, 0, {300, 200}, {310, 260}, false},
    {"box window around it all", REGION_RECTANGLE, 0, 0, {250, 230}, {390, 250}, true},
    {"box given corner to corner backwards", REGION_RECTANGLE, 0, 0, {390, 250}, {250, 230}, true},
    {"box beside it", REGION_RECTANGLE, 1, 0, {300, 250}, {310, 260}, false},
};

class HitRegions : public Graphics, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(HitRegions, SegmentAgainstRegion) {
    const RegionCase& c = GetParam();
    IPoint2 pts[2] = {c.a, c.b};
    HitRegion r;
    MakeHitRegion(r, c.type, c.crossing, c.epsilon, pts);
    gw.SetRenderLimits(LIMIT_HIT_TEST);
    gw.SetHitRegion(&r);
    // Clears the hit state before drawing, so the answer comes from this segment alone.
    gw.ClearHit();
    Point3 seg[2] = {Point3(-2, 0, 0), Point3(2, 0, 0)};
    gw.Polyline(2, seg, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(bool(gw.IsHit()), c.hit) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Regions, HitRegions, ::testing::ValuesIn(regionCases));

TEST(Raster, LinesAreClippedToThePicture) {
    RgbImage img(20, 10, Rgb{0, 0, 0});
    DrawLine(img, -100.0f, 5.0f, 100.0f, 5.0f, Rgb{9, 9, 9});
    for (int x = 0; x < 20; ++x) EXPECT_EQ(img.At(x, 5), (Rgb{9, 9, 9}));
    // Both ends lie far to the right, so clipping has to reject the line before such values become
    // pixel indices.
    DrawLine(img, 1e30f, 1.0f, 2e30f, 2.0f, Rgb{1, 1, 1});  // wholly outside: nothing, no crash
    // Ends far outside on both sides cross the picture: the clipped run
    // stays inside it (no step count beyond the picture's size).
    DrawLine(img, -7e13f, 2.0f, 7e13f, 2.0f, Rgb{3, 3, 3});
    // Passes through the origin with slope 1/3, meeting row 2 near x = 6, so both ends of that row
    // keep the previous line's colour for the checks below.
    DrawLine(img, -3e30f, -1e30f, 3e30f, 1e30f, Rgb{4, 4, 4});
    EXPECT_EQ(img.At(0, 2), (Rgb{3, 3, 3}));
    EXPECT_EQ(img.At(19, 2), (Rgb{3, 3, 3}));
}

}  // namespace
}  // namespace zhost
