// The host's select mode, at the bottom of the command-mode stack: a click
// in a viewport selects the node under the mouse (or clears the selection
// over empty space), as one undo step "Select".
#pragma once

#include "host/mouse.h"

namespace zhost {

class HostInterface;

class SelectMode : public CommandMode, public MouseCallBack {
public:
    explicit SelectMode(HostInterface& host) : host(host) {}
    int Class() override { return MODE_SELECT; }
    int ID() override { return 0x5E1EC7; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        if (numPoints) *numPoints = 1;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return nullptr; }
    BOOL ChangeForeground(CommandMode* oldMode) override {
        (void)oldMode;
        return FALSE;
    }
    void EnterMode() override {}
    void ExitMode() override {}

    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;

private:
    HostInterface& host;
};

}  // namespace zhost
