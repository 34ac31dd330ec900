// Wireframes of the host's own objects: a box as its twelve edges, a
// camera as a small body with its viewing pyramid, a light as a star.
#include <cmath>

#include "zhost/core/class_registry.h"
#include "zhost/core/host_plane.h"
#include "zhost/viewport/scene_draw.h"

namespace zhost {

namespace {

void Line(ViewportGraphics& gw, const Point3& a, const Point3& b) {
    Point3 p[2] = {a, b};
    gw.Polyline(2, p, nullptr, nullptr, 0, nullptr);
}

// The bits of a corner's index choose its sides: bit 0 the larger x, bit 1 the larger y, bit 2 the
// larger z. Corner 5 is thus (max x, min y, max z).
void BoxEdges(ViewportGraphics& gw, const Box3& b) {
    Point3 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = Point3((i & 1) ? b.pmax.x : b.pmin.x, (i & 2) ? b.pmax.y : b.pmin.y, (i & 4) ? b.pmax.z : b.pmin.z);
    // Each pair differs in exactly one bit, which makes it an edge: four along x, four along y,
    // then four along z.
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (auto& e : edges) Line(gw, c[e[0]], c[e[1]]);
}

void DrawBox(ViewportGraphics& gw, HostNode* node, Object* obj, SceneTime t) {
    Box3 b;
    obj->GetLocalBounds(t, node, nullptr, b);
    // An object with empty bounds still gets a box of 10 units standing on z = 0, so that there is
    // something to see and to pick.
    if (b.IsEmpty()) b = Box3(Point3(-5, -5, 0), Point3(5, 5, 10));
    BoxEdges(gw, b);
}

// A plane as its grid: the lines between its segments and its border.
void DrawPlane(ViewportGraphics& gw, HostPlane& plane) {
    // The grid is centred on the origin, so -x0 and -y0 are its far sides.
    const float x0 = -plane.Length() / 2, y0 = -plane.Width() / 2;
    const int nx = plane.LengthSegments(), ny = plane.WidthSegments();
    // Runs up to and including nx, as nx segments have nx + 1 lines; the first and last are the
    // border. A length of 100 in 4 segments gives x = -50, -25, 0, 25, 50.
    for (int i = 0; i <= nx; ++i) {
        const float x = x0 + plane.Length() * float(i) / float(nx);
        Line(gw, Point3(x, y0, 0), Point3(x, -y0, 0));
    }
    for (int j = 0; j <= ny; ++j) {
        const float y = y0 + plane.Width() * float(j) / float(ny);
        Line(gw, Point3(x0, y, 0), Point3(-x0, y, 0));
    }
}

// The cast inside relies on the caller having checked for SUPER_CAMERA. The aspect is height over
// width, as HitTestNodes computes it.
void DrawCamera(ViewportGraphics& gw, Object* obj, SceneTime t, float aspect) {
    float fov = static_cast<CameraObject*>(obj)->GetFieldOfView(t);
    // The pyramid is drawn to a fixed depth; the camera looks along -Z.
    const float depth = 30.0f;
    // Half the width at that depth is depth * tan(fov / 2), with fov in radians: a right angle
    // gives 30, and an aspect of 0.75 then makes hh 22.5.
    float hw = depth * std::tan(fov * 0.5f), hh = hw * aspect;
    Point3 eye(0, 0, 0);
    Point3 c[4] = {Point3(-hw, -hh, -depth), Point3(hw, -hh, -depth), Point3(hw, hh, -depth), Point3(-hw, hh, -depth)};
    for (const Point3& p : c) Line(gw, eye, p);
    gw.Polyline(4, c, nullptr, nullptr, 1, nullptr);
    // The up marker: a triangle above the far rectangle's top edge.
    Point3 up[3] = {Point3(-hw * 0.4f, hh * 1.05f, -depth), Point3(hw * 0.4f, hh * 1.05f, -depth),
                    Point3(0, hh * 1.4f, -depth)};
    gw.Polyline(3, up, nullptr, nullptr, 1, nullptr);
    // The body lies on the +Z side, behind the eye, so it stays out of the pyramid.
    BoxEdges(gw, Box3(Point3(-3, -3, 0), Point3(3, 3, 8)));
}

// Fixed in size, whatever the light's settings: three strokes along the axes, four through
// opposite corners of a cube, and a small diamond in the XY plane.
void DrawLight(ViewportGraphics& gw) {
    const float r = 6.0f, d = 4.0f;
    Line(gw, Point3(-r, 0, 0), Point3(r, 0, 0));
    Line(gw, Point3(0, -r, 0), Point3(0, r, 0));
    Line(gw, Point3(0, 0, -r), Point3(0, 0, r));
    Line(gw, Point3(-d, -d, -d), Point3(d, d, d));
    Line(gw, Point3(-d, d, -d), Point3(d, -d, d));
    Line(gw, Point3(d, -d, -d), Point3(-d, d, d));
    Line(gw, Point3(d, d, -d), Point3(-d, -d, d));
    Point3 diamond[4] = {Point3(2, 0, 0), Point3(0, 2, 0), Point3(-2, 0, 0), Point3(0, -2, 0)};
    gw.Polyline(4, diamond, nullptr, nullptr, 1, nullptr);
}

void DrawAxes(ViewportGraphics& gw) {
    Line(gw, Point3(0, 0, 0), Point3(5, 0, 0));
    Line(gw, Point3(0, 0, 0), Point3(0, 5, 0));
    Line(gw, Point3(0, 0, 0), Point3(0, 0, 5));
}

}  // namespace

// Both the super class and the class ID must match an entry; one with an empty library is the
// host's own. An unregistered class answers false, and HitTestNodes then uses the object's own
// HitTest.
bool IsHostObject(Object* obj) {
    if (!obj) return false;
    SuperClassCode sc = obj->SuperClassID();
    Class_ID id = obj->ClassID();
    for (const ClassEntry& e : TheClassRegistry().Entries())
        if (e.superClass == sc && e.classID == id) return e.library.empty();
    return false;
}

Point3 NodeWireColor(HostNode* node, Object* obj, int index) {
    // Tested before NodeColor looks at the frozen state, so a selected node is white even when
    // frozen.
    if (node->Selected()) return Point3(1.0f, 1.0f, 1.0f);
    return NodeColor(node, obj, index);
}

Point3 NodeColor(HostNode* node, Object* obj, int index) {
    // Frozen comes before the class, so frozen cameras, lights and planes are grey too.
    if (node->IsFrozen()) return Point3(0.6f, 0.6f, 0.6f);
    switch (obj->SuperClassID()) {
        case SUPER_CAMERA:
            return Point3(0.35f, 0.75f, 1.0f);
        case SUPER_LIGHT:
            return Point3(1.0f, 0.85f, 0.2f);
        case SUPER_GEOMETRY: {
            // A plane is a grid drawn over what lies behind it (a
            // photograph, say): one colour that no photograph has much of.
            if (obj->ClassID() == HOST_PLANE_CLASS_ID) return Point3(1.0f, 0.3f, 0.9f);
            static const Point3 palette[5] = {Point3(0.95f, 0.35f, 0.35f), Point3(0.35f, 0.9f, 0.45f),
                                              Point3(0.6f, 0.5f, 1.0f), Point3(0.95f, 0.6f, 0.2f),
                                              Point3(0.3f, 0.85f, 0.9f)};
            // Colours repeat after five nodes: index 7 takes entry 2.
            return palette[index % 5];
        }
        default:
            return Point3(0.6f, 0.85f, 1.0f);
    }
}

// Hit testing runs this same code with LIMIT_HIT_TEST set, so a change to a shape here also
// changes where it can be picked.
void DrawHostObject(ViewportGraphics& gw, HostNode* node, Object* obj, SceneTime t, float aspect) {
    // Must come first: the shapes above are given in the object's own space.
    gw.SetTransform(node->GetObjectTransform(t));
    switch (obj->SuperClassID()) {
        case SUPER_GEOMETRY:
            if (obj->ClassID() == HOST_PLANE_CLASS_ID)
                DrawPlane(gw, *static_cast<HostPlane*>(obj));
            else
                DrawBox(gw, node, obj, t);
            break;
        case SUPER_CAMERA:
            DrawCamera(gw, obj, t, aspect);
            break;
        case SUPER_LIGHT:
            DrawLight(gw);
            break;
        default:
            DrawAxes(gw);
            break;
    }
}

}  // namespace zhost
