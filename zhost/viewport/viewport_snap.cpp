// Snapping a mouse position. The host's snap settings are one set for all
// viewports: off by default; when on, object snaps ask every node's object
// for candidates through its Snap with a snap record, and a grid snap (when
// switched on) rounds the point on the construction plane to the spacing.
#include <cmath>

#include "zhost/core/scene.h"
#include "zhost/viewport/snap_settings.h"
#include "zhost/viewport/viewport.h"

namespace zhost {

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
        SnapInfo info;
        info.snapType = s.snapType;
        info.strength = s.strength;
        info.vertPriority = 1;
        info.edgePriority = 2;
        info.flags = int(flags);
        info.plane = plane;
        TimeValue t = TheScene().Time();
        INode* viewCamera = GetViewCamera();
        for (SceneNode* node : TheScene().AllNodes()) {
            if (node == viewCamera || node->IsFrozen()) continue;
            if ((flags & SNAP_SEL_OBJS_ONLY) && !node->Selected()) continue;
            if ((flags & SNAP_UNSEL_OBJS_ONLY) && node->Selected()) continue;
            Object* obj = node->GetObjectRef();
            if (!obj) continue;
            getGW();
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
    if (s.gridSnap && s.gridSpacing > 0.0f) {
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
