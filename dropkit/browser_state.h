// The browser's state shared by the panel, the tree building, the worker
// and the drop command mode: one instance for the library. The drop under
// way is DropState's (drop_state.h).
//
// User-interface thread only, except where a field says otherwise.
#pragma once

#include "dropkit/browser_item.h"
#include "winlayer/win.h"

struct BrowserState {
    HWND panelWindow = nullptr;          // the "Object List" page while it exists
    HWND treeControl = nullptr;          // its control 1261
    HBITMAP thumbnailMask = nullptr;     // module bitmap 179: every pixel opaque
    BrowserItem* itemChain = nullptr;    // every record, newest first
    BrowserItem* currentItem = nullptr;  // last selected or dragged; none for folders
};

BrowserState& TheBrowser();
