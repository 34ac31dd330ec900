// A scene file dropped into a viewport: merged at the first point, its
// top-level objects following the mouse, left in place by a release inside
// the view and removed again by a release outside or an abort. A drop kept
// is one undo step, "Drag".
//
// The user-interface thread only, called by the drop command mode's mouse
// procedure with the viewport it was given.
#pragma once

#include "dropkit/browser_item.h"
#include "dropkit/drop_tool.h"

// Merges item's file and moves the added top-level nodes to the drop
// position. Answers 1 to go on with the drop, 0 when the merge failed (the
// user has been told and the drop has ended).
int MergeDroppedScene(DropTool& tool, ViewportView* vpt, IPoint2 m, const BrowserItem& item);
// A move: inside the view the objects follow the mouse.
void FollowDroppedScene(DropTool& tool, ViewportView* vpt, IPoint2 m, bool inside);
// The release: inside keeps the objects, outside removes them. An abort
// removes them as well (DiscardDrop, drop_end.h).
void FinishDroppedScene(DropTool& tool, bool inside);

// The world point the mouse at m drops onto: the snapped position mapped
// onto the construction plane. Answers false, with nothing moved by the
// caller, when the point is not finite (a view along the plane).
bool DropPosition(ViewportView* vpt, IPoint2 m, Point3& position);
