// The tree-view's items and row layout: finding items, the rows shown, the
// room of each row, scrolling, and the notifications it sends.
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/state.h"
#include "winlayer/detail/tree_view_state.h"
#include "winlayer/message_queue.h"

#include <algorithm>

namespace winlayer {

// Looks items up by handle and flattens the tree into the list of rows that painting, hit testing
// and scrolling share. VisibleRows walks the roots and the expanded items in order; the row height
// and layout functions then place those rows in pixels, so that what is drawn and what is clicked
// agree. Functions ending in Locked are called with the mutex of State held. The last two
// functions copy an item into a notification and send it to the parent window.
TreeItem* TreeViewState::Find(HTREEITEM h) {
    auto it = items.find(reinterpret_cast<uintptr_t>(h));
    return it == items.end() ? nullptr : &it->second;
}

const TreeItem* TreeViewState::Find(HTREEITEM h) const {
    auto it = items.find(reinterpret_cast<uintptr_t>(h));
    return it == items.end() ? nullptr : &it->second;
}

// The list includes h itself. The pointer leads into the tree's own storage, so it serves only
// while the parent item stays in place; an unknown handle or parent gives null.
std::vector<HTREEITEM>* TreeViewState::SiblingsOf(HTREEITEM h) {
    TreeItem* item = Find(h);
    if (!item) return nullptr;
    if (!item->parent) return &roots;
    TreeItem* parent = Find(item->parent);
    return parent ? &parent->children : nullptr;
}

std::vector<TreeViewState::Row> TreeViewState::VisibleRows() const {
    std::vector<Row> rows;
    // Depth first with an explicit stack, so a deep tree cannot exhaust the
    // call stack.
    std::vector<std::pair<const std::vector<HTREEITEM>*, size_t>> stack{{&roots, 0}};
    while (!stack.empty()) {
        auto& [list, next] = stack.back();
        if (next >= list->size()) {
            stack.pop_back();
            continue;
        }
        // The position is advanced before the push below, which can move the stack's storage and
        // leave list and next dangling.
        HTREEITEM h = (*list)[next++];
        const TreeItem* item = Find(h);
        // An unknown handle is skipped, so each row returned has an item that Find knows.
        if (!item) continue;
        // The stack holds one list per level, so roots, with one list on it, get depth 0 and their
        // children depth 1.
        rows.push_back({h, static_cast<int>(stack.size()) - 1});
        if (item->expanded && !item->children.empty()) stack.push_back({&item->children, 0});
    }
    return rows;
}

// Climbs the parents from item, so an item counts as inside its own subtree, and a null on either
// side answers false.
bool TreeViewState::InSubtree(HTREEITEM item, HTREEITEM top) const {
    for (HTREEITEM h = item; h;) {
        if (h == top) return true;
        const TreeItem* i = Find(h);
        h = i ? i->parent : nullptr;
    }
    return false;
}

int TreeImageWidth(const TreeViewState& t) {
    int cx = 0, cy = 0;
    return t.normalImages && ImageList_GetIconSize(t.normalImages, &cx, &cy) ? cx : 0;
}

int TreeRowHeightLocked(State& s, const Window& tree, const TreeViewState& t) {
    int cx = 0, cy = 0;
    if (!t.normalImages || !ImageList_GetIconSize(t.normalImages, &cx, &cy)) cy = 0;
    // At least 2 even without images, so callers can divide by it.
    return std::max(TextSizeLocked(s, tree) + 6, cy + 2);
}

TreeRowLayout TreeLayout(DWORD style, const TreeViewState& t, int depth, int imageWidth) {
    // Items at the root get a column for their line and button only with
    // TVS_LINESATROOT.
    bool rootColumn = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    int columns = depth + (rootColumn ? 1 : 0);
    TreeRowLayout l{};
    // With an indent of 20, an item at depth 1 with a root column has 2 columns: button centre 30,
    // image at 42, and text at 61 for images 16 wide. With no column the centre is -1, which
    // callers take as no button or line.
    l.buttonCentre = columns > 0 ? (columns - 1) * t.indent + t.indent / 2 : -1;
    l.imageLeft = columns * t.indent + 2;
    l.textLeft = l.imageLeft + (imageWidth > 0 ? imageWidth + 3 : 0);
    return l;
}

void TreeClampScrollLocked(State& s, const Window& tree, TreeViewState& t) {
    if (t.topRow == 0) return;  // nothing can push the first row out of range
    int visible = std::max(1, static_cast<int>(tree.rect.bottom - tree.rect.top - 2) / TreeRowHeightLocked(s, tree, t));
    int count = static_cast<int>(t.VisibleRows().size());
    // With 10 rows and 4 visible the top row is at most 6; when all rows fit it is 0.
    t.topRow = std::clamp(t.topRow, 0, std::max(0, count - visible));
}

// Moves the least that shows the item: with rows 5 to 10 showing, row 12 makes the top row 7. An
// item under a collapsed parent has no row and causes no move beyond the clamp.
void TreeScrollIntoViewLocked(State& s, const Window& tree, TreeViewState& t, HTREEITEM item) {
    auto rows = t.VisibleRows();
    int visible = std::max(1, static_cast<int>(tree.rect.bottom - tree.rect.top - 2) / TreeRowHeightLocked(s, tree, t));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[static_cast<size_t>(i)].item != item) continue;
        if (i < t.topRow)
            t.topRow = i;
        else if (i >= t.topRow + visible)
            t.topRow = i - visible + 1;
    }
    TreeClampScrollLocked(s, tree, t);
}

TVITEMA NotifiedItem(const TreeViewState& t, HTREEITEM h) {
    TVITEMA out{};
    const TreeItem* item = t.Find(h);
    // An unknown handle gives a zeroed item, whose mask claims no valid fields.
    if (!item) return out;
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    out.hItem = h;
    out.state = (h == t.selected ? TVIS_SELECTED : 0) | (item->expanded ? TVIS_EXPANDED : 0);
    out.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    out.iImage = item->image;
    out.iSelectedImage = item->selectedImage;
    out.lParam = item->data;
    return out;
}

LRESULT NotifyTreeParent(HWND tree, UINT code, UINT action, const TVITEMA& oldItem, const TVITEMA& newItem, POINT at) {
    HWND parent = GetParent(tree);
    if (!parent) return 0;
    NMTREEVIEWA nm{};
    nm.hdr.hwndFrom = tree;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(tree));
    nm.hdr.code = code;
    nm.action = action;
    nm.itemOld = oldItem;
    nm.itemNew = newItem;
    nm.ptDrag = at;
    // The structure lives on this stack frame, which is enough because SendMessageA returns only
    // after the parent has handled it. The answer goes back to the caller, which may treat it as a
    // refusal.
    return SendMessageA(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

}  // namespace winlayer
