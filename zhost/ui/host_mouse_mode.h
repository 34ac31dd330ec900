// The host's own command modes that take the viewports' mouse themselves
// (select, move, create): each gives its kind, its id and how many points
// one mouse sequence takes; none has a foreground handler or anything to do
// when it is entered or left.
#pragma once

#include "host/mouse.h"

namespace zhost {

class HostMouseMode : public CommandMode, public MouseCallBack {
public:
    HostMouseMode(int modeClass, int modeId, int points) : modeClass(modeClass), modeId(modeId), points(points) {}
    int Class() override { return modeClass; }
    int ID() override { return modeId; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        if (numPoints) *numPoints = points;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return nullptr; }
    BOOL ChangeForeground(CommandMode* oldMode) override {
        (void)oldMode;
        return FALSE;
    }
    void EnterMode() override {}
    void ExitMode() override {}

private:
    int modeClass;
    int modeId;
    int points;
};

}  // namespace zhost
