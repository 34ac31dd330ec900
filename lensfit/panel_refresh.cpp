// The panel's lazy refresh: a change only marks the parts it touches stale
// and invalidates their rollup; the rollup's paint rebuilds the stale parts,
// so several changes cost one rebuild.
#include <cmath>
#include <cstdio>

#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"

namespace {

void EnableControl(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

}  // namespace

// w keeps only the bits that were still valid, so a part that is already stale asks for no second
// repaint. With PANEL_ERROR already stale, marking PANEL_POINT | PANEL_ERROR invalidates the point
// rollup alone.
void LensfitUtility::MarkStale(uint32_t bits) {
    uint32_t w = bits & panelValid;
    panelValid &= ~bits;
    if ((w & (PANEL_LIST | PANEL_POINT | PANEL_POSITION)) && pointRollup) InvalidateRect(pointRollup, nullptr, FALSE);
    if ((w & (PANEL_ERROR | PANEL_SETTINGS)) && mainRollup) InvalidateRect(mainRollup, nullptr, FALSE);
}

// Rebuilds the parts that are both asked for and stale. Without a host it returns before setting
// any bit, so the parts stay stale for a later paint. A part's bit is set even when its rollup is
// closed, so a rollup opened afterwards is filled only once the bit has been cleared again.
void LensfitUtility::RefreshPanel(uint32_t bits) {
    if (!hostInterface) return;
    uint32_t stale = bits & ~panelValid;

    if (stale & PANEL_LIST) {
        // The bit is set before the work, here and in the parts below, so that a MarkStale
        // arriving during the rebuild is not overwritten at its end.
        panelValid |= PANEL_LIST;
        if (pointRollup) {
            SendDlgItemMessageA(pointRollup, IDC_POINT_LIST, LB_RESETCONTENT, 0, 0);
            for (int i = 0; i < pointNodes.Count(); ++i) {
                if (!pointNodes[i]) continue;
                SendDlgItemMessageA(pointRollup, IDC_POINT_LIST, LB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(pointNodes[i]->GetName()));
            }
            if (assignButton) assignButton->Enable(currentIndex >= 0 ? TRUE : FALSE);
            // Emptying the list dropped its selection, so it is set again after the rows are in.
            // LB_SETCURSEL sends no LBN_SELCHANGE, so this does not run ListSelectionChanged.
            if (currentIndex >= 0)
                SendDlgItemMessageA(pointRollup, IDC_POINT_LIST, LB_SETCURSEL, WPARAM(currentIndex), 0);
        }
    }

    if (stale & PANEL_POINT) {
        panelValid |= PANEL_POINT;
        if (pointRollup) {
            const ControlPoint* p = CurrentPoint();
            if (currentIndex < 0 || !p) {
                for (int id : POINT_FIELDS) EnableControl(pointRollup, id, false);
            } else {
                // The check box stays enabled for an unused point, or the point could not be
                // switched on again; only the coordinate fields follow the active flag.
                EnableControl(pointRollup, IDC_USE_POINT, true);
                // The spinners show pixels of the current viewport, so its size is brought up to
                // date before the conversion.
                TrackViewportSize();
                IPoint2 px = ScreenToPixel(p->screenX, p->screenY);
                if (xSpinner) xSpinner->SetValue(int(px.x), FALSE);
                if (ySpinner) ySpinner->SetValue(int(px.y), FALSE);
                CheckDlgButton(pointRollup, IDC_USE_POINT, p->active ? BST_CHECKED : BST_UNCHECKED);
                bool on = p->active != 0;
                for (int id : {IDC_X_EDIT, IDC_X_SPIN, IDC_Y_EDIT, IDC_Y_SPIN}) EnableControl(pointRollup, id, on);
            }
        }
    }

    if (stale & PANEL_ERROR) {
        panelValid |= PANEL_ERROR;
        if (mainRollup) ShowCameraError();
        if (mainRollup) ShowLensFit();
    }

    if (stale & PANEL_SETTINGS) {
        panelValid |= PANEL_SETTINGS;
        if (mainRollup) {
            for (const SettingsBox& box : SETTINGS_BOXES)
                CheckDlgButton(mainRollup, box.control, settings.*box.field ? BST_CHECKED : BST_UNCHECKED);
            if (iterationsSpinner) iterationsSpinner->SetValue(int(settings.iterations), FALSE);
            CheckDlgButton(mainRollup, IDC_MAGNIFY_RESIDUALS, magnifyResiduals ? BST_CHECKED : BST_UNCHECKED);
        }
        // The snap box sits on the point rollup, but that rollup's paint does not ask for
        // PANEL_SETTINGS; it is filled here, when the main rollup paints.
        if (pointRollup)
            for (const SettingsBox& box : POINT_SETTINGS_BOXES)
                CheckDlgButton(pointRollup, box.control, settings.*box.field ? BST_CHECKED : BST_UNCHECKED);
    }

    if (stale & PANEL_POSITION) {
        panelValid |= PANEL_POSITION;
        if (pointRollup) {
            if (currentIndex < 0) {
                SetDlgItemTextA(pointRollup, IDC_POINT_AT, LoadText(IDS_NO_VALUE));
            } else {
                // FormatUniverseValue reuses one buffer: keep the first two.
                Point3 w = PointWorldPosition(currentIndex);
                char x[64], y[64], text[200];
                std::snprintf(x, sizeof x, "%s", FormatUniverseValue(w.x));
                std::snprintf(y, sizeof y, "%s", FormatUniverseValue(w.y));
                std::snprintf(text, sizeof text, "%s, %s, %s", x, y, FormatUniverseValue(w.z));
                SetDlgItemTextA(pointRollup, IDC_POINT_AT, text);
            }
        }
    }
}

void LensfitUtility::WatchSelectedCamera() { cameraWatch.Watch(hostInterface ? FindStartCameraNode() : nullptr); }

// Answers 1 when the width or height differs from the last one seen. A 0 can also mean that there
// was no host, viewport or surface to measure, in which case the old size stands.
int LensfitUtility::TrackViewportSize() {
    if (!hostInterface) return 0;
    ViewportView* vpt = hostInterface->GetCurrentViewport();
    if (!vpt) return 0;
    int changed = 0;
    if (DrawingSurface* gw = vpt->GetDrawingSurface()) {
        int w = gw->WindowWidth();
        int h = gw->WindowHeight();
        if (w != viewWidth) {
            viewWidth = w;
            changed = 1;
        }
        if (h != viewHeight) {
            viewHeight = h;
            changed = 1;
        }
    }
    // Pairs with GetCurrentViewport; a return added between the two would skip the release.
    hostInterface->ReleaseViewport(vpt);
    // Integer halves: a width of 1281 gives 640.
    halfWidth = viewWidth / 2;
    halfHeight = viewHeight / 2;
    return changed;
}
