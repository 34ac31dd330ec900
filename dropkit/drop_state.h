// The drop under way, whatever the kind of its file: one record for the
// library, read and written by the tree panel (a drag begins), the drop
// command mode's mouse procedure, the scene and image drops and the ending
// of a drop (drop_end.h). The tool (drop_tool.h) keeps only what lives as
// long as the browser's class is active: the host, cursors and icons.
//
// One instance for the library; the user-interface thread only.
#pragma once

#include "dropkit/file_kind.h"
#include "host/zentrax.h"

// One cell of a list of scene nodes.
struct NodeCell {
    HostNode* node;
    NodeCell* next;
};

struct DropState {
    // A drag began in the tree; cleared by the drop's first point.
    int dragPending = 0;
    // A drop is under way in a viewport.
    int dragActive = 0;
    // The kind of file (FILE_KIND_...) of the drop under way.
    int dropKind = FILE_KIND_OTHER;
    // Left empty: a scene drop keeps the nodes that stood before its merge
    // in a hash set, which is all it looks them up in.
    NodeCell* preexistingNodes = nullptr;
    // The nodes the scene drop under way added, newest first; the cells are
    // ours, the nodes the scene's.
    NodeCell* mergedNodes = nullptr;
    // The world offset the merged objects stand at: set by each merge and
    // moved with them; the end of a drop leaves it as it was.
    Point3 lastDropPosition{0.0f, 0.0f, 0.0f};
    // The material an image drop made at its first point.
    Material* droppedMaterial = nullptr;
    // The drop under way began the open hold, so it ends it; a hold that
    // was already open when the drop began belongs to someone else.
    bool holdBegun = false;
};

DropState& TheDropState();
