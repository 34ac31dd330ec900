// CamPoint creation by mouse and by keyboard entry.
#include "lensfit/campoint_create.h"

#include <cmath>

#include "lensfit/campoint.h"
#include "resources/lensfit_ids.h"

CamPointCreateCallBack CamPoint::creationCallback;
CamPointKeyboardHandler CamPoint::keyboardEntryHandler;

CreationMouseHandler* CamPoint::GetCreationMouseHandler() {
    creationCallback.target = this;
    return &creationCallback;
}

namespace {

// Snaps the mouse position and moves the creation transform there, keeping
// the orientation the host gave. Where the mouse shows no point of the
// construction plane (above the horizon) the point stays where it was.
void PlaceAtMouse(ViewportView* vpt, IPoint2& m, Matrix3& mat) {
    Point3 world = vpt->SnapPoint(m, m, nullptr, SNAP_ON_PLANE);
    if (std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z)) mat.SetTranslation(world);
}

}  // namespace

int CamPointCreateCallBack::proc(ViewportView* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) {
    (void)flags;
    if (msg == MOUSE_CANCEL) return CREATION_CANCELLED;
    if (msg != MOUSE_CLICK && msg != MOUSE_DRAG) return CREATION_GOES_ON;
    switch (point) {
        case 0:
            target->snapSuspended = 1;
            PlaceAtMouse(vpt, m, mat);
            return CREATION_GOES_ON;
        case 1:
            PlaceAtMouse(vpt, m, mat);
            if (msg == MOUSE_CLICK) {
                target->snapSuspended = 0;
                return CREATION_DONE;
            }
            return CREATION_GOES_ON;
        default:
            return CREATION_GOES_ON;
    }
}

BOOL CamPointKeyboardHandler::DlgProc(SceneTime t, IParamMap* map, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)t;
    (void)map;
    (void)hWnd;
    (void)lParam;
    if (msg != WM_COMMAND || LOWORD(wParam) != IDC_KEYBOARD_CREATE) return FALSE;
    Matrix3 tm;
    tm.SetTranslation(CamPoint::keyboardEntryPoint);
    if (target) target->snapSuspended = 0;
    // The button exists only while a CamPoint is edited, so the editing
    // interface is there; the core interface stands in should it not be.
    Interface* ip = CamPoint::editInterface ? CamPoint::editInterface : GetHostInterface();
    if (ip) ip->CreateWithoutMouse(tm);
    return TRUE;
}
