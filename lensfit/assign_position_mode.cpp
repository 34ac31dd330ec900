/*
 * Lets the user set the current control point's screen position by clicking in a viewport. While
 * the mode is current, the host sends mouse events to the procedure that GetMouseHandler returns.
 * A click goes to AssignClick, which converts the pixel, optionally moved to a photograph corner,
 * and stores it as one undoable step. Mode and procedure are global objects that work on the
 * shared theLensfitUtility.
 */
#include "lensfit/assign_position_mode.h"

#include "lensfit/background_picture.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/solver/corner_refine.h"
#include "lensfit/solver/screen_scale.h"
#include "lensfit/undo_records.h"

AssignPositionMouseProc theAssignPositionMouseProc;
AssignPositionMode theAssignPositionMode;

namespace {

// The click moved to the sub-pixel corner of the background photograph
// near it, in view pixels; the click itself when there is no photograph or
// no corner within the window.
Point2 SnappedScreen(LensfitUtility& u, IPoint2 m) {
    Point2 plain = u.PixelToScreen(m);
    BackgroundPicture picture;
    if (!picture.Read(*u.hostInterface, u.viewWidth, u.viewHeight)) return plain;
    double px, py;
    // The corner search runs on the photograph's own pixels, so the click is mapped there and the
    // refined position mapped back; px and py carry both.
    picture.ViewToPicture(m.x, m.y, px, py);
    if (!RefineCorner(picture.Grey(), px, py)) return plain;
    double vx, vy;
    picture.PictureToView(px, py, vx, vy);
    Point2 s;
    ScreenScale{u.halfWidth, u.halfHeight}.ToScreen(float(vx), float(vy), s.x, s.y);
    return s;
}

void AssignClick(LensfitUtility& u, IPoint2 m) {
    // Leaving here, before Begin, means no undo step is opened.
    if (!u.CheckBackgroundAspect() || u.currentIndex == -1) return;
    theHold.Begin();
    theHold.Put(new PointStateRestore(u));
    bool changed = false;
    if (u.hostInterface && u.currentIndex >= 0) {
        // Must precede the halfWidth test and the conversion, which both rely on the current view
        // size.
        u.TrackViewportSize();
        ControlPoint* p = u.CurrentPoint();
        // Without a known viewport width a click has no screen position.
        if (p && u.halfWidth >= 1) {
            Point2 s = u.settings.snapToCorner ? SnappedScreen(u, m) : u.PixelToScreen(m);
            p->screenX = s.x;
            p->screenY = s.y;
            p->active = 1;
            u.MarkStale(PANEL_POINT | PANEL_ERROR);
            u.RefreshPointNode(u.currentIndex);
            u.RedrawViewports();
            SetSaveRequired(1);
            changed = true;
        }
    }
    // Either branch closes the hold opened above; a click that changed nothing leaves no undo
    // entry.
    if (changed)
        theHold.Accept(LoadText(IDS_ASSIGN_POINT));
    else
        theHold.Cancel();
}

}  // namespace

int AssignPositionMouseProc::proc(HWND, int msg, int, int, IPoint2 m) {
    LensfitUtility& u = theLensfitUtility;
    switch (msg) {
        case MOUSE_CANCEL:
        case MOUSE_RIGHT_CLICK:
            if (u.hostInterface) u.hostInterface->LeaveCommandMode();
            break;
        case MOUSE_CLICK:
            AssignClick(u, m);
            break;
        case MOUSE_HOVER:
            SetCursor(LoadCursorA(LensfitInstance(), MAKEINTRESOURCE(LENSFIT_ASSIGN_CURSOR)));
            break;
        default:
            break;
    }
    return 1;
}

MouseCallBack* AssignPositionMode::GetMouseHandler(int* numPoints) {
    // Each assignment takes a single click.
    if (numPoints) *numPoints = 1;
    return &theAssignPositionMouseProc;
}

void AssignPositionMode::EnterMode() {
    if (theLensfitUtility.assignButton) theLensfitUtility.assignButton->SetCheck(TRUE);
}

void AssignPositionMode::ExitMode() {
    if (theLensfitUtility.assignButton) theLensfitUtility.assignButton->SetCheck(FALSE);
}
