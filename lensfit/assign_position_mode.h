// The pick mode behind "Assign Position": while it is on, each click in a
// viewport stores the clicked pixel as the current point's screen position,
// makes the point used, and is one undo step "Assign Point". With "Snap to
// Corner" on, the click first moves to the sub-pixel corner of the
// background photograph near it. Both objects are process-wide and
// stateless.
#pragma once

#include "host/zentrax.h"

class AssignPositionMouseProc : public MouseCallBack {
public:
    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;
};

class AssignPositionMode : public CommandMode {
public:
    int Class() override { return MODE_PICK; }
    int SuperClass() override { return 0; }
    int ID() override { return 0x151E1; }
    MouseCallBack* GetMouseHandler(int* numPoints) override;
    ForegroundChangeHandler* ForegroundHandler() override { return FOREGROUND_SELECTION; }
    BOOL ChangeForeground(CommandMode* oldMode) override {
        return oldMode->ForegroundHandler() != FOREGROUND_SELECTION;
    }
    void EnterMode() override;
    void ExitMode() override;
};

extern AssignPositionMouseProc theAssignPositionMouseProc;
extern AssignPositionMode theAssignPositionMode;
