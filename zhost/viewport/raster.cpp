/*
 * Draws lines and markers into an RgbImage in pixel coordinates. A line first goes through
 * FitLineToPicture, which brings its ends inside the picture by way of ClipSegment; DrawLine then
 * writes without bounds tests and depends on that step. A marker is a list of pixel offsets from
 * its centre, built on first use and kept, and MarkerRadius measures the same list that DrawMarker
 * paints.
 */
#include "zhost/viewport/raster.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zhost {

// Changes the ends in place and keeps their order; when it answers false they are untouched. For x
// from -10 to 30 against 0..20, t0 becomes 10 / 40 = 0.25 and t1 30 / 40 = 0.75, so the ends move
// to 0 and 20.
bool ClipSegment(float& x0, float& y0, float& x1, float& y1, float xmin, float ymin, float xmax, float ymax) {
    // Liang-Barsky: the part of the parameter range [0, 1] inside all four
    // half-planes. Worked in double, so that ends far outside the window
    // (points near the eye project very far) still clip to the right pixels.
    double t0 = 0.0, t1 = 1.0;
    double dx = double(x1) - x0, dy = double(y1) - y0;
    // One entry for each side: left, right, top, bottom. A negative p means the segment is
    // entering that half-plane and raises t0; a positive one means it is leaving and lowers t1.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(x0) - xmin, double(xmax) - x0, double(y0) - ymin, double(ymax) - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: wholly outside when q is negative, otherwise the side sets no
        // limit. This also keeps the division below from a zero divisor.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start is held back in nx0 and ny0 because the new end is still computed from the old
    // x0 and y0.
    double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = float(x0 + t1 * dx);
    y1 = float(y0 + t1 * dy);
    x0 = float(nx0);
    y0 = float(ny0);
    return true;
}

bool FitLineToPicture(int w, int h, float& x0, float& y0, float& x1, float& y1) {
    if (w <= 0 || h <= 0) return false;
    // NaN would slip through the comparisons below, and infinite ends have no usable slope.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return false;
    // Just short of the size, so the whole part of a coordinate is at most the last pixel: 640
    // wide gives 639.999, hence column 639.
    const float right = float(w) - 0.001f, bottom = float(h) - 0.001f;
    auto inside = [&](float x, float y) { return x >= 0.0f && x <= right && y >= 0.0f && y <= bottom; };
    // Most lines lie wholly in the picture and need no clipping.
    if (!(inside(x0, y0) && inside(x1, y1)) && !ClipSegment(x0, y0, x1, y1, 0.0f, 0.0f, right, bottom)) return false;
    // Far-away ends clip with the rounding of their own magnitude; the
    // clamp keeps the step count to the picture's size.
    if (!(inside(x0, y0) && inside(x1, y1))) {
        x0 = std::clamp(x0, 0.0f, right);
        x1 = std::clamp(x1, 0.0f, right);
        y0 = std::clamp(y0, 0.0f, bottom);
        y1 = std::clamp(y1, 0.0f, bottom);
    }
    return true;
}

void DrawLine(RgbImage& image, float x0, float y0, float x1, float y1, Rgb c) {
    if (!FitLineToPicture(image.Width(), image.Height(), x0, y0, x1, y1)) return;
    // Every pixel stepped lies in the picture: written without a test.
    uint8_t* pixels = image.Bytes().data();
    const size_t stride = size_t(image.Width());
    StepLine(x0, y0, x1, y1, [&](int x, int y) {
        // Three bytes a pixel and no padding between rows: (2, 1) in a picture 10 wide starts at
        // byte (10 + 2) * 3 = 36.
        uint8_t* p = pixels + (size_t(y) * stride + size_t(x)) * 3;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    });
}

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Takes one step per pixel of the longer side, both ends included, so the line has no gaps. From
// (0, -4) to (4, 4) there are 8 steps, and step 3 gives x = 12 / 8 = 1, y = -1. A line of no
// length adds its one pixel.
void AddLine(Pixels& px, int x0, int y0, int x1, int y1) {
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        int x = steps ? x0 + (x1 - x0) * i / steps : x0;
        int y = steps ? y0 + (y1 - y0) * i / steps : y0;
        px.emplace_back(x, y);
    }
}
// The outline is 2r + 1 pixels wide. Corners are added twice here and in the other closed shapes;
// Build removes the repeats.
void AddBox(Pixels& px, int r) {
    AddLine(px, -r, -r, r, -r);
    AddLine(px, r, -r, r, r);
    AddLine(px, r, r, -r, r);
    AddLine(px, -r, r, -r, -r);
}
void AddCircle(Pixels& px, int r) {
    // 64 angles are more than the small radii used here need, so the outline closes; many round to
    // the same pixel.
    for (int a = 0; a < 64; ++a) {
        float t = float(a) * 2.0f * PI / 64.0f;
        px.emplace_back(int(std::lround(float(r) * std::cos(t))), int(std::lround(float(r) * std::sin(t))));
    }
}
void AddTriangle(Pixels& px, int r) {
    AddLine(px, 0, -r, r, r);
    AddLine(px, r, r, -r, r);
    AddLine(px, -r, r, 0, -r);
}
void AddDiamond(Pixels& px, int r) {
    AddLine(px, 0, -r, r, 0);
    AddLine(px, r, 0, 0, r);
    AddLine(px, 0, r, -r, 0);
    AddLine(px, -r, 0, 0, -r);
}
void AddDot(Pixels& px, int r) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) px.emplace_back(x, y);
}

// A kind without a case gets an empty list, so it draws nothing and has radius 0.
Pixels Build(MarkerKind type) {
    Pixels px;
    switch (type) {
        case MARKER_POINT:
            px.emplace_back(0, 0);
            break;
        case MARKER_OPEN_SQUARE:
            AddBox(px, 3);
            break;
        case MARKER_PLUS:
            AddLine(px, -4, 0, 4, 0);
            AddLine(px, 0, -4, 0, 4);
            break;
        case MARKER_STAR:
            AddLine(px, -4, 0, 4, 0);
            AddLine(px, 0, -4, 0, 4);
            AddLine(px, -3, -3, 3, 3);
            AddLine(px, -3, 3, 3, -3);
            break;
        case MARKER_CROSS:
            AddLine(px, -4, -4, 4, 4);
            AddLine(px, -4, 4, 4, -4);
            break;
        case MARKER_LARGE_SQUARE:
            AddBox(px, 5);
            break;
        case MARKER_CIRCLE:
            AddCircle(px, 4);
            break;
        case MARKER_TRIANGLE:
            AddTriangle(px, 4);
            break;
        case MARKER_DIAMOND:
            AddDiamond(px, 4);
            break;
        case MARKER_SMALL_OPEN_SQUARE:
            AddBox(px, 2);
            break;
        case MARKER_SMALL_CIRCLE:
            AddCircle(px, 2);
            break;
        case MARKER_SMALL_TRIANGLE:
            AddTriangle(px, 2);
            break;
        case MARKER_SMALL_DIAMOND:
            AddDiamond(px, 2);
            break;
        case MARKER_DOT:
            AddDot(px, 1);
            break;
        case MARKER_SMALL_DOT:
            px.emplace_back(0, 0);
            px.emplace_back(1, 0);
            px.emplace_back(0, 1);
            px.emplace_back(1, 1);
            break;
    }
    // unique only drops equal neighbours, so the sort must come first.
    std::sort(px.begin(), px.end());
    px.erase(std::unique(px.begin(), px.end()), px.end());
    return px;
}

}  // namespace

// Every marker of every redraw comes through here: the kinds are few and
// numbered from 0, so each is built once into its own place.
const std::vector<std::pair<int, int>>& MarkerPixels(MarkerKind type) {
    // Counts on MARKER_SMALL_DOT being the last kind; a number beyond it goes to the map instead.
    constexpr int KINDS = int(MARKER_SMALL_DOT) + 1;
    static Pixels built[KINDS];
    static bool made[KINDS] = {};
    static std::map<int, Pixels> others;
    int k = int(type);
    if (k < 0 || k >= KINDS) {
        auto it = others.find(k);
        // Map entries do not move when others are added, so references handed out earlier stay
        // valid.
        if (it == others.end()) it = others.emplace(k, Build(type)).first;
        return it->second;
    }
    if (!made[k]) {
        built[k] = Build(type);
        made[k] = true;
    }
    return built[k];
}

// The largest offset along either axis, not a diagonal distance: 3 for the open square, 0 for a
// single point.
int MarkerRadius(MarkerKind type) {
    int r = 0;
    for (auto [x, y] : MarkerPixels(type)) r = std::max({r, std::abs(x), std::abs(y)});
    return r;
}

void DrawMarker(RgbImage& image, float x, float y, MarkerKind type, Rgb c) {
    // The limit keeps the conversion to int, and the offsets added to it, within range.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f || std::fabs(y) > 1e7f) return;
    // floor, not a plain cast, which would pull -0.5 to column 0 instead of -1.
    int cx = int(std::floor(x)), cy = int(std::floor(y));
    for (auto [dx, dy] : MarkerPixels(type)) image.Set(cx + dx, cy + dy, c);
}

}  // namespace zhost
