// Refreshing the control points' scene nodes and the views after a point's
// screen position or state changes, so that the markers follow.
#include "lensfit/lensfit_utility.h"

void LensfitUtility::RefreshPointNodes() {
    if (!hostInterface) return;
    for (int i = 0; i < pointNodes.Count(); ++i) RefreshPointNode(i);
}

int LensfitUtility::RefreshPointNode(int i) {
    if (!hostInterface || i < 0 || i >= pointNodes.Count() || !pointNodes[i]) return 0;
    pointNodes[i]->InvalidateRect(hostInterface->GetTime());
    return 1;
}

void LensfitUtility::RedrawViewports() {
    if (hostInterface) hostInterface->RedrawViewports(hostInterface->GetTime(), VIEWS_REDRAW_ALL);
}
