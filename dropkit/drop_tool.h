// DropTool: the browser's tool while its class is active (the panel's
// context, the tree's image list and its fixed icons, the drop cursors) and
// the drop command mode's mouse procedure; DropCommandMode: the command mode
// pushed while the browser is active.
#pragma once

#include "host/zentrax.h"
#include "winlayer/win.h"

// One cell of a list of scene nodes.
struct NodeCell {
    HostNode* node;
    NodeCell* next;
};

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

    // Left empty: a scene drop keeps the nodes that stood before its merge
    // in a hash set, which is all it looks them up in.
    NodeCell* preexistingNodes = nullptr;
    // The material an image drop made at its first point.
    Material* droppedMaterial = nullptr;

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

// The two ways a drop under way ends, whatever the kind of its file.
// Discarded: the nodes a scene drop merged are deleted, the hold the drop
// opened is dropped and the views are redrawn (with no host, the merged
// nodes' cells are only freed). The drag stops and the arrow shows.
void DiscardDrop(DropTool& tool);
// Kept: what the drop did stays, the views are redrawn, the file is no
// longer current and the hold the drop opened is accepted as one step
// named by the string labelId. The drag stops and the arrow shows.
void KeepDrop(DropTool& tool, int labelId);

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
