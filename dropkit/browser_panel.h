// The "Object List" page of the command panel: opened while the browser's
// class is active, it holds the tree of the configured folders and the
// Configure and Save buttons.
#pragma once

#include "host/zentrax.h"
#include "winlayer/win.h"

// Adds the page unless it exists; the tree is built when it initialises.
void OpenPanel(Interface* ip);
// Stops the worker, removes the page and frees every item record.
void ClosePanel();
// (Re)fills the tree from the current settings and starts the worker.
void RebuildTree();
// Lists a folder item that the tree's walk left to be listed when expanded;
// false when the item is no such folder (or was listed already).
bool ListFolderWhenExpanded(HTREEITEM item);
// Forgets the folders left to be listed, when their items go.
void ForgetUnlistedFolders();

// The page's message handler.
INT_PTR CALLBACK BrowserPanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
