// An image file dropped into a viewport: a material made from it at the
// first point, the cursor telling over which objects it can go, and the
// release giving it to the object under the mouse, all one undo step.
//
// The user-interface thread only, called by the drop command mode's mouse
// procedure.
#pragma once

#include "dropkit/browser_item.h"
#include "dropkit/drop_tool.h"

// Opens the undo hold unless one is open, and makes the material. Answers
// 1 to go on with the drop, 0 when no material could be made (the drop has
// ended and its hold with it).
int StartDroppedMaterial(DropTool& tool, const BrowserItem& item);
// A move: the cursor shows whether the object under the mouse takes it.
void HoverDroppedMaterial(DropTool& tool, HWND hwnd, IPoint2 m, bool inside);
// The release: the object under the mouse gets the material. An abort
// drops the drop's hold (DiscardDrop).
void ApplyDroppedMaterial(DropTool& tool, HWND hwnd, IPoint2 m);
