// The items of a tree-view control and the layout of its rows, shared by
// its procedure (tree_view.cpp), its mouse handling (tree_view_mouse.cpp)
// and its drawing (tree_view_draw.cpp). Everything here is read and changed
// under the layer's lock.
#pragma once

#include "winlayer/detail/control_state.h"
#include "winlayer/tree_view.h"

#include <map>
#include <string>
#include <vector>

namespace winlayer {

struct State;
struct Window;

struct TreeItem {
    HTREEITEM parent = nullptr;  // null for a root item
    std::vector<HTREEITEM> children;
    std::string text;
    LPARAM data = 0;
    int image = 0;
    int selectedImage = 0;
    int declaredChildren = 0;  // cChildren given with TVIF_CHILDREN
    bool expanded = false;
};

struct TreeViewState : ControlState {
    std::map<uintptr_t, TreeItem> items;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    int topRow = 0;  // the first row shown
    int indent = 19;
    // A left-button press on an item, until the button is released or a
    // drag begins.
    HTREEITEM pressed = nullptr;
    POINT pressAt{};
    bool dragging = false;

    TreeItem* Find(HTREEITEM h);
    const TreeItem* Find(HTREEITEM h) const;
    // The siblings list that holds an item (its parent's children or the
    // roots).
    std::vector<HTREEITEM>* SiblingsOf(HTREEITEM h);
    // Whether the item shows a button: it has children or says it has.
    bool HasButton(const TreeItem& item) const { return !item.children.empty() || item.declaredChildren > 0; }
    // The items shown, top to bottom: roots and the children of expanded
    // items, each with its depth.
    struct Row {
        HTREEITEM item;
        int depth;
    };
    std::vector<Row> VisibleRows() const;
    // Whether item lies inside the subtree of top (top itself included).
    bool InSubtree(HTREEITEM item, HTREEITEM top) const;
};

// What a row's parts are, in client pixels, for a row at a depth.
struct TreeRowLayout {
    int buttonCentre;  // x of the button and the item's line; < 0 for none
    int imageLeft;     // x of the image (or of the text when no images)
    int textLeft;
};

// Under the lock: the pixel height of every row (room for the image list's
// pictures and a line of text).
int TreeRowHeightLocked(State& s, const Window& tree, const TreeViewState& t);
TreeRowLayout TreeLayout(DWORD style, const TreeViewState& t, int depth, int imageWidth);
// The width of the normal image list's pictures, 0 without one.
int TreeImageWidth(const TreeViewState& t);
// Under the lock: moves the first row shown so that the row of an item
// shows, and keeps it in range.
void TreeScrollIntoViewLocked(State& s, const Window& tree, TreeViewState& t, HTREEITEM item);
void TreeClampScrollLocked(State& s, const Window& tree, TreeViewState& t);

// Sends WM_NOTIFY with an NMTREEVIEWA to the tree's parent; no lock held.
LRESULT NotifyTreeParent(HWND tree, UINT code, UINT action, const TVITEMA& oldItem, const TVITEMA& newItem, POINT at);
// Under the lock: the item as notifications carry it (handle, state, data).
TVITEMA NotifiedItem(const TreeViewState& t, HTREEITEM h);
// What lies at a client point: the item and TVHT_* flags.
HTREEITEM TreeHitTest(HWND hwnd, POINT at, UINT* flags);
// The mouse messages of the tree (tree_view_mouse.cpp).
LRESULT TreeMouse(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TreeWheel(HWND hwnd, WPARAM wParam);
// Selects an item (null: none) and tells the parent TVN_SELCHANGING (which
// may refuse) and TVN_SELCHANGED when the selection changes; collapsed
// ancestors are expanded and the item scrolled into view. FALSE for an
// unknown item or a refusal.
BOOL TreeSelectItem(HWND hwnd, HTREEITEM item, UINT action);
// Expands or collapses an item as the user does: TVN_ITEMEXPANDING (which
// may refuse), the change, TVN_ITEMEXPANDED. Answers whether it changed.
bool TreeExpandAsUser(HWND hwnd, HTREEITEM item, UINT action);

}  // namespace winlayer
