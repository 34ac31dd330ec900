// The point rollup ("CamPoint Info"): the list of control points and the
// current point's screen position and use flag.
#include "lensfit/assign_position_mode.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/undo_records.h"

namespace {

// Makes one undo step of a finished edit. The record is built before SetX or SetY because it must
// hold the old position, which the comparison below also needs.
void CommitCoordinate(LensfitUtility& u, bool xAxis, int value) {
    theHold.Begin();
    auto* rec = new PointStateRestore(u);
    if (xAxis)
        u.SetX(value);
    else
        u.SetY(value);
    const ControlPoint* p = u.CurrentPoint();
    // The comparison is exact, so the slightest change of the stored coordinate counts as an edit.
    // Without a current point nothing is compared and the record is kept.
    if (p && (xAxis ? p->screenX == rec->screenX : p->screenY == rec->screenY)) {
        theHold.Cancel();
        // The record was not yet put into the hold, so it still belongs to this function and has
        // to be deleted here.
        delete rec;
        return;
    }
    theHold.Put(rec);
    theHold.Accept(LoadText(IDS_COORDINATE_CHANGE));
}

// A drag only previews, and its release commits, so a whole drag costs one undo step. A change
// that arrives with a zero high word, outside a drag, commits at once.
void SpinnerMessage(LensfitUtility& u, UINT msg, WPARAM wParam, LPARAM lParam) {
    bool xAxis = LOWORD(wParam) == IDC_X_SPIN;
    auto* spin = reinterpret_cast<ISpinnerControl*>(lParam);
    if (!spin) spin = xAxis ? u.xSpinner : u.ySpinner;
    if (!spin) return;
    bool dragging = HIWORD(wParam) != 0;
    if (msg == SPINNER_CHANGED && dragging) {
        if (xAxis)
            u.PreviewX(spin->GetIntValue());
        else
            u.PreviewY(spin->GetIntValue());
    } else if ((msg == SPINNER_RELEASED && dragging) || (msg == SPINNER_CHANGED && !dragging)) {
        CommitCoordinate(u, xAxis, spin->GetIntValue());
    }
    // A cancelled drag needs nothing: the preview already put the value back.
}

void UsePointClicked(LensfitUtility& u, HWND hWnd) {
    int checked = IsDlgButtonChecked(hWnd, IDC_USE_POINT) ? 1 : 0;
    theHold.Begin();
    // Recorded before SetActive, so that undo finds the earlier flag.
    theHold.Put(new PointStateRestore(u));
    u.SetActive(checked);
    theHold.Accept(LoadText(IDS_USE_POINT));
    // The X and Y fields are enabled or greyed by the use flag, which the next paint applies.
    u.MarkStale(PANEL_POINT);
}

void AssignClicked(LensfitUtility& u) {
    if (!u.hostInterface || u.currentIndex <= -1 || !u.assignButton) return;
    // The button's state has already flipped when the command arrives: checked means enter the
    // pick mode, unchecked means leave it.
    if (u.assignButton->IsChecked())
        u.hostInterface->EnterCommandMode(&theAssignPositionMode);
    else
        u.hostInterface->LeaveCommandMode();
}

// "Snap to Corner": one of the settings, one undo step like the others.
void ToggleSnap(LensfitUtility& u, HWND hWnd) {
    theHold.Begin();
    theHold.Put(new SettingsRestore(u));
    u.settings.snapToCorner = IsDlgButtonChecked(hWnd, IDC_SNAP_CORNER) != 0;
    theHold.Accept(LoadText(IDS_PARAMETER_CHANGE));
    SetSaveRequired(1);
}

void ListSelectionChanged(LensfitUtility& u, HWND hWnd) {
    int s = int(SendDlgItemMessageA(hWnd, IDC_POINT_LIST, LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL answers LB_ERR when no row is selected; a negative result becomes -1, the index
    // that stands for no current point.
    if (s < 0) s = -1;
    if (s == u.currentIndex) return;
    // Set before the redraw below, because DrawPointOverlay picks the marker's colour by comparing
    // with currentIndex.
    u.currentIndex = s;
    // "Assign Position" follows whether there is a current point; the list
    // itself needs no rebuild, so its part is not marked stale.
    if (u.assignButton) u.assignButton->Enable(s >= 0 ? TRUE : FALSE);
    u.MarkStale(PANEL_POINT | PANEL_ERROR | PANEL_POSITION);
    u.RefreshPointNodes();
    u.RedrawViewports();
}

}  // namespace

INT_PTR CALLBACK PointRollupProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LensfitUtility& u = theLensfitUtility;
    switch (msg) {
        case SPINNER_CHANGED:
        case SPINNER_RELEASED:
            if (LOWORD(wParam) != IDC_X_SPIN && LOWORD(wParam) != IDC_Y_SPIN) return 0;
            SpinnerMessage(u, msg, wParam, lParam);
            return 1;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_USE_POINT:
                    if (HIWORD(wParam) == BN_CLICKED) UsePointClicked(u, hWnd);
                    return 1;
                case IDC_ASSIGN_POSITION:
                    AssignClicked(u);
                    return 1;
                case IDC_SNAP_CORNER:
                    if (HIWORD(wParam) == BN_CLICKED) ToggleSnap(u, hWnd);
                    return 1;
                case IDC_POINT_LIST:
                    if (HIWORD(wParam) == LBN_SELCHANGE) ListSelectionChanged(u, hWnd);
                    return 1;
                default:
                    return 0;
            }
        case WM_PAINT:
            u.RefreshPanel(PANEL_LIST | PANEL_POINT | PANEL_POSITION);
            // Nothing here calls BeginPaint, so the message must count as unhandled: the default
            // processing then validates the window. Answering 1 would leave it invalid and
            // WM_PAINT would keep coming.
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            if (u.hostInterface) u.hostInterface->PanelMouseMessage(hWnd, msg, wParam, lParam);
            return 1;
        default:
            return 0;
    }
}
