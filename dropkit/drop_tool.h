// DropTool: the browser's tool while its class is active (the panel's
// context, the tree's image list and its fixed icons, the drop cursors) and
// the drop command mode's mouse procedure; DropCommandMode: the command mode
// pushed while the browser is active. The drop under way is DropState's
// (drop_state.h).
#pragma once

#include "host/zentrax.h"
#include "winlayer/win.h"

class DropTool : public MouseCallBack {
public:
    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;
    // The viewport's window offset: the tool keeps none.
    void SetWindowOffset(IPoint2 offset) override { (void)offset; }
    int override(int mode) override { return mode; }

    // The class is picked: the panel opens and the cursors load.
    void Begin(Interface* ip);
    // The class is left: a drop under way is abandoned and the panel closes.
    void End();
    // Ends a drop under way as an abort does: a scene drop's merged nodes
    // are removed and its hold (when the drop began it) is dropped.
    // A pending drag is forgotten. Nothing happens without a drop.
    void AbandonDrop();

    HIMAGELIST imageList = nullptr;
    Interface* hostInterface = nullptr;
    HCURSOR noDropCursor = nullptr;
    HCURSOR arrowCursor = nullptr;
    HCURSOR applyMaterialCursor = nullptr;
    // Positions of the five fixed icons in imageList, in the order they are
    // added.
    int questionIcon = 0;
    int sceneIcon = 1;
    int pendingIcon = 2;
    int folderClosedIcon = 3;
    int folderOpenIcon = 4;
};

class DropCommandMode : public CommandMode {
public:
    int Class() override { return MODE_PICK; }
    int SuperClass() override { return 0; }
    int ID() override { return 0x10000; }
    MouseCallBack* GetMouseHandler(int* numPoints) override;
    ForegroundChangeHandler* ForegroundHandler() override;
    BOOL ChangeForeground(CommandMode* oldMode) override;
    void EnterMode() override {}
    // Leaving the mode abandons a drop under way.
    void ExitMode() override;
};
