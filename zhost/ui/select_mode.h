// The host's select mode, at the bottom of the command-mode stack: a click
// in a viewport selects the node under the mouse (or clears the selection
// over empty space), as one undo step "Select".
#pragma once

#include "host/mouse.h"
#include "zhost/ui/host_mouse_mode.h"

namespace zhost {

class HostInterface;

class SelectMode : public HostMouseMode {
public:
    explicit SelectMode(HostInterface& host) : HostMouseMode(MODE_SELECT, 0x5E1EC7, 1), host(host) {}

    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;

private:
    HostInterface& host;
};

}  // namespace zhost
