#include "dropkit/drop_end.h"

#include "dropkit/browser_state.h"
#include "dropkit/drop_hold.h"
#include "dropkit/drop_node_list.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"

bool RemoveMergedNodes(Interface* ip) {
    NodeCell*& list = TheDropState().mergedNodes;
    bool removed = list != nullptr;
    // Newest first, so a node's children go before it and none moves up to
    // the root on the way; the views are redrawn once by the caller.
    while (NodeCell* cell = list) {
        list = cell->next;
        if (ip) ip->DeleteNode(cell->node, FALSE);
        delete cell;
    }
    return removed;
}

void DiscardDrop(DropTool& tool) {
    Interface* ip = tool.hostInterface;
    // The nodes a scene drop merged are deleted inside the drop's hold and
    // the hold dropped after, so nothing of the drop is left to undo and the
    // steps before it stay.
    RemoveMergedNodes(ip);
    EndDropHold(nullptr);
    if (ip) ip->RedrawViewports(ip->GetTime(), VIEWS_REDRAW_FINISH);
    TheDropState().dragActive = 0;
    SetCursor(tool.arrowCursor);
}

void KeepDrop(DropTool& tool, int labelId) {
    Interface* ip = tool.hostInterface;
    DropState& s = TheDropState();
    // The merged nodes are the scene's now; only their cells go.
    FreeNodeCells(&s.mergedNodes);
    TheBrowser().currentItem = nullptr;
    s.dragActive = 0;
    SetCursor(tool.arrowCursor);
    if (ip) ip->RedrawViewports(ip->GetTime(), VIEWS_REDRAW_FINISH);
    const char* label = GetString(labelId);
    EndDropHold(label ? label : "");
}
