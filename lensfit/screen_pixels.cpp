// Conversions between a point's normalised screen coordinates and pixels of
// the active viewport, and the point changes that the X, Y and "Use This
// Point" controls make. Both axes are scaled by the half-width, so that a
// pixel is the same length across and down.
#include "lensfit/lensfit_utility.h"
#include "lensfit/solver/screen_scale.h"

IPoint2 LensfitUtility::ScreenToPixel(float screenX, float screenY) const {
    IPoint2 pixel;
    ScreenScale{halfWidth, halfHeight}.ToWholePixel(screenX, screenY, pixel.x, pixel.y);
    return pixel;
}

Point2 LensfitUtility::PixelToScreen(IPoint2 pixel) const {
    Point2 screen;
    ScreenScale{halfWidth, halfHeight}.ToScreen(float(pixel.x), float(pixel.y), screen.x, screen.y);
    return screen;
}

bool LensfitUtility::SpinnerToScreenX(int v, float& out) const {
    if (halfWidth == 0) return false;
    float unused;
    ScreenScale{halfWidth, halfHeight}.ToScreen(float(v), 0.0f, out, unused);
    return true;
}

bool LensfitUtility::SpinnerToScreenY(int v, float& out) const {
    if (halfWidth == 0) return false;
    float unused;
    ScreenScale{halfWidth, halfHeight}.ToScreen(0.0f, float(v), unused, out);
    return true;
}

// With no viewport width known there is no screen position to store, and
// the point keeps the one it has.
void LensfitUtility::SetX(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenX(v, s)) return;
    p->screenX = s;
    MarkStale(PANEL_ERROR);
    RefreshPointNode(currentIndex);
    RedrawViewports();
    SetSaveRequired(1);
}

void LensfitUtility::SetY(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenY(v, s)) return;
    p->screenY = s;
    MarkStale(PANEL_ERROR);
    RefreshPointNode(currentIndex);
    RedrawViewports();
    SetSaveRequired(1);
}

void LensfitUtility::SetActive(int checked) {
    ControlPoint* p = CurrentPoint();
    if (!p) return;
    p->active = checked;
    MarkStale(PANEL_ERROR);
    RefreshPointNode(currentIndex);
    RedrawViewports();
    SetSaveRequired(1);
}

// The host redraws before RedrawViewports returns, so the views show the dragged
// position while the entry keeps its committed one.
void LensfitUtility::PreviewX(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenX(v, s)) return;
    float kept = p->screenX;
    p->screenX = s;
    RefreshPointNode(currentIndex);
    RedrawViewports();
    p->screenX = kept;
}

void LensfitUtility::PreviewY(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenY(v, s)) return;
    float kept = p->screenY;
    p->screenY = s;
    RefreshPointNode(currentIndex);
    RedrawViewports();
    p->screenY = kept;
}
