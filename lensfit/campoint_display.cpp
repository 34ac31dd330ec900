// CamPoint in the viewports: drawing, hit testing, snapping and the world
// and local bounding boxes.
//
// The tripod keeps its size on screen: one tripod unit is tripodScale world
// units at the point, 0.005 of the viewport's world-space width there, so an
// axis of the default length 20 spans a tenth of the view at any zoom.
#include <cmath>

#include "lensfit/campoint.h"
#include "lensfit/lensfit_utility.h"

namespace {

constexpr float TRIPOD_UNIT = 0.005f;  // of the viewport's width at the point
constexpr float BOX_MARGIN = 10.0f;    // in tripod units
constexpr int HIT_EPSILON = 4;         // pixels
constexpr float ON_PLANE_TOLERANCE = 0.0001f;

const Point3 ORIGIN(0.0f, 0.0f, 0.0f);

float TripodScale(ViewportView* vpt, const Matrix3& tm) {
    return TRIPOD_UNIT * vpt->GetViewportWorldWidth(tm.GetTranslation());
}

}  // namespace

void CamPoint::drawTripodLabel(ViewportView* vpt, const char* text, const Point3& pos) {
    Point3 p = pos;
    vpt->GetDrawingSurface()->Text(&p, text);
}

void CamPoint::drawTripodArrow(ViewportView* vpt, const Point3& tip) {
    DrawingSurface* gw = vpt->GetDrawingSurface();
    Point3 a = tip * 0.9f;
    // A tenth of the tip turned a quarter turn about z, or about x for the
    // z axis, whose turn about z would vanish.
    Point3 b = (tip.x == 0.0f && tip.y == 0.0f) ? Point3(0.1f * tip.x, 0.1f * tip.z, -0.1f * tip.y)
                                                : Point3(0.1f * tip.y, -0.1f * tip.x, 0.1f * tip.z);
    Point3 strokes[3][2] = {{ORIGIN, tip}, {tip, a + b}, {tip, a - b}};
    for (auto& stroke : strokes) gw->Polyline(2, stroke, nullptr, nullptr, 0, nullptr);
}

void CamPoint::drawTripod(ViewportView* vpt, const Matrix3& tm, float length, int selected, int frozen) {
    DrawingSurface* gw = vpt->GetDrawingSurface();
    Matrix3 m = tm;
    // Used as it is, also when 0: the tripod then collapses onto the origin.
    float s = TripodScale(vpt, m);
    m.Scale(Point3(s, s, s));
    gw->SetTransform(m);
    DWORD limits = gw->GetRenderLimits();
    gw->SetRenderLimits(limits & ~LIMIT_DEPTH_TEST);
    if (selected) {
        gw->SetColour(COLOUR_TEXT, 1.0f, 1.0f, 1.0f);
        gw->SetColour(COLOUR_LINES, 1.0f, 1.0f, 1.0f);
    } else if (!frozen) {
        gw->SetColour(COLOUR_TEXT, 0.4f, 0.4f, 0.4f);
        gw->SetColour(COLOUR_LINES, 0.4f, 0.4f, 0.4f);
    }
    const char* labels[3] = {"x", "y", "z"};
    Point3 tips[3] = {Point3(length, 0.0f, 0.0f), Point3(0.0f, length, 0.0f), Point3(0.0f, 0.0f, length)};
    for (int i = 0; i < 3; ++i) {
        drawTripodLabel(vpt, labels[i], tips[i]);
        drawTripodArrow(vpt, tips[i]);
    }
    gw->SetRenderLimits(limits);
}

Box3 CamPoint::tripodBox(ViewportView* vpt, const Matrix3& tm, float length, int reset) {
    Matrix3 m = tm;
    Box3 box;
    // A zero scale would make the margin infinite.
    float s = TripodScale(vpt, m);
    if (s == 0.0f) s = 1.0f;
    float l = length * s;
    if (reset) m.IdentityMatrix();
    const Point3 corners[7] = {ORIGIN,
                               Point3(l, 0.0f, 0.0f),
                               Point3(0.0f, l, 0.0f),
                               Point3(0.0f, 0.0f, l),
                               Point3(-0.2f * l, 0.0f, 0.0f),
                               Point3(0.0f, -0.2f * l, 0.0f),
                               Point3(0.0f, 0.0f, -0.2f * l)};
    for (const Point3& c : corners) box += c * m;
    box.EnlargeBy(BOX_MARGIN / s);
    return box;
}

int CamPoint::Display(SceneTime t, HostNode* inode, ViewportView* vpt, int flags) {
    (void)flags;
    DrawingSurface* gw = vpt->GetDrawingSurface();
    gw->SetTransform(Matrix3());
    Matrix3 tm = inode->GetObjectTransform(t);
    int frozen = inode->IsFrozen();
    if (showAxisTripod) drawTripod(vpt, tm, axisLength, inode->Selected(), frozen);
    gw->SetTransform(tm);
    // A frozen node keeps the colour the host set for frozen objects.
    if (!frozen) gw->SetColour(COLOUR_LINES, 1.0f, 0.9f, 0.0f);
    Point3 origin = ORIGIN;
    gw->Marker(&origin, MARKER_CROSS);
    theLensfitUtility.DrawPointOverlay(inode, vpt);
    return 0;
}

int CamPoint::HitTest(SceneTime t, HostNode* inode, int type, int crossing, int flags, IPoint2* p, ViewportView* vpt) {
    (void)flags;
    DrawingSurface* gw = vpt->GetDrawingSurface();
    gw->SetTransform(Matrix3());
    Matrix3 tm = inode->GetObjectTransform(t);
    HitRegion region;
    MakeHitRegion(region, type, crossing, HIT_EPSILON, p);
    DWORD limits = gw->GetRenderLimits();
    gw->SetRenderLimits((limits & ~LIMIT_LIT) | LIMIT_HIT_TEST);
    gw->SetHitRegion(&region);
    gw->ClearHit();
    if (showAxisTripod) drawTripod(vpt, tm, axisLength, 0, 0);
    gw->SetTransform(tm);
    Point3 origin = ORIGIN;
    gw->Marker(&origin, MARKER_CROSS);
    gw->SetRenderLimits(limits);
    // A window selection takes whatever the host's box test let through.
    if (type == REGION_POINT || crossing) return gw->IsHit();
    return 1;
}

void CamPoint::Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) {
    // While it is being placed the point must not catch itself.
    if (snapSuspended) return;
    DrawingSurface* gw = vpt->GetDrawingSurface();
    Matrix3 tm = inode->GetObjectTransform(t);
    gw->SetTransform(tm);
    Matrix3 invPlane = Inverse(snap->plane);
    float fy = float(gw->WindowHeight()) - 1.0f;
    if (snap->vertPriority < 1 || snap->priority < snap->vertPriority) return;
    float px = float(p->x);
    float py = float(p->y);
    if (snap->snapType == SNAP_PLANE_ONLY || (snap->flags & SNAP_ON_PLANE)) {
        Point3 onPlane = (ORIGIN * tm) * invPlane;
        if (std::fabs(onPlane.z) > ON_PLANE_TOLERANCE) return;
    }
    Point3 origin = ORIGIN;
    Point3 screen;
    gw->ProjectToScreen(&origin, &screen);
    float sx = screen.x;
    float sy = fy - screen.y;  // ProjectToScreen counts y from the bottom row
    float dx = sx - px;
    float dy = sy - py;
    int d = int(std::sqrt(dx * dx + dy * dy));
    if (d > snap->strength) return;
    if (snap->vertPriority < snap->priority || (snap->vertPriority == snap->priority && d < snap->bestDist)) {
        snap->priority = snap->vertPriority;
        snap->bestWorld = ORIGIN * tm;
        snap->bestScreen = IPoint2(int32_t(sx), int32_t(sy));
        snap->bestDist = d;
    }
}

void CamPoint::SetExtendedDisplay(int flags) { extendedDisplayFlags = uint32_t(flags); }

void CamPoint::GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
    Matrix3 tm = inode->GetObjectTransform(t);
    if (extendedDisplayFlags & DISPLAY_FOR_ZOOM_TO_FIT) {
        box.Init();
        box += tm.GetTranslation();
    } else {
        box = tripodBox(vpt, tm, showAxisTripod ? axisLength : 0.0f, 0);
    }
    theLensfitUtility.ExtendPointBox(inode, vpt, box);
}

void CamPoint::GetLocalBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
    Matrix3 tm;
    tm.SetTranslation(inode->GetObjectTransform(t).GetTranslation());
    box = tripodBox(vpt, tm, showAxisTripod ? axisLength : 0.0f, 1);
}
