// The drop command mode's own state, beside the DropTool's fields and the
// browser state: what the scene drop under way added, where its objects
// stand, and whether the drop under way opened the undo hold.
//
// One instance for the library; the user-interface thread only.
#pragma once

#include "dropkit/drop_tool.h"
#include "dropkit/file_kind.h"

struct DropState {
    // The kind of file (FILE_KIND_...) of the drop under way.
    int dropKind = FILE_KIND_OTHER;
    // The nodes the scene drop under way added, newest first; the cells are
    // ours, the nodes the scene's.
    NodeCell* mergedNodes = nullptr;
    // The world offset the merged objects stand at: set by each merge and
    // moved with them; the end of a drop leaves it as it was.
    Point3 lastDropPosition{0.0f, 0.0f, 0.0f};
    // The drop under way began the open hold, so it ends it; a hold that
    // was already open when the drop began belongs to someone else.
    bool holdBegun = false;
};

DropState& TheDropState();
