/*
 * Moves the selected nodes with the mouse between two clicks, inside one hold. proc drives it: the
 * first click runs Start, which records the nodes, their transforms and the start point; drags run
 * MoveTo; the second click accepts and a cancel runs PutBack. A non-empty node list is the sign
 * that a move is under way.
 */
#include "zhost/ui/move_mode.h"

#include "host/hold.h"
#include "winlayer/win.h"
#include "zhost/core/scene.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

bool MoveMode::Start(HWND hwnd, IPoint2 m, int flags) {
    Viewport* view = host.Viewports().FindByWindow(hwnd);
    if (!view) return false;
    Scene& scene = TheScene();
    HostNode* hit = host.PickNode(hwnd, m);
    // The hold is closed by Cancel when nothing is selected or in PutBack, and by Accept on the
    // second click.
    theHold.Begin();
    if (hit && !hit->Selected()) host.SelectNode(hit, (flags & MOUSE_WITH_CONTROL) ? 0 : 1);
    nodes = scene.Selection();
    if (nodes.empty()) {
        theHold.Cancel();
        return false;
    }
    SceneTime t = scene.Time();
    before.clear();
    for (SceneNode* n : nodes) before.push_back(n->GetNodeTransform(t));
    start = view->GetPointOnConstructionPlane(m);
    return true;
}

void MoveMode::MoveTo(HWND hwnd, IPoint2 m) {
    Viewport* view = host.Viewports().FindByWindow(hwnd);
    if (!view) return;
    Point3 offset = view->GetPointOnConstructionPlane(m) - start;
    SceneTime t = TheScene().Time();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Each step starts from the recorded transform, so offsets do not add up: from x 10,
        // offsets 3 and then 4 give 13 and 14, not 17.
        Matrix3 tm = before[i];
        tm.SetTranslation(before[i].GetTranslation() + offset);
        nodes[i]->SetNodeTransform(t, tm);
    }
    host.RedrawViewports(host.GetTime());
}

void MoveMode::PutBack() {
    SceneTime t = TheScene().Time();
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetNodeTransform(t, before[i]);
    nodes.clear();
    theHold.Cancel();
    host.RedrawViewports(host.GetTime());
}

int MoveMode::proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
    switch (msg) {
        case MOUSE_CLICK:
            if (point == 0) return Start(hwnd, m, flags) ? 1 : 0;
            if (nodes.empty()) return 0;
            MoveTo(hwnd, m);
            // Emptied so that a later drag or cancel does nothing to a finished move.
            nodes.clear();
            theHold.Accept("Move");
            return 0;
        case MOUSE_DRAG:
            if (!nodes.empty()) MoveTo(hwnd, m);
            return 1;
        case MOUSE_CANCEL:
            if (!nodes.empty()) PutBack();
            return 0;
        case MOUSE_HOVER:
            SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
            return 1;
        default:
            return 1;
    }
}

MoveMode& TheMoveMode() {
    static MoveMode mode(TheHostInterface());
    return mode;
}

}  // namespace zhost
