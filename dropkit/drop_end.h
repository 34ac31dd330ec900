// The two ways a drop under way ends, whatever the kind of its file. The
// mouse procedure and the scene and image drops call these; they call
// nothing back.
//
// The user-interface thread only.
#pragma once

#include "dropkit/drop_tool.h"

// Discarded: the nodes a scene drop merged are deleted, the hold the drop
// opened is dropped and the views are redrawn (with no host, the merged
// nodes' cells are only freed). The drag stops and the arrow shows.
void DiscardDrop(DropTool& tool);
// Kept: what the drop did stays, the views are redrawn, the file is no
// longer current and the hold the drop opened is accepted as one step
// named by the string labelId. The drag stops and the arrow shows.
void KeepDrop(DropTool& tool, int labelId);

// Deletes every node the drop under way added (without a redraw) and frees
// their cells; answers whether there were any.
bool RemoveMergedNodes(Interface* ip);
