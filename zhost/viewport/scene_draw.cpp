// A viewport's redraw: clear, background image, grid, the faces of the
// geometric objects, every node's lines, label.
#include <cmath>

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

void DrawBackground(Viewport& vp, RgbImage& out) {
    BackgroundImage& b = vp.Background();
    if (!b.show) return;
    const RgbImage* pic = vp.BackgroundPicture();
    if (!pic) return;
    float x0, y0, bw, bh;
    BackgroundRect(b.aspect, out.Width(), out.Height(), *pic, x0, y0, bw, bh);
    float sx = float(pic->Width()) / bw, sy = float(pic->Height()) / bh;
    for (int y = 0; y < out.Height(); ++y) {
        float fy = (float(y) + 0.5f - y0) * sy;
        if (fy < 0.0f || fy >= float(pic->Height())) continue;
        for (int x = 0; x < out.Width(); ++x) {
            float fx = (float(x) + 0.5f - x0) * sx;
            if (fx < 0.0f || fx >= float(pic->Width())) continue;
            out.Set(x, y, pic->Sample(fx, fy));
        }
    }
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
