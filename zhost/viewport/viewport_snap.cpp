// Snapping a mouse position. The host's snap settings are one set for all
// viewports: off by default; when on, object snaps ask every node's object
// for candidates through its Snap with a snap record (the host's boxes offer
// their corners), and a grid snap (when switched on) rounds the point on the
// construction plane to the spacing.
#include <cmath>

#include "zhost/core/scene.h"
#include "zhost/viewport/scene_draw.h"
#include "zhost/viewport/snap_settings.h"
#include "zhost/viewport/viewport.h"

namespace zhost {

namespace {

// The host's boxes offer their eight corners as vertex candidates, with the
// same rules as a plug-in's point: on the construction plane when the
// record asks for it, within the strength, better priority or nearer.
void SnapBoxCorners(const ViewProjection& view, SceneNode* node, Object* obj, SceneTime t, SnapRequest& info,
                    IPoint2 mouse) {
    if (obj->SuperClassID() != SUPER_GEOMETRY || info.vertPriority < 1 || info.priority < info.vertPriority) return;
    Box3 b;
    obj->GetLocalBounds(t, node, nullptr, b);
    if (b.IsEmpty()) return;
    Matrix3 tm = node->GetObjectTransform(t);
    Matrix3 toPlane = Inverse(info.plane);
    bool onPlane = info.snapType == SNAP_PLANE_ONLY || (info.flags & SNAP_ON_PLANE);
    for (int i = 0; i < 8; ++i) {
        Point3 corner((i & 1) ? b.pmax.x : b.pmin.x, (i & 2) ? b.pmax.y : b.pmin.y, (i & 4) ? b.pmax.z : b.pmin.z);
        Point3 w = corner * tm;
        if (onPlane && std::fabs((w * toPlane).z) > 1e-4f) continue;
        float px, py;
        if (!view.WorldToWindow(w, px, py)) continue;
        float dx = px - float(mouse.x), dy = py - float(mouse.y);
        int d = int(std::sqrt(dx * dx + dy * dy));
        if (d > info.strength) continue;
        if (info.vertPriority < info.priority || d < info.bestDist) {
            info.priority = info.vertPriority;
            info.bestWorld = w;
            info.bestScreen = IPoint2(int(px), int(py));
            info.bestDist = d;
        }
    }
}

}  // namespace

SnapSettings& TheSnapSettings() {
    static SnapSettings settings;
    return settings;
}

Point3 Viewport::SnapPoint(const IPoint2& in, IPoint2& out, Matrix3* plane2d, DWORD flags) {
    Matrix3 plane = plane2d ? *plane2d : constructionTM;
    ViewProjection view = Projection();
    IPoint2 mouse = in;
    Point3 world = view.MapToPlane(float(mouse.x), float(mouse.y), plane);
    out = mouse;
    const SnapSettings& s = TheSnapSettings();
    if (!s.enabled) return world;

    if (s.objectSnap) {
        SnapRequest info;
        info.snapType = s.snapType;
        info.strength = s.strength;
        info.vertPriority = 1;
        info.edgePriority = 2;
        info.flags = int(flags);
        info.plane = plane;
        SceneTime t = TheScene().Time();
        HostNode* viewCamera = GetViewCamera();
        for (SceneNode* node : TheScene().AllNodes()) {
            if (node == viewCamera || node->IsFrozen()) continue;
            if ((flags & SNAP_SELECTED_ONLY) && !node->Selected()) continue;
            if ((flags & SNAP_UNSELECTED_ONLY) && node->Selected()) continue;
            Object* obj = node->GetNodeObject();
            if (!obj) continue;
            if (IsHostObject(obj)) {
                SnapBoxCorners(view, node, obj, t, info, mouse);
                continue;
            }
            GetDrawingSurface();
            gw.Reset();
            IPoint2 p = mouse;
            obj->Snap(t, node, &info, &p, this);
        }
        gw.Reset();
        if (info.found()) {
            out = info.bestScreen;
            return info.bestWorld;
        }
    }
    // A position with no point on the plane has no grid point either.
    if (s.gridSnap && s.gridSpacing > 0.0f && std::isfinite(world.x)) {
        Point3 local = world * Inverse(plane);
        local.x = std::round(local.x / s.gridSpacing) * s.gridSpacing;
        local.y = std::round(local.y / s.gridSpacing) * s.gridSpacing;
        local.z = 0.0f;
        world = local * plane;
        float px, py;
        if (view.WorldToWindow(world, px, py)) out = IPoint2(int(std::floor(px)), int(std::floor(py)));
    }
    return world;
}

}  // namespace zhost
