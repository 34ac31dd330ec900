// Hit testing the scene's nodes in a viewport: plug-in objects through
// their own HitTest, the host's objects by drawing their wireframe with
// LIMIT_HIT_TEST set, and the host's geometric objects also over their
// filled faces.
#include <algorithm>

#include "zhost/core/scene.h"
#include "zhost/viewport/depth_buffer.h"
#include "zhost/viewport/scene_draw.h"

namespace zhost {
namespace {

// A window (not crossing) box takes a plug-in object only when the node's
// position lies inside it: objects may answer "hit" for any window box and
// leave that test to the host.
bool PositionInsideBox(Viewport& vp, HostNode* node, SceneTime t, IPoint2* p) {
    HitRegion box;
    MakeHitRegion(box, REGION_RECTANGLE, 0, 0, p);
    DrawingSurface& gw = *vp.GetDrawingSurface();
    gw.SetTransform(Matrix3());
    Point3 position = node->GetNodeTransform(t).GetTranslation(), screen;
    if (!gw.ProjectToScreen(&position, &screen)) return false;
    float x = screen.x, y = float(gw.WindowHeight() - 1) - screen.y;
    return x >= float(box.left) && x <= float(box.right) && y >= float(box.top) && y <= float(box.bottom);
}

// The depth of the nearest face under the region's centre (a point, or the
// middle of a crossing box), or a negative number when none is there.
float FaceDepthUnder(const ViewProjection& view, HostNode* node, ObjectFaces* faces, SceneTime t, int type, IPoint2* p,
                     std::vector<FaceTriangle>& triangles) {
    float px, py;
    if (type == REGION_RECTANGLE) {
        px = (float(p[0].x) + float(p[1].x)) * 0.5f;
        py = (float(p[0].y) + float(p[1].y)) * 0.5f;
    } else {
        px = float(p[0].x);
        py = float(p[0].y);
    }
    // Pixel (i, j) covers [i, i+1) x [j, j+1); the test is at its centre.
    px += 0.5f;
    py += 0.5f;
    WorldTriangles(faces, node->GetObjectTransform(t), t, triangles);
    float best = -1.0f;
    for (const FaceTriangle& tri : triangles) {
        float d = TriangleDepthAt(view, tri, px, py);
        if (d > 0.0f && (best < 0.0f || d < best)) best = d;
    }
    return best;
}

}  // namespace

std::vector<NodeHit> HitTestNodes(Viewport& vp, int type, int crossing, int epsilon, IPoint2* p) {
    std::vector<NodeHit> hits;
    SceneTime t = TheScene().Time();
    HostNode* viewCamera = vp.GetViewCamera();
    float aspect = float(vp.Height()) / float(vp.Width());
    std::vector<FaceTriangle> triangles;
    for (SceneNode* node : TheScene().AllNodes()) {
        if (node == viewCamera || node->IsFrozen()) continue;
        Object* obj = node->EvaluateInWorld(t).obj;
        if (!obj) continue;
        ViewportGraphics& gw = static_cast<ViewportGraphics&>(*vp.GetDrawingSurface());
        gw.Reset();
        // A point or a crossing box over a filled face hits it; a window
        // box still needs every edge inside.
        ObjectFaces* faces = HostObjectFaces(obj);
        if (faces && p && (type != REGION_RECTANGLE || crossing)) {
            float depth = FaceDepthUnder(gw.View(), node, faces, t, type, p, triangles);
            if (depth > 0.0f) {
                hits.push_back({node, 0, depth, true});
                continue;
            }
        }
        bool hit;
        if (IsHostObject(obj)) {
            HitRegion region;
            MakeHitRegion(region, type, crossing, epsilon, p);
            gw.SetRenderLimits((gw.GetRenderLimits() & ~LIMIT_LIT) | LIMIT_HIT_TEST);
            gw.SetHitRegion(&region);
            gw.ClearHit();
            DrawHostObject(gw, node, obj, t, aspect);
            hit = gw.IsHit();
        } else if (type == REGION_RECTANGLE && !crossing && !PositionInsideBox(vp, node, t, p)) {
            hit = false;
        } else {
            hit = obj->HitTest(t, node, type, crossing, 0, p, &vp) != 0;
        }
        if (hit) hits.push_back({node, gw.HitDistance(), gw.HitDepth(), false});
        gw.Reset();
    }
    return hits;
}

SceneNode* PickNodeAt(Viewport& vp, IPoint2 pt, int epsilon) {
    std::vector<NodeHit> hits = HitTestNodes(vp, REGION_POINT, 1, epsilon, &pt);
    // The nearest face under the point; among equals the one drawn last.
    const NodeHit* face = nullptr;
    for (const NodeHit& h : hits)
        if (h.onFace && (!face || h.depth <= face->depth)) face = &h;
    // Lines and markers are drawn over the faces, except where a face lies
    // in front of them; those seen win, nearest in pixels first, among
    // equals the one drawn last, which lies on top.
    const NodeHit* line = nullptr;
    for (const NodeHit& h : hits) {
        if (h.onFace) continue;
        bool hidden = face && h.depth > 0.0f && h.depth > face->depth * DepthBuffer::LINE_MARGIN;
        if (!hidden && (!line || h.distance <= line->distance)) line = &h;
    }
    if (line) return line->node;
    return face ? face->node : nullptr;
}

}  // namespace zhost
