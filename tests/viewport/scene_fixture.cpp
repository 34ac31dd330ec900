/*
 * Gives the viewport tests an empty scene under a fixed overhead camera, and a marker object that
 * can be drawn, picked and snapped to at its node's origin. The marker's methods load the node's
 * object transform into the drawing surface, so the local point (0, 0, 0) lands where the node
 * stands. Scene and snap settings outlive a single test, so both are reset before and after it.
 */
#include "scene_fixture.h"

#include <cmath>

#include "zhost/viewport/snap_settings.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

int MarkerObject::Display(SceneTime t, HostNode* inode, ViewportView* vpt, int) {
    ++displays;
    DrawingSurface* gw = vpt->GetDrawingSurface();
    gw->SetTransform(inode->GetObjectTransform(t));
    Point3 o(0, 0, 0);
    gw->Marker(&o, MARKER_CROSS);
    return 0;
}

int MarkerObject::HitTest(SceneTime t, HostNode* inode, int type, int crossing, int, IPoint2* p, ViewportView* vpt) {
    DrawingSurface* gw = vpt->GetDrawingSurface();
    HitRegion r;
    MakeHitRegion(r, type, crossing, 4, p);
    DWORD limits = gw->GetRenderLimits();
    // The saved limits go back before returning, or later drawing would stay in hit-test mode.
    gw->SetRenderLimits((limits & ~LIMIT_LIT) | LIMIT_HIT_TEST);
    gw->SetHitRegion(&r);
    gw->ClearHit();
    gw->SetTransform(inode->GetObjectTransform(t));
    Point3 o(0, 0, 0);
    gw->Marker(&o, MARKER_CROSS);
    gw->SetRenderLimits(limits);
    return gw->IsHit();
}

void MarkerObject::Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) {
    DrawingSurface* gw = vpt->GetDrawingSurface();
    Matrix3 tm = inode->GetObjectTransform(t);
    gw->SetTransform(tm);
    Point3 o(0, 0, 0), s;
    gw->ProjectToScreen(&o, &s);
    // Projected y counts up from the bottom row, the mouse's down from the top: in a window 480
    // high, 239 becomes 240.
    float sy = float(gw->WindowHeight() - 1) - s.y;
    int d = int(std::sqrt((s.x - float(p->x)) * (s.x - float(p->x)) + (sy - float(p->y)) * (sy - float(p->y))));
    // A distance equal to the strength still catches, but a tie with the best keeps the earlier
    // candidate. Offsets of 3 and 4 pixels give 5, within a strength of 8.
    if (d > snap->strength || d >= snap->bestDist) return;
    snap->priority = snap->vertPriority;
    snap->bestWorld = tm.GetTranslation();
    snap->bestScreen = IPoint2(int(s.x), int(sy));
    snap->bestDist = d;
}

void TopView::SetUp() {
    ReplaceScene(std::make_unique<Scene>());
    vp.SetPerspective(TransMatrix(Point3(0, 0, 100)), PI / 2.0f);
    TheSnapSettings() = SnapSettings();
}

void TopView::TearDown() {
    TheSnapSettings() = SnapSettings();
    ReplaceScene(std::make_unique<Scene>());
}

SceneNode* TopView::AddBox(const char* name, Point3 at, float size) {
    auto* box = new HostBox;
    box->SetSize(Point3(size, size, size));
    SceneNode* n = TheScene().CreateNode(box, nullptr, name);
    n->SetNodeTransform(0, TransMatrix(at));
    return n;
}

SceneNode* TopView::AddMarker(const char* name, Point3 at) {
    SceneNode* n = TheScene().CreateNode(new MarkerObject, nullptr, name);
    n->SetNodeTransform(0, TransMatrix(at));
    return n;
}

IPoint2 TopView::PixelOf(const Point3& w) {
    float px, py;
    vp.Projection().WorldToWindow(w, px, py);
    // Floor keeps points just left of the window outside it: -0.5 gives -1, where a bare cast
    // gives 0.
    return IPoint2(int(std::floor(px)), int(std::floor(py)));
}

}  // namespace zhost
