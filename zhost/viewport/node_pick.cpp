// Hit testing the scene's nodes in a viewport: plug-in objects through
// their own HitTest, the host's objects by drawing their wireframe with
// LIMIT_HIT_TEST set.
#include "zhost/core/scene.h"
#include "zhost/viewport/scene_draw.h"

namespace zhost {
namespace {

// A window (not crossing) box takes a plug-in object only when the node's
// position lies inside it: objects may answer "hit" for any window box and
// leave that test to the host.
bool PositionInsideBox(Viewport& vp, HostNode* node, SceneTime t, IPoint2* p) {
    HitRegion box;
    MakeHitRegion(box, REGION_RECTANGLE, 0, 0, p);
    DrawingSurface& gw = *vp.getGW();
    gw.setTransform(Matrix3());
    Point3 position = node->GetNodeTransform(t).GetTranslation(), screen;
    if (!gw.transPoint(&position, &screen)) return false;
    float x = screen.x, y = float(gw.getWinSizeY() - 1) - screen.y;
    return x >= float(box.left) && x <= float(box.right) && y >= float(box.top) && y <= float(box.bottom);
}

}  // namespace

std::vector<NodeHit> HitTestNodes(Viewport& vp, int type, int crossing, int epsilon, IPoint2* p) {
    std::vector<NodeHit> hits;
    SceneTime t = TheScene().Time();
    HostNode* viewCamera = vp.GetViewCamera();
    float aspect = float(vp.Height()) / float(vp.Width());
    for (SceneNode* node : TheScene().AllNodes()) {
        if (node == viewCamera || node->IsFrozen()) continue;
        Object* obj = node->EvaluateInWorld(t).obj;
        if (!obj) continue;
        ViewportGraphics& gw = static_cast<ViewportGraphics&>(*vp.getGW());
        gw.Reset();
        bool hit;
        if (IsHostObject(obj)) {
            HitRegion region;
            MakeHitRegion(region, type, crossing, epsilon, p);
            gw.setRndLimits((gw.getRndLimits() & ~LIMIT_LIT) | LIMIT_HIT_TEST);
            gw.setHitRegion(&region);
            gw.clearHitCode();
            DrawHostObject(gw, node, obj, t, aspect);
            hit = gw.checkHitCode();
        } else if (type == REGION_RECTANGLE && !crossing && !PositionInsideBox(vp, node, t, p)) {
            hit = false;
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
    for (const NodeHit& h : HitTestNodes(vp, REGION_POINT, 1, epsilon, &pt)) {
        // Nearest wins; among equals the one drawn last, which lies on top.
        if (!best || h.distance <= bestDistance) {
            best = h.node;
            bestDistance = h.distance;
        }
    }
    return best;
}

}  // namespace zhost
