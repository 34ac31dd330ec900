// A parent window that keeps the tree-view notifications it is sent, and a
// tree control inside it, for the tree and automation tests.
#pragma once

#include "winlayer/win.h"

#include <string>
#include <vector>

namespace wltest {

struct TreeNote {
    UINT code;
    UINT action;
    HTREEITEM oldItem;
    LPARAM oldData;
    HTREEITEM newItem;
    LPARAM newData;
    UINT newState;
};

// Notifications and mouse-activation questions received by parents of the
// "TreeParent" class, in order, on the thread that owns them.
struct TreeParentLog {
    std::vector<TreeNote> notes;
    std::vector<HWND> activations;  // the window each WM_MOUSEACTIVATE reached
    LRESULT activationAnswer = 0;   // what the parent answers (0: ask on)
};
TreeParentLog& ParentLog();

// A visible top-level parent of the class and a tree view inside it.
HWND MakeTreeParent(int width = 240, int height = 300);
HWND MakeTree(HWND parent, DWORD styles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              int id = 1261, int width = 200, int height = 260);

// Inserts an item with text and data as the last child (or after a
// sibling), with images.
HTREEITEM AddItem(HWND tree, HTREEITEM parent, const char* text, LPARAM data = 0, HTREEITEM after = TVI_LAST,
                  int image = 0, int selectedImage = 0);
std::string TextOf(HWND tree, HTREEITEM item, int room = 260);
// The texts of the children of an item (TVI_ROOT: the roots), in order.
std::vector<std::string> ChildTexts(HWND tree, HTREEITEM parent);

}  // namespace wltest
