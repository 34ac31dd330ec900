// Hit testing the scene's nodes in a viewport: plug-in objects through
// their own HitTest, the host's objects by drawing their wireframe with
// GW_PICK set.
#include "zhost/core/scene.h"
#include "zhost/viewport/scene_draw.h"

namespace zhost {

std::vector<NodeHit> HitTestNodes(Viewport& vp, int type, int crossing, int epsilon, IPoint2* p) {
    std::vector<NodeHit> hits;
    TimeValue t = TheScene().Time();
    INode* viewCamera = vp.GetViewCamera();
    float aspect = float(vp.Height()) / float(vp.Width());
    for (SceneNode* node : TheScene().AllNodes()) {
        if (node == viewCamera || node->IsFrozen()) continue;
        Object* obj = node->EvalWorldState(t).obj;
        if (!obj) continue;
        ViewportGraphics& gw = static_cast<ViewportGraphics&>(*vp.getGW());
        gw.Reset();
        bool hit;
        if (IsHostObject(obj)) {
            HitRegion region;
            MakeHitRegion(region, type, crossing, epsilon, p);
            gw.setRndLimits((gw.getRndLimits() & ~GW_ILLUM) | GW_PICK);
            gw.setHitRegion(&region);
            gw.clearHitCode();
            DrawHostObject(gw, node, obj, t, aspect);
            hit = gw.checkHitCode();
        } else {
            hit = obj->HitTest(t, node, type, crossing, 0, p, &vp) != 0;
        }
        if (hit) hits.push_back({node, gw.getHitDistance()});
        gw.Reset();
    }
    return hits;
}

SceneNode* PickNodeAt(Viewport& vp, IPoint2 pt, int epsilon) {
    SceneNode* best = nullptr;
    DWORD bestDistance = 0;
    for (const NodeHit& h : HitTestNodes(vp, POINT_RGN, 1, epsilon, &pt)) {
        // Nearest wins; among equals the one drawn last, which lies on top.
        if (!best || h.distance <= bestDistance) {
            best = h.node;
            bestDistance = h.distance;
        }
    }
    return best;
}

}  // namespace zhost
