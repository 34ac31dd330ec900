// Markers at the control points' screen positions in the active viewport,
// drawn over the background image, and the room they take in a node's
// world box. CamPoint calls both at the end of its display and world box.
#include <algorithm>
#include <cmath>

#include "lensfit/lensfit_utility.h"

#include "lensfit/solver/projection.h"
#include "lensfit/solver/screen_scale.h"

namespace {

// Half the side of the marker's square, in pixels.
constexpr float kMarkerHalf = 4.0f;
// A residual of this many pixels or more is drawn red; none is green, and
// half of it yellow.
constexpr float kResidualRedPixels = 5.0f;
// The residual lines' length when magnified.
constexpr float kResidualMagnification = 10.0f;

// Green through yellow to red as the residual grows.
void ResidualColour(float pixels, float& r, float& g) {
    const float t = std::clamp(pixels / kResidualRedPixels, 0.0f, 1.0f);
    r = std::min(1.0f, 2.0f * t);
    g = std::min(1.0f, 2.0f - 2.0f * t);
}

}  // namespace

void LensfitUtility::DrawPointOverlay(HostNode* node, ViewportView* vpt) {
    if (!(optionFlags & OPTION_SHOW_MARKERS) || !hostInterface || !vpt) return;
    ViewportView* active = hostInterface->GetCurrentViewport();
    if (!active) return;
    bool same = active->GetViewNumber() == vpt->GetViewNumber();
    hostInterface->ReleaseViewport(active);
    if (!same) return;

    // Pixels and the error figure are counted in the viewport's own size.
    if (TrackViewportSize()) MarkStale(PANEL_POINT | PANEL_ERROR);
    int i = IndexOfNode(node);
    const ControlPoint* p = PairedPoint(i);
    if (!p || !p->active) return;

    float px, py;
    ScreenScale{halfWidth, halfHeight}.ToPixel(p->screenX, p->screenY, px, py);
    if (IsOffWindow(px, py)) return;

    DrawingSurface* gw = vpt->GetDrawingSurface();
    if (!gw) return;
    if (i == currentIndex)
        gw->SetColour(COLOUR_LINES, 1.0f, 0.3f, 0.3f);
    else
        gw->SetColour(COLOUR_LINES, 0.3f, 1.0f, 0.3f);
    Point3 at(px, py, 0.0f);
    gw->WindowMarker(&at, MARKER_PLUS);
    DrawResidual(i, *p, px, py, gw);
}

// The residual: a line from where the point was placed to where the selected
// camera puts it, to scale or magnified. Nothing without a selected camera,
// or for a point at or behind its eye.
void LensfitUtility::DrawResidual(int i, const ControlPoint& p, float px, float py, DrawingSurface* gw) {
    SolverCamera view;
    if (!SelectedCameraNow(view)) return;
    const Point3 world = PointWorldPosition(i);
    if (DotProduct(world - view.position, view.rotation.GetRow(2)) >= 0.0f) return;
    const ScreenPoint s = ProjectPoint(view, world);
    float qx, qy;
    ScreenScale{halfWidth, halfHeight}.ToPixel(s.x, s.y, qx, qy);
    if (!std::isfinite(qx) || !std::isfinite(qy)) return;
    const float r = std::hypot(s.x - p.screenX, s.y - p.screenY) * float(halfWidth);
    const float scale = magnifyResiduals ? kResidualMagnification : 1.0f;
    float red, green;
    ResidualColour(r, red, green);
    gw->SetColour(COLOUR_LINES, red, green, 0.0f);
    Point3 line[2] = {Point3(px, py, 0.0f), Point3(px + scale * (qx - px), py + scale * (qy - py), 0.0f)};
    gw->WindowPolyline(2, line, nullptr, nullptr, 0, nullptr);
}

// Written so that an unordered comparison (a NaN) counts as off; -0 is on.
int LensfitUtility::IsOffWindow(float x, float y) const {
    bool on = x >= 0.0f && x < float(viewWidth) && y >= 0.0f && y < float(viewHeight);
    return on ? 0 : 1;
}

void LensfitUtility::ExtendPointBox(HostNode* node, ViewportView* vpt, Box3& box) {
    if (!hostInterface || !vpt) return;
    const ControlPoint* p = PairedPoint(IndexOfNode(node));
    if (!p || !p->active) return;
    DrawingSurface* gw = vpt->GetDrawingSurface();
    if (!gw) return;

    // The given viewport's own size, not the tracked one.
    int hwi = gw->WindowWidth() / 2;
    int hhi = gw->WindowHeight() / 2;
    float px = (p->screenX + 1.0f) * float(hwi);
    float py = p->screenY * float(hwi) + float(hhi);

    Box3 square;
    const float corners[4][2] = {{-kMarkerHalf, -kMarkerHalf},
                                 {kMarkerHalf, kMarkerHalf},
                                 {-kMarkerHalf, kMarkerHalf},
                                 {kMarkerHalf, -kMarkerHalf}};
    for (const auto& c : corners) {
        // A corner above the horizon has no point on the plane to make room at.
        Point3 w = vpt->MapScreenToWorld(px + c[0], py + c[1]);
        if (std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z)) square += w;
    }
    if (!square.IsEmpty()) box += square;
}
