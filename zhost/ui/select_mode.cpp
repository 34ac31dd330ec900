/*
 * Turns the first click of a mouse sequence into a node pick inside one undo step, and answers 1
 * to every message, whether handled or not.
 */
#include "zhost/ui/select_mode.h"

#include "host/hold.h"
#include "winlayer/win.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

int SelectMode::proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
    switch (msg) {
        case MOUSE_CLICK:
            if (point == 0) {
                HostNode* node = host.PickNode(hwnd, m);
                theHold.Begin();
                // Control keeps the existing selection: a hit passes 0 instead of 1 to SelectNode,
                // and a miss clears nothing.
                if (node)
                    host.SelectNode(node, (flags & MOUSE_WITH_CONTROL) ? 0 : 1);
                else if (!(flags & MOUSE_WITH_CONTROL))
                    host.ClearNodeSelection(FALSE);
                theHold.Accept("Select");
                host.RedrawViewports(host.GetTime());
            }
            return 1;
        case MOUSE_HOVER:
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return 1;
        default:
            return 1;
    }
}

}  // namespace zhost
