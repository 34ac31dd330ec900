// Conversions between a point's normalised screen coordinates and pixels of
// the active viewport, and the point changes that the X, Y and "Use This
// Point" controls make. Both axes are scaled by the half-width, so that a
// pixel is the same length across and down.
#include <algorithm>
#include <cmath>

#include "lensfit/lensfit_utility.h"

namespace {

// Halves round away from zero; the sign is the screen coordinate's, so -0
// rounds as a positive value. A position from a damaged scene file can lie
// far outside any window (or be no number at all): it saturates, since such
// a float has no int value.
int RoundScaled(float a, float screen) {
    bool negative = std::signbit(screen) && screen != 0.0f;
    float rounded = a + (negative ? -0.5f : 0.5f);
    constexpr float LIMIT = 1.0e9f;
    if (std::isnan(rounded)) return 0;
    return static_cast<int>(std::clamp(rounded, -LIMIT, LIMIT));
}

}  // namespace

IPoint2 LensfitUtility::ScreenToPixel(float screenX, float screenY) const {
    if (halfWidth < 1) return IPoint2(0, 0);
    float hw = float(halfWidth);
    return IPoint2(halfWidth + RoundScaled(hw * screenX, screenX), halfHeight + RoundScaled(hw * screenY, screenY));
}

Point2 LensfitUtility::PixelToScreen(IPoint2 pixel) const {
    if (halfWidth < 1) return Point2(0.0f, 0.0f);
    float inv = 1.0f / float(halfWidth);
    return Point2(float(pixel.x - halfWidth) * inv, float(pixel.y - halfHeight) * inv);
}

bool LensfitUtility::SpinnerToScreenX(int v, float& out) const {
    if (halfWidth == 0) return false;
    out = float(v - halfWidth) / float(halfWidth);
    return true;
}

bool LensfitUtility::SpinnerToScreenY(int v, float& out) const {
    if (halfWidth == 0) return false;
    out = float(v - halfHeight) / float(halfWidth);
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
    RedrawViews();
    SetSaveRequired(1);
}

void LensfitUtility::SetY(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenY(v, s)) return;
    p->screenY = s;
    MarkStale(PANEL_ERROR);
    RefreshPointNode(currentIndex);
    RedrawViews();
    SetSaveRequired(1);
}

void LensfitUtility::SetActive(int checked) {
    ControlPoint* p = CurrentPoint();
    if (!p) return;
    p->active = checked;
    MarkStale(PANEL_ERROR);
    RefreshPointNode(currentIndex);
    RedrawViews();
    SetSaveRequired(1);
}

// The host redraws before RedrawViews returns, so the views show the dragged
// position while the entry keeps its committed one.
void LensfitUtility::PreviewX(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenX(v, s)) return;
    float kept = p->screenX;
    p->screenX = s;
    RefreshPointNode(currentIndex);
    RedrawViews();
    p->screenX = kept;
}

void LensfitUtility::PreviewY(int v) {
    ControlPoint* p = CurrentPoint();
    float s;
    if (!p || !SpinnerToScreenY(v, s)) return;
    float kept = p->screenY;
    p->screenY = s;
    RefreshPointNode(currentIndex);
    RedrawViews();
    p->screenY = kept;
}
