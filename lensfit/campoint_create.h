// Placing a CamPoint: with the mouse (CamPointCreateCallBack) or from the
// Keyboard Entry rollup's "Create" button (CamPointKeyboardHandler). Both
// are single class-wide objects aimed at the CamPoint being created; the
// target is replaced whenever the host hands over a new object and never
// cleared. Neither records anything for undo: the host does.
#pragma once

#include "host/zentrax.h"

class CamPoint;

class CamPointCreateCallBack : public CreationMouseHandler {
public:
    // The node follows the snapped mouse from point 0 until a point message
    // for point 1 ends the creation; meanwhile the target offers no snap
    // candidate, so it never snaps to itself.
    int proc(ViewportView* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) override;

    CamPoint* target = nullptr;
};

class CamPointKeyboardHandler : public ParamMapHandler {
public:
    // Handles the "Create" button: places the object in progress at the
    // keyboard-entry point with the identity orientation.
    BOOL DlgProc(SceneTime t, IParamMap* map, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Static object: nothing to destroy.
    void DeleteThis() override {}

    CamPoint* target = nullptr;
};
