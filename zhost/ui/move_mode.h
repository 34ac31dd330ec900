// The host's move mode: a drag in a viewport moves the selection on the
// construction plane, as one undo step "Move". A press on a node that is
// not selected selects it first (alone, or added with Ctrl); a press over
// empty space with nothing selected does nothing. Escape (or a right
// click) during the drag puts the nodes back.
#pragma once

#include <vector>

#include "host/geometry.h"
#include "host/mouse.h"
#include "zhost/ui/host_mouse_mode.h"

namespace zhost {

class HostInterface;
class SceneNode;

class MoveMode : public HostMouseMode {
public:
    explicit MoveMode(HostInterface& host) : HostMouseMode(MODE_MOVE, 0x30E7E, 2), host(host) {}

    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;

private:
    bool Start(HWND hwnd, IPoint2 m, int flags);
    void MoveTo(HWND hwnd, IPoint2 m);
    void PutBack();

    HostInterface& host;
    Point3 start;
    std::vector<SceneNode*> nodes;
    std::vector<Matrix3> before;
};

// The one move mode of the host.
MoveMode& TheMoveMode();

}  // namespace zhost
