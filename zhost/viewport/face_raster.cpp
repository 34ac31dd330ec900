#include "zhost/viewport/face_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zhost {

namespace {

// The darkest a lit face gets (seen edge-on); square-on is full colour.
constexpr float AMBIENT = 0.3f;

struct ViewCorner {
    Point3 q;
    float s, t;
};

// The triangle's part in front of the near plane: 0, 3 or 4 corners.
int CutAtNearPlane(const ViewCorner in[3], ViewCorner out[4]) {
    const float limit = -NEAR_DEPTH;
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewCorner& a = in[i];
        const ViewCorner& b = in[(i + 1) % 3];
        bool aIn = a.q.z <= limit, bIn = b.q.z <= limit;
        if (aIn) out[n++] = a;
        if (aIn != bIn) {
            float f = (limit - a.q.z) / (b.q.z - a.q.z);
            ViewCorner cut{a.q + (b.q - a.q) * f, a.s + (b.s - a.s) * f, a.t + (b.t - a.t) * f};
            cut.q.z = limit;
            out[n++] = cut;
        }
    }
    return n;
}

// A corner on the window. Coordinates are doubles: a corner just in front of
// the eye lands very far out, and the edge functions of such a triangle
// lose every bit of a float.
struct WindowCorner {
    double x, y;
    float inv, sInv, tInv;  // 1 / depth, s / depth, t / depth
};

WindowCorner OnWindow(const ViewProjection& view, const ViewCorner& c) {
    float px, py;
    view.ViewToWindow(c.q, px, py);
    float inv = -1.0f / c.q.z;
    return WindowCorner{double(px), double(py), inv, c.s * inv, c.t * inv};
}

inline Rgb Lit(Rgb c, unsigned light) {
    return Rgb{uint8_t((c.r * light) >> 8), uint8_t((c.g * light) >> 8), uint8_t((c.b * light) >> 8)};
}

void FillTriangle(RgbImage& image, DepthBuffer& depth, WindowCorner a, WindowCorner b, WindowCorner c,
                  const FaceStyle& style, unsigned light) {
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!std::isfinite(area) || area == 0.0) return;
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    const int w = image.Width(), h = image.Height();
    // Pixels whose centres may lie inside, kept to the picture.
    double minX = std::min({a.x, b.x, c.x}) - 0.5, maxX = std::max({a.x, b.x, c.x}) - 0.5;
    double minY = std::min({a.y, b.y, c.y}) - 0.5, maxY = std::max({a.y, b.y, c.y}) - 0.5;
    // Clamped on both sides before the conversion: a triangle wholly off
    // the picture may lie further out than an int reaches.
    auto pixel = [](double v, int last) { return int(std::clamp(v, -1.0, double(last) + 1.0)); };
    int x0 = pixel(std::ceil(minX), w - 1), x1 = pixel(std::floor(maxX), w - 1);
    int y0 = pixel(std::ceil(minY), h - 1), y1 = pixel(std::floor(maxY), h - 1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w - 1);
    y1 = std::min(y1, h - 1);
    if (x0 > x1 || y0 > y1) return;
    // Edge functions, each positive inside and equal to the area at the
    // corner opposite its edge; divided by the area they are the weights.
    auto edge = [](const WindowCorner& p, const WindowCorner& q, double x, double y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    const double inverseArea = 1.0 / area;
    const double stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    const float invStep = float((stepA * a.inv + stepB * b.inv + stepC * c.inv) * inverseArea);
    const float sStep = float((stepA * a.sInv + stepB * b.sInv + stepC * c.sInv) * inverseArea);
    const float tStep = float((stepA * a.tInv + stepB * b.tInv + stepC * c.tInv) * inverseArea);
    const Rgb plain = Lit(style.colour, light);
    // Copied out of the style: the stores into the picture and the depth
    // buffer below would make the compiler read it again for every pixel.
    const RgbImage* const texture = style.texture;
    const TextureMapping mapping = style.mapping;
    uint8_t* pixels = image.Bytes().data();
    for (int y = y0; y <= y1; ++y) {
        double py = double(y) + 0.5, px = double(x0) + 0.5;
        double ea = edge(b, c, px, py), eb = edge(c, a, px, py), ec = edge(a, b, px, py);
        // The pixels of the row inside all three edges, from where each
        // edge function crosses zero: none of them needs an edge test.
        double from = double(x0), to = double(x1);
        bool empty = false;
        for (auto [e, step] : {std::pair{ea, stepA}, std::pair{eb, stepB}, std::pair{ec, stepC}}) {
            if (step > 0.0)
                from = std::max(from, double(x0) + std::ceil(-e / step));
            else if (step < 0.0)
                to = std::min(to, double(x0) + std::floor(e / -step));
            else if (e < 0.0)
                empty = true;
        }
        if (empty || from > to) continue;
        const int xs = int(from), xe = int(to);
        // 1 / depth and s / depth, t / depth are affine on the window: their
        // values at the span's first pixel, then a step a pixel.
        double k = double(xs - x0);
        double wa = (ea + stepA * k) * inverseArea, wb = (eb + stepB * k) * inverseArea;
        double wc = (ec + stepC * k) * inverseArea;
        float inv = float(wa * a.inv + wb * b.inv + wc * c.inv);
        float sInv = float(wa * a.sInv + wb * b.sInv + wc * c.sInv);
        float tInv = float(wa * a.tInv + wb * b.tInv + wc * c.tInv);
        float* row = depth.Row(y);
        uint8_t* out = pixels + (size_t(y) * size_t(w) + size_t(xs)) * 3;
        for (int x = xs; x <= xe; ++x, inv += invStep, sInv += sStep, tInv += tStep, out += 3) {
            if (!(inv > row[x])) continue;
            row[x] = inv;
            Rgb colour = plain;
            if (texture) {
                float u, v;
                mapping.Map(sInv / inv, tInv / inv, u, v);
                colour = Lit(SampleTexture(*texture, u, v), light);
            }
            out[0] = colour.r;
            out[1] = colour.g;
            out[2] = colour.b;
        }
    }
}

}  // namespace

float FaceLight(float cosine) { return AMBIENT + (1.0f - AMBIENT) * std::min(1.0f, std::fabs(cosine)); }

void DrawFaceTriangle(RgbImage& image, DepthBuffer& depth, const ViewProjection& view, const FaceTriangle& world,
                      const FaceStyle& style) {
    if (image.Empty() || depth.Width() != image.Width() || depth.Height() != image.Height()) return;
    ViewCorner v[3];
    for (int i = 0; i < 3; ++i) v[i] = ViewCorner{view.WorldToView(world.c[i].p), world.c[i].s, world.c[i].t};
    // The light shines along the view, so a face's brightness is its
    // normal's share along the view axis, the same for every triangle of a
    // flat face.
    Point3 n = (v[1].q - v[0].q) ^ (v[2].q - v[0].q);
    float len = Length(n);
    if (!(len > 0.0f) || !std::isfinite(len)) return;
    // A closed object's faces turned away from the eye lie behind its
    // others: not drawn. The eye is the view's origin.
    if (style.cullBackFaces && ((n % v[0].q) > 0.0f) != style.mirrored) return;
    unsigned light = unsigned(std::lround(FaceLight(n.z / len) * 256.0f));
    ViewCorner cut[4];
    int count = CutAtNearPlane(v, cut);
    if (count < 3) return;
    depth.Prepare();
    WindowCorner wc[4];
    for (int i = 0; i < count; ++i) wc[i] = OnWindow(view, cut[i]);
    for (int i = 1; i + 1 < count; ++i) FillTriangle(image, depth, wc[0], wc[i], wc[i + 1], style, light);
}

float TriangleDepthAt(const ViewProjection& view, const FaceTriangle& world, float px, float py) {
    if (view.HalfWidth() < 1.0f) return -1.0f;
    Point3 d = view.ViewRay(px, py);
    Point3 q0 = view.WorldToView(world.c[0].p), q1 = view.WorldToView(world.c[1].p),
           q2 = view.WorldToView(world.c[2].p);
    // Where the ray meets the triangle's plane, and the corner weights there.
    Point3 e1 = q1 - q0, e2 = q2 - q0;
    Point3 p = d ^ e2;
    float det = e1 % p;
    if (!(std::fabs(det) > 1e-12f)) return -1.0f;
    float inv = 1.0f / det;
    Point3 o = -q0;
    float u = (o % p) * inv;
    Point3 qv = o ^ e1;
    float v = (d % qv) * inv;
    const float slack = -1e-5f;
    if (u < slack || v < slack || u + v > 1.0f - slack) return -1.0f;
    float t = (e2 % qv) * inv;
    return t > NEAR_DEPTH ? t : -1.0f;
}

}  // namespace zhost
