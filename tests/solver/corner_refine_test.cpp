// Sub-pixel corner refinement: on drawn corners whose true place is known,
// on pictures that hold no corner, and on the 26 chessboard photographs
// against a standard detector's refined corners, from whole-pixel clicks a
// few pixels off.
#include "lensfit/solver/corner_refine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chessboard_photos.h"

namespace {

// A chessboard corner at (cx, cy) rotated by angle, its edges blurred over
// about a pixel as a camera's are: the grey level follows the product of
// two smooth steps across the two edges.
std::vector<uint8_t> DrawCorner(int w, int h, double cx, double cy, double angle) {
    std::vector<uint8_t> out(size_t(w) * size_t(h));
    double c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = double(x) - cx, v = double(y) - cy;
            double a = c * u + s * v, b = -s * u + c * v;
            double t = std::tanh(a) * std::tanh(b);
            out[size_t(y) * size_t(w) + size_t(x)] = uint8_t(std::lround(125.0 + 100.0 * t));
        }
    return out;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

TEST(CornerRefine, DrawnCornersAreFoundFromClicksAFewPixelsOff) {
    struct Case {
        double cx, cy, angle, startDx, startDy;
    };
    const Case cases[] = {
        {30.0, 30.0, 0.0, 0, 0},    {30.25, 29.6, 0.0, 3, -2},  {31.4, 28.7, 0.3, -3, 3},
        {29.9, 30.55, 0.785, 2, 2}, {30.5, 30.5, -0.5, -1, -3}, {28.1, 31.3, 1.2, 3, 0},
    };
    for (const Case& k : cases) {
        std::vector<uint8_t> pixels = DrawCorner(61, 61, k.cx, k.cy, k.angle);
        GreyPicture picture{61, 61, pixels.data()};
        double x = std::round(k.cx + k.startDx), y = std::round(k.cy + k.startDy);
        ASSERT_TRUE(RefineCorner(picture, x, y)) << k.cx << " " << k.cy;
        EXPECT_NEAR(x, k.cx, 0.03) << k.cx << " " << k.cy << " " << k.angle;
        EXPECT_NEAR(y, k.cy, 0.03) << k.cx << " " << k.cy << " " << k.angle;
    }
}

// The window reaches past the picture; the edge pixels repeated there carry
// the square edges on, so a corner whose edges run along the axes is found.
TEST(CornerRefine, CornerNearThePictureEdgeIsFoundWithTheEdgeRepeated) {
    std::vector<uint8_t> pixels = DrawCorner(40, 40, 4.3, 35.6, 0.0);
    GreyPicture picture{40, 40, pixels.data()};
    double x = 6, y = 34;
    ASSERT_TRUE(RefineCorner(picture, x, y));
    EXPECT_NEAR(x, 4.3, 0.03);
    EXPECT_NEAR(y, 35.6, 0.03);
}

TEST(CornerRefine, WindowsWithoutACornerLeaveTheClickAsItWas) {
    const int w = 41, h = 41;
    std::vector<uint8_t> flat(size_t(w * h), 128);
    std::vector<uint8_t> edge(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) edge[size_t(y * w + x)] = x < 20 ? 20 : 230;
    struct Case {
        const char* what;
        GreyPicture picture;
    };
    const Case cases[] = {
        {"flat", {w, h, flat.data()}},
        {"straight edge", {w, h, edge.data()}},
        {"no pixels", {w, h, nullptr}},
        {"empty", {0, 0, flat.data()}},
    };
    for (const Case& k : cases) {
        double x = 20, y = 21;
        EXPECT_FALSE(RefineCorner(k.picture, x, y)) << k.what;
        EXPECT_EQ(x, 20) << k.what;
        EXPECT_EQ(y, 21) << k.what;
    }
    std::vector<uint8_t> corner = DrawCorner(w, h, 20.0, 20.0, 0.0);
    GreyPicture picture{w, h, corner.data()};
    double x = NAN, y = 20;
    EXPECT_FALSE(RefineCorner(picture, x, y));
}

// Whole-pixel clicks up to 3 px (rounded) from each detector corner of every
// photograph: the snapped corner lies within a tenth of a pixel of the
// detector's, as the median over each photograph's corners.
TEST(CornerRefine, PhotographCornersMatchTheDetectorFromClicksUpToThreePixelsOff) {
    const double offsets[][2] = {{0, 0}, {3, 0}, {0, -3}, {-2, 2}, {2.1, 2.1}, {-3, -1}, {1, -2.5}};
    std::vector<double> all;
    for (const std::string& name : ChessboardPhotoNames()) {
        ChessboardPhoto photo = LoadChessboardPhoto(name);
        ASSERT_EQ(photo.error, "");
        ASSERT_EQ(photo.corners.size(), 54u) << name;
        std::vector<double> distances;
        int failed = 0;
        for (const PhotoCorner& c : photo.corners)
            for (const auto& d : offsets) {
                double x = std::round(c.px + d[0]), y = std::round(c.py + d[1]);
                if (!RefineCorner(photo.Picture(), x, y)) {
                    ++failed;
                    continue;
                }
                distances.push_back(std::hypot(x - c.px, y - c.py));
            }
        EXPECT_EQ(failed, 0) << name;
        double median = Median(distances);
        EXPECT_LT(median, 0.1) << name;
        all.insert(all.end(), distances.begin(), distances.end());
    }
    std::printf("snapped corners against the detector's over 26 photographs: median %.4f px, 90th %.4f px\n",
                Median(all), [&] {
                    std::sort(all.begin(), all.end());
                    return all[all.size() * 9 / 10];
                }());
}
