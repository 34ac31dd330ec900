// Image drops: the material made at the first point, the hover cursor and
// the release that gives the material to the object under the mouse.
//
// The whole drop is one undo step, "Drag Material" (drop_hold.h).
#include "dropkit/drop_image.h"

#include "dropkit/drop_end.h"
#include "dropkit/drop_hold.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropped_material.h"
#include "resources/dropkit_ids.h"

int StartDroppedMaterial(DropTool& tool, const BrowserItem& item) {
    BeginDropHold();
    if (!MakeDroppedMaterial(item.path, item.name)) {
        DiscardDrop(tool);
        return 0;
    }
    return 1;
}

void HoverDroppedMaterial(DropTool& tool, HWND hwnd, IPoint2 m, bool inside) {
    HostNode* node = inside ? tool.hostInterface->PickNode(hwnd, m) : nullptr;
    if (!node) {
        SetCursor(tool.noDropCursor);
        return;
    }
    ObjectState os = node->EvaluateInWorld(0);
    bool geometric = os.obj && os.obj->SuperClassID() == SUPER_GEOMETRY;
    SetCursor(geometric ? tool.applyMaterialCursor : tool.noDropCursor);
}

void ApplyDroppedMaterial(DropTool& tool, HWND hwnd, IPoint2 m) {
    // Whatever the object is: only the hover cursor tells geometry apart.
    if (HostNode* node = tool.hostInterface->PickNode(hwnd, m)) node->SetMaterial(TheDropState().droppedMaterial);
    KeepDrop(tool, IDS_DRAG_MATERIAL);
}
