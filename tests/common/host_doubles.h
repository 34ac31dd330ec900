// The tests' one set of stand-ins for the host, for the tests that cannot
// run on the real one: a scene node, a graphics window that records what
// is drawn into it, a viewport, a point helper and a camera object. The
// Interface over a small scene of them is fake_host.h. Tests that can run
// on the real host do (the drop tests, the panel and script tests).
#pragma once

#include <string>
#include <vector>

#include "host/zentrax.h"

// The CamPoint class's identity, so that the utility's scan takes it for one.
class FakePointObject : public HelperObject {
public:
    Class_ID ClassID() override { return Class_ID(0x50BF00B8, 0x111F34A4); }
};

class FakeCamera : public CameraObject {
public:
    void SetFieldOfView(SceneTime, float f) override { fov = f; }
    float GetFieldOfView(SceneTime, Interval&) override { return fov; }
    void SetConeShown(int s) override { cone = s; }
    int GetConeShown() override { return cone; }
    float fov = 0.785398f;
    int cone = 0;
};

// A node of a tree of FakeNodes, with a material slot.
class FakeNode : public HostNode {
public:
    explicit FakeNode(Object* o = nullptr) : obj(o) {}
    FakeNode(std::string n, Object* o) : name(std::move(n)), obj(o) {}
    const char* GetName() override { return name.c_str(); }
    void SetName(const char* s) override { name = s ? s : ""; }
    HostNode* GetParentNode() override { return parent; }
    int ChildCount() override { return int(children.size()); }
    HostNode* GetChildNode(int i) override { return children[size_t(i)]; }
    BOOL IsRootNode() override { return isRoot; }
    Object* GetNodeObject() override { return obj; }
    void SetNodeObject(Object* o) override { obj = o; }
    ObjectState EvaluateInWorld(SceneTime) override { return ObjectState(obj); }
    Matrix3 GetNodeTransform(SceneTime, Interval*) override { return tm; }
    void SetNodeTransform(SceneTime, const Matrix3& m) override { tm = m; }
    Matrix3 GetObjectTransform(SceneTime, Interval*) override { return tm; }
    int Selected() override { return selected; }
    int IsFrozen() override { return frozen; }
    void Freeze(int f) override { frozen = f; }
    Material* GetMaterial() override { return material; }
    void SetMaterial(Material* m) override { material = m; }
    void InvalidateRect(SceneTime) override { ++invalidated; }

    std::string name = "point";
    Object* obj = nullptr;
    FakeNode* parent = nullptr;
    std::vector<FakeNode*> children;
    bool isRoot = false;
    Matrix3 tm;
    int selected = 0;
    int frozen = 0;
    int invalidated = 0;
    Material* material = nullptr;
};

struct Colour {
    float r = -1, g = -1, b = -1;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A two-point line drawn in window space, with the line colour then.
struct DrawnWindowLine {
    Point3 from, to;
    Colour line;
};

struct DrawnMarker {
    Point3 at;  // in world space (through the transform current then)
    MarkerKind kind;
    Colour line;
};

struct DrawnLine {
    Point3 from, to;  // in the current transform's space
    Matrix3 tm;
    Colour line;
    DWORD limits;
};

struct DrawnText {
    Point3 at;
    std::string text;
    Colour colour;
    DWORD limits;
};

class RecordingWindow : public DrawingSurface {
public:
    void SetTransform(const Matrix3& m) override {
        tm = m;
        ++transformsSet;
    }
    Matrix3 GetTransform() override { return tm; }
    void SetColour(DrawColourKind t, float r, float g, float b) override {
        if (t == COLOUR_LINES) line = Colour{r, g, b};
        if (t == COLOUR_TEXT) text_ = Colour{r, g, b};
    }
    DWORD GetRenderLimits() override { return limits; }
    void SetRenderLimits(DWORD l) override { limits = l; }
    int WindowWidth() override { return width; }
    int WindowHeight() override { return height; }
    void Marker(Point3* xyz, MarkerKind type) override { markers.push_back({*xyz * tm, type, line}); }
    void Polyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) override {
        openPolylines = openPolylines && closed == 0 && !rgb && !uvw && !es;
        if (ct == 2)
            lines.push_back({xyz[0], xyz[1], tm, line, limits});
        else
            badPolylines++;
    }
    void Text(Point3* xyz, const char* s) override { texts.push_back({*xyz, s, text_, limits}); }
    // Window-space markers are the utility's overlay.
    void WindowMarker(Point3* xyz, MarkerKind type) override { windowMarkers.push_back({*xyz, type, line}); }
    void WindowPolyline(int ct, Point3* xyz, Point3*, Point3*, int, int*) override {
        if (ct == 2) windowLines.push_back({xyz[0], xyz[1], line});
    }
    void WindowText(Point3*, const char*) override {}
    // A plain view down the z axis: x right, y up, one world unit a pixel,
    // the world origin at screen (originX, originY) counted from the bottom.
    DWORD ProjectToScreen(const Point3* in, Point3* out) override {
        Point3 w = *in * tm;
        *out = Point3(w.x + originX, w.y + originY, -1.0f);
        return 1;
    }
    void SetHitRegion(HitRegion* rgn) override {
        region = *rgn;
        regionSet = true;
    }
    void ClearHit() override { ++hitClears; }
    BOOL IsHit() override {
        ++hitChecks;
        return hitAnswer;
    }
    DWORD HitDistance() override { return 0; }

    Matrix3 tm;
    Colour line, text_;
    DWORD limits = LIMIT_WIREFRAME | LIMIT_LIT | LIMIT_DEPTH_TEST;
    int width = 640, height = 480;
    float originX = 0, originY = 0;
    int transformsSet = 0;
    std::vector<DrawnMarker> markers;
    std::vector<DrawnMarker> windowMarkers;
    std::vector<DrawnWindowLine> windowLines;
    std::vector<DrawnLine> lines;
    std::vector<DrawnText> texts;
    bool openPolylines = true;
    int badPolylines = 0;
    HitRegion region;
    bool regionSet = false;
    int hitClears = 0, hitChecks = 0;
    BOOL hitAnswer = FALSE;
};

// A plain view: window positions map to world points (x, y, 0) times
// worldPerPixel; snapping answers what the test set and records the call.
class FakeView : public ViewportView {
public:
    explicit FakeView(int id = 7) : viewId(id) {}
    DrawingSurface* GetDrawingSurface() override { return &gw; }
    int GetViewNumber() override { return viewId; }
    HWND GetHWnd() override { return nullptr; }
    BOOL IsPerspective() override { return perspective; }
    HostNode* GetViewCamera() override { return nullptr; }
    float GetViewportWorldWidth(const Point3& p) override {
        widthAskedAt.push_back(p);
        return worldWidth;
    }
    Point3 MapScreenToWorld(float x, float y) override {
        return Point3(x * worldPerPixel.x, y * worldPerPixel.y, 0.0f);
    }
    Point3 GetPointOnConstructionPlane(const IPoint2& ps) override { return Point3(ps.x, ps.y, 0); }
    Point3 SnapPoint(const IPoint2& in, IPoint2& out, Matrix3* plane2d, DWORD flags) override {
        snapIn.push_back(in);
        snapPlanes.push_back(plane2d);
        snapFlags.push_back(flags);
        out = snappedScreen;
        return snappedWorld;
    }
    Matrix3 GetConstructionPlaneTransform() override { return Matrix3(); }
    void GetAffineTransform(Matrix3& tm) override { tm = Matrix3(); }

    int viewId;
    RecordingWindow gw;
    BOOL perspective = FALSE;
    Point3 worldPerPixel{1.0f, 1.0f, 0.0f};
    float worldWidth = 200.0f;
    std::vector<Point3> widthAskedAt;
    Point3 snappedWorld;
    IPoint2 snappedScreen;
    std::vector<IPoint2> snapIn;
    std::vector<Matrix3*> snapPlanes;
    std::vector<DWORD> snapFlags;
};
