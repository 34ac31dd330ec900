// A viewport's redraw: clear, background image, grid, the faces of the
// geometric objects, every node's lines, label.
#include <algorithm>
#include <cmath>
#include <vector>

#include "zhost/core/scene.h"
#include "zhost/viewport/raster.h"
#include "zhost/viewport/scene_draw.h"
#include "zhost/viewport/text_font.h"

namespace zhost {

namespace {

const Rgb BACKGROUND{125, 125, 125};
const Rgb GRID_MINOR{100, 100, 100};
const Rgb GRID_AXIS{40, 40, 40};
const Rgb LABEL{235, 235, 235};

// Where the background image goes on the window: the whole window when it
// follows the view or the renderer (the render output is the viewport's
// size), else the largest centred rectangle of the picture's own aspect.
void BackgroundRect(int aspect, int w, int h, const RgbImage& pic, float& x0, float& y0, float& bw, float& bh) {
    x0 = 0.0f;
    y0 = 0.0f;
    bw = float(w);
    bh = float(h);
    if (aspect != BACKGROUND_FIT_IMAGE) return;
    float scale = std::min(float(w) / float(pic.Width()), float(h) / float(pic.Height()));
    bw = float(pic.Width()) * scale;
    bh = float(pic.Height()) * scale;
    x0 = (float(w) - bw) * 0.5f;
    y0 = (float(h) - bh) * 0.5f;
}

// A background as last sampled to a window's size: a view drawn again for
// a click keeps its photograph, and sampling it anew was most of the
// drawing. Kept for a few pictures and sizes, checked against the very
// pixels sampled, so a changed picture is never shown stale.
struct SampledBackground {
    std::vector<uint8_t> source;
    int sourceWidth = 0, sourceHeight = 0, aspect = 0, width = 0, height = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // the pixels written
    std::vector<uint8_t> pixels;                   // those, row by row
    unsigned used = 0;
};

const SampledBackground& Sampled(const RgbImage& pic, int aspect, int width, int height) {
    static std::vector<SampledBackground> kept(4);
    static unsigned uses = 0;
    ++uses;
    for (SampledBackground& k : kept)
        if (k.sourceWidth == pic.Width() && k.sourceHeight == pic.Height() && k.aspect == aspect && k.width == width &&
            k.height == height && k.source == pic.Bytes()) {
            k.used = uses;
            return k;
        }
    SampledBackground* oldest = &kept[0];
    for (SampledBackground& k : kept)
        if (k.used < oldest->used) oldest = &k;
    SampledBackground& k = *oldest;
    k = SampledBackground{};
    k.source = pic.Bytes();
    k.sourceWidth = pic.Width();
    k.sourceHeight = pic.Height();
    k.aspect = aspect;
    k.width = width;
    k.height = height;
    k.used = uses;
    float x0, y0, bw, bh;
    BackgroundRect(aspect, width, height, pic, x0, y0, bw, bh);
    float sx = float(pic.Width()) / bw, sy = float(pic.Height()) / bh;
    // The pixels whose centres do not fall off the picture: one run of
    // columns and one of rows.
    auto insideX = [&](int x) {
        float fx = (float(x) + 0.5f - x0) * sx;
        return !(fx < 0.0f || fx >= float(pic.Width()));
    };
    auto insideY = [&](int y) {
        float fy = (float(y) + 0.5f - y0) * sy;
        return !(fy < 0.0f || fy >= float(pic.Height()));
    };
    k.left = 0;
    while (k.left < width && !insideX(k.left)) ++k.left;
    k.right = k.left;
    while (k.right < width && insideX(k.right)) ++k.right;
    k.top = 0;
    while (k.top < height && !insideY(k.top)) ++k.top;
    k.bottom = k.top;
    while (k.bottom < height && insideY(k.bottom)) ++k.bottom;
    k.pixels.reserve(size_t(k.right - k.left) * size_t(k.bottom - k.top) * 3);
    for (int y = k.top; y < k.bottom; ++y) {
        float fy = (float(y) + 0.5f - y0) * sy;
        for (int x = k.left; x < k.right; ++x) {
            Rgb c = pic.Sample((float(x) + 0.5f - x0) * sx, fy);
            k.pixels.insert(k.pixels.end(), {c.r, c.g, c.b});
        }
    }
    return k;
}

void DrawBackground(Viewport& vp, RgbImage& out) {
    BackgroundImage& b = vp.Background();
    if (!b.show) return;
    const RgbImage* pic = vp.BackgroundPicture();
    if (!pic) return;
    const SampledBackground& k = Sampled(*pic, b.aspect, out.Width(), out.Height());
    const size_t row = size_t(k.right - k.left) * 3;
    std::vector<uint8_t>& to = out.Bytes();
    for (int y = k.top; y < k.bottom; ++y)
        std::copy_n(k.pixels.begin() + std::ptrdiff_t(size_t(y - k.top) * row), row,
                    to.begin() + std::ptrdiff_t((size_t(y) * size_t(out.Width()) + size_t(k.left)) * 3));
}

void DrawGrid(Viewport& vp, ViewportGraphics& gw) {
    const GridSettings& g = vp.Grid();
    if (!g.show || g.spacing <= 0.0f) return;
    gw.SetTransform(vp.GetConstructionPlaneTransform());
    float extent = g.spacing * float(g.halfLines);
    for (int i = -g.halfLines; i <= g.halfLines; ++i) {
        float v = float(i) * g.spacing;
        Rgb c = i == 0 ? GRID_AXIS : GRID_MINOR;
        gw.SetColour(COLOUR_LINES, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        Point3 a[2] = {Point3(v, -extent, 0.0f), Point3(v, extent, 0.0f)};
        Point3 b[2] = {Point3(-extent, v, 0.0f), Point3(extent, v, 0.0f)};
        gw.Polyline(2, a, nullptr, nullptr, 0, nullptr);
        gw.Polyline(2, b, nullptr, nullptr, 0, nullptr);
    }
}

// Every face of every geometric object, before any line, so that the lines
// drawn afterwards are hidden where a face lies in front of them.
void DrawFaces(Viewport& vp, ViewportGraphics& gw) {
    RgbImage* image = gw.Image();
    if (!image) return;
    SceneTime t = TheScene().Time();
    HostNode* viewCamera = vp.GetViewCamera();
    std::vector<FaceTriangle> triangles;
    int index = 0;
    for (SceneNode* node : TheScene().AllNodes()) {
        ++index;
        if (node == viewCamera) continue;
        Object* obj = node->EvaluateInWorld(t).obj;
        ObjectFaces* faces = HostObjectFaces(obj);
        if (!faces) continue;
        Point3 c = NodeColor(node, obj, index);
        FaceStyle style = NodeFaceStyle(node, t, RgbFromFloats(c.x, c.y, c.z));
        // The host's objects are closed and wound outwards.
        Matrix3 tm = node->GetObjectTransform(t);
        style.cullBackFaces = true;
        style.mirrored = ((tm.GetRow(0) ^ tm.GetRow(1)) % tm.GetRow(2)) < 0.0f;
        WorldTriangles(faces, tm, t, triangles);
        for (const FaceTriangle& tri : triangles) DrawFaceTriangle(*image, gw.Depth(), gw.View(), tri, style);
    }
}

void DrawNodes(Viewport& vp, ViewportGraphics& gw) {
    SceneTime t = TheScene().Time();
    HostNode* viewCamera = vp.GetViewCamera();
    float aspect = float(vp.Height()) / float(vp.Width());
    int index = 0;
    for (SceneNode* node : TheScene().AllNodes()) {
        ++index;
        Object* obj = node->EvaluateInWorld(t).obj;
        if (!obj || node == viewCamera) {
            node->ValidateDisplay();
            continue;
        }
        gw.Reset();
        Point3 c = NodeWireColor(node, obj, index);
        gw.SetColour(COLOUR_LINES, c.x, c.y, c.z);
        gw.SetColour(COLOUR_TEXT, c.x, c.y, c.z);
        // A shaded object's faces are drawn already: it shows its edges
        // only when selected.
        if (!IsHostObject(obj))
            obj->Display(t, node, &vp, 0);
        else if (node->Selected() || !FacesOfHostObject(obj))
            DrawHostObject(gw, node, obj, t, aspect);
        node->ValidateDisplay();
    }
    gw.Reset();
}

void DrawLabel(Viewport& vp, RgbImage& out) {
    HostNode* cam = vp.GetViewCamera();
    std::string label = cam ? std::string(cam->GetName()) : vp.Name();
    DrawText(out, 6.0f, 16.0f, label, LABEL);
}

}  // namespace

void Viewport::Redraw() {
    ViewportGraphics& g = static_cast<ViewportGraphics&>(*GetDrawingSurface());
    drawingView = Projection();
    drawing = true;
    picture.Fill(BACKGROUND);
    DrawBackground(*this, picture);
    g.Reset();
    g.Depth().Begin(picture.Width(), picture.Height());
    DrawGrid(*this, g);
    DrawFaces(*this, g);
    DrawNodes(*this, g);
    g.Depth().End();
    DrawLabel(*this, picture);
    drawing = false;
}

}  // namespace zhost
