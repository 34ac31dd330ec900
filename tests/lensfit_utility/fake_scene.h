// A small scene for the utility's unit tests: nodes in a tree, CamPoint
// stand-ins and cameras, a selection, one or two viewports that record the
// markers drawn into them, and the Interface the utility is given while it
// is open. Rollups are not made: the tests drive the registry, the undo
// records, the conversions and the overlay directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/zentrax.h"

// Has no data or behaviour beyond its class ID, which is what tells it apart from other objects in
// the scene.
class FakePointObject : public HelperObject {
public:
    Class_ID ClassID() override { return Class_ID(0x50BF00B8, 0x111F34A4); }
};

// Holds one value for all times: the time argument is ignored, and the validity interval is left
// as the caller passed it.
class FakeCamera : public CameraObject {
public:
    void SetFieldOfView(SceneTime, float f) override { fov = f; }
    float GetFieldOfView(SceneTime, Interval&) override { return fov; }
    void SetConeShown(int s) override { cone = s; }
    int GetConeShown() override { return cone; }
    // 45 degrees in radians. The camera command tests compare against this same literal to show
    // that the field was not written, so the two must change together.
    float fov = 0.785398f;
    int cone = 0;
};

// A tree node whose links are plain pointers; the nodes that FakeInterface adds are owned by its
// nodes list. The transform is returned as stored, without the parent's, so moving a parent does
// not move its children.
class FakeNode : public HostNode {
public:
    FakeNode(std::string n, Object* o) : name(std::move(n)), obj(o) {}
    const char* GetName() override { return name.c_str(); }
    void SetName(const char* s) override { name = s; }
    HostNode* GetParentNode() override { return parent; }
    int ChildCount() override { return int(children.size()); }
    // The index is not checked and must lie between 0 and ChildCount() - 1.
    HostNode* GetChildNode(int i) override { return children[size_t(i)]; }
    // Having no parent is what makes a node the root, so a node that is not linked to a parent
    // also answers true.
    BOOL IsRootNode() override { return parent == nullptr; }
    Object* GetNodeObject() override { return obj; }
    void SetNodeObject(Object* o) override { obj = o; }
    ObjectState EvaluateInWorld(SceneTime) override { return ObjectState(obj); }
    Matrix3 GetNodeTransform(SceneTime, Interval*) override { return tm; }
    void SetNodeTransform(SceneTime, const Matrix3& m) override { tm = m; }
    Matrix3 GetObjectTransform(SceneTime, Interval*) override { return tm; }
    // A flag of its own, apart from FakeInterface's selection list; whatever changes the selection
    // has to keep the two in step.
    int Selected() override { return selected; }
    int IsFrozen() override { return 0; }
    void Freeze(int) override {}
    Material* GetMaterial() override { return nullptr; }
    void SetMaterial(Material*) override {}
    // Counts the calls, so that a test can tell whether a redraw of this node was asked for.
    void InvalidateRect(SceneTime) override { ++invalidated; }

    std::string name;
    Object* obj = nullptr;
    FakeNode* parent = nullptr;
    std::vector<FakeNode*> children;
    Matrix3 tm;
    int selected = 0;
    int invalidated = 0;
};

// A graphics window that records wMarker and two-point wPolyline calls with
// the colour set before.
class FakeGW : public DrawingSurface {
public:
    // Keeps copies of the position and of the line colour in force at the call, so later colour
    // changes do not alter earlier records.
    struct Marker {
        Point3 at;
        Point3 colour;
        int kind;
    };
    struct Line {
        Point3 from, to;
        Point3 colour;
    };
    void setTransform(const Matrix3&) override {}
    Matrix3 getTransform() override { return Matrix3(); }
    // Only the line colour is kept. Setting any other kind leaves the colour of the next recorded
    // marker or line as it was.
    void setColor(DrawColourKind t, float r, float g, float b) override {
        if (t == COLOUR_LINES) colour = Point3(r, g, b);
    }
    DWORD getRndLimits() override { return 0; }
    void setRndLimits(DWORD) override {}
    int getWinSizeX() override { return width; }
    int getWinSizeY() override { return height; }
    void marker(Point3*, MarkerKind) override {}
    void polyline(int, Point3*, Point3*, Point3*, int, int*) override {}
    void text(Point3*, const char*) override {}
    void wMarker(Point3* xyz, MarkerKind type) override { markers.push_back({*xyz, colour, int(type)}); }
    // Segments are stored by value, as the caller's array may be gone by the time a test looks.
    // Polylines with any other number of points are dropped without a trace.
    void wPolyline(int ct, Point3* xyz, Point3*, Point3*, int, int*) override {
        if (ct == 2) lines.push_back({xyz[0], xyz[1], colour});
    }
    void wText(Point3*, const char*) override {}
    // Gives the origin for any point, so nothing that depends on real projection can be tested
    // through it.
    DWORD transPoint(const Point3*, Point3* out) override {
        *out = Point3();
        return 1;
    }
    void setHitRegion(HitRegion*) override {}
    void clearHitCode() override {}
    BOOL checkHitCode() override { return 0; }
    DWORD getHitDistance() override { return 0; }

    // Gives a half-width of 320 and a half-height of 240 unless a test changes it.
    int width = 640, height = 480;
    Point3 colour;
    std::vector<Marker> markers;
    std::vector<Line> lines;
};

// Window positions map to world points (x, -y, 0) scaled by 1/100.
class FakeView : public ViewportView {
public:
    explicit FakeView(int id) : viewId(id) {}
    // Points into this view, so it holds only as long as the view stays where it is in memory.
    DrawingSurface* getGW() override { return &gw; }
    int GetViewNumber() override { return viewId; }
    HWND GetHWnd() override { return nullptr; }
    BOOL IsPerspective() override { return TRUE; }
    HostNode* GetViewCamera() override { return nullptr; }
    float GetViewportWorldWidth(const Point3&) override { return 1.0f; }
    // The window position (250, 40) becomes (2.5, -0.4, 0). The sign flips because window y runs
    // down and world y up.
    Point3 MapScreenToWorld(float x, float y) override { return Point3(x / 100.0f, -y / 100.0f, 0.0f); }
    Point3 GetPointOnConstructionPlane(const IPoint2&) override { return Point3(); }
    // No snapping: both the snapped pixel and the returned point are zero, whatever the input.
    Point3 SnapPoint(const IPoint2&, IPoint2& out, Matrix3*, DWORD) override {
        out = IPoint2();
        return Point3();
    }
    Matrix3 GetConstructionPlaneTransform() override { return Matrix3(); }
    void GetAffineTransform(Matrix3& tm) override { tm = Matrix3(); }

    int viewId;
    FakeGW gw;
};

// Owns the added nodes and their objects through unique_ptr, while the selection, the command
// modes and the tree links are plain pointers. Removing a node therefore also means removing it
// from those lists, or they would dangle.
class FakeInterface : public Interface {
public:
    FakeInterface();
    ~FakeInterface() override;

    // Scene building.
    FakeNode* AddPoint(const std::string& name, Point3 at, FakeNode* parent = nullptr);
    FakeNode* AddCamera(const std::string& name);
    // Deletes a node as the host does: dependents are told, then it goes.
    void DeleteNode(FakeNode* node);
    void Select(std::vector<FakeNode*> nodes);

    HWND AddPanelPage(HINSTANCE, const char*, DLGPROC, const char*, LPARAM, DWORD) override { return nullptr; }
    void DeletePanelPage(HWND) override {}
    void RegisterDialogWindow(HWND) override {}
    int UnregisterDialogWindow(HWND) override { return 0; }
    void PanelMouseMessage(HWND, UINT, WPARAM, LPARAM) override {}
    SceneTime GetTime() override { return 0; }
    void SetTime(SceneTime, BOOL) override {}
    HostNode* GetRootNode() override { return &root; }
    HostNode* FindNodeByName(const char*) override { return nullptr; }
    int GetSelectedNodeCount() override { return int(selection.size()); }
    // Not range-checked; callers must stay below GetSelectedNodeCount().
    HostNode* GetSelectedNode(int i) override { return selection[size_t(i)]; }
    void SelectNode(HostNode* node, int clearSel) override;
    // Goes through Select with an empty list, so clearing and selecting follow the same path.
    void ClearNodeSelection(BOOL) override { Select({}); }
    // activeView must be the index of an existing view. The pointer leads into the views vector,
    // so adding a view can invalidate it.
    ViewportView* GetCurrentViewport() override { return &views[size_t(activeView)]; }
    void ReleaseViewport(ViewportView*) override {}
    void RedrawViewports(SceneTime, DWORD, ReferenceTarget*) override { ++redraws; }
    // The pointer is good only until bkgName is next changed.
    const char* GetBackgroundImageName() override { return bkgName.c_str(); }
    int GetBackgroundAspect() override { return bkgAspect; }
    void SetBackgroundAspect(int a) override { bkgAspect = a; }
    void* CreateInstance(SuperClassCode, Class_ID) override;
    HostNode* CreateObjectNode(Object* obj) override;
    void CreateWithoutMouse(Matrix3) override {}
    void EnterCommandMode(CommandMode* m) override;
    void LeaveCommandMode() override;
    void SetCommandMode(CommandMode*) override {}
    void RemoveCommandMode(CommandMode* m) override;
    // The modes form a stack with the current one at the back; null means that none is active.
    CommandMode* GetCommandMode() override { return modes.empty() ? nullptr : modes.back(); }
    void SetBuiltInCommandMode(int) override {}
    const char* GetFolder(int) override { return ""; }
    HostNode* PickNode(HWND, IPoint2) override { return nullptr; }
    int MergeFromFile(const char*, BOOL, BOOL) override { return 0; }

    // A member with no parent and no object, kept out of nodes, so nodes.size() does not count it.
    FakeNode root{"root", nullptr};
    std::vector<std::unique_ptr<FakeNode>> nodes;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<HostNode*> selection;
    std::vector<FakeView> views;
    std::vector<CommandMode*> modes;
    int activeView = 0;
    int redraws = 0;
    std::string bkgName;
    int bkgAspect = 0;
};

// The utility under test, open on a FakeInterface; closing forgets the
// interface as end editing does, without rollups.
struct OpenUtility {
    // Writing "class" in the parameter declares the utility's name here, so this header does not
    // have to include its definition. The scene should be filled first, as the constructor scans
    // it.
    explicit OpenUtility(class LensfitUtility& u, FakeInterface& ip);
    ~OpenUtility();
    // A reference, so the utility must outlive this object, whose destructor writes to it.
    LensfitUtility& utility;
};
