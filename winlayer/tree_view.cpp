// The tree-view control's procedure: inserting, deleting, reading and
// changing items, relations, selection, sorting, expansion and its image
// lists. Mouse input is in tree_view_mouse.cpp, drawing in
// tree_view_draw.cpp.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/state.h"
#include "winlayer/detail/tree_view_state.h"
#include "winlayer/message_queue.h"

#include <strings.h>
#include <algorithm>
#include <atomic>
#include <cstring>

using namespace winlayer;

namespace {

// Item handles count up across all trees and are never reused.
std::atomic<uintptr_t> nextItem{0x70000};

HTREEITEM Item(LPARAM l) { return reinterpret_cast<HTREEITEM>(l); }
LRESULT Answer(HTREEITEM h) { return reinterpret_cast<LRESULT>(h); }
// Null and TVI_ROOT both stand for the root level. TVM_DELETEITEM uses this test as well, so a
// null handle there empties the whole tree.
bool IsRoot(HTREEITEM h) { return h == nullptr || h == TVI_ROOT; }

std::string TextOf(const TVITEMA& item) {
    // The callback marker is the pointer value -1, so it has to be ruled out before the text is
    // read.
    if (!(item.mask & TVIF_TEXT) || !item.pszText || item.pszText == LPSTR_TEXTCALLBACKA) return "";
    return item.pszText;
}

// Copies the fields named in the mask and leaves the others as they are; it serves both insertion
// and TVM_SETITEMA. TVIF_TEXT with a null pointer clears the text. A negative child count such as
// I_CHILDRENCALLBACK is stored as 0. Of the state bits TVIS_EXPANDED alone is taken, and it must
// also be set in stateMask.
void ApplyFields(TreeItem& target, const TVITEMA& item) {
    if (item.mask & TVIF_TEXT) target.text = TextOf(item);
    if (item.mask & TVIF_IMAGE) target.image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) target.selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_PARAM) target.data = item.lParam;
    if (item.mask & TVIF_CHILDREN) target.declaredChildren = item.cChildren > 0 ? 1 : 0;
    if ((item.mask & TVIF_STATE) && (item.stateMask & TVIS_EXPANDED))
        target.expanded = (item.state & TVIS_EXPANDED) != 0;
}

// Adds an item under a parent or at the root and answers its handle, or null when the parent or
// the sibling to insert after is unknown. The caller holds the lock. Both refusals come before
// anything is changed, so a failed insert leaves the tree as it was.
HTREEITEM InsertLocked(TreeViewState& t, const TVINSERTSTRUCTA& insert) {
    HTREEITEM parent = IsRoot(insert.hParent) ? nullptr : insert.hParent;
    TreeItem* parentItem = parent ? t.Find(parent) : nullptr;
    if (parent && !parentItem) return nullptr;
    std::vector<HTREEITEM>& siblings = parentItem ? parentItem->children : t.roots;
    TreeItem item;
    item.parent = parent;
    ApplyFields(item, insert.item);
    size_t at;
    HTREEITEM after = insert.hInsertAfter;
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_LAST || after == nullptr) {
        at = siblings.size();
    } else if (after == TVI_SORT) {
        // Goes before the first sibling whose text is greater, ignoring case, and so after equal
        // ones: "pear" inserted into "apple", "Pear", "plum" lands at index 2. The place is right
        // only if the siblings are already sorted.
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](HTREEITEM h) { return strcasecmp(t.Find(h)->text.c_str(), item.text.c_str()) > 0; });
        at = static_cast<size_t>(it - siblings.begin());
    } else {
        // After a sibling: an item that is not one is refused, so a stale
        // handle cannot put the item somewhere unexpected.
        auto it = std::find(siblings.begin(), siblings.end(), after);
        if (it == siblings.end()) return nullptr;
        at = static_cast<size_t>(it - siblings.begin()) + 1;
    }
    HTREEITEM h = reinterpret_cast<HTREEITEM>(nextItem.fetch_add(4));
    siblings.insert(siblings.begin() + static_cast<long>(at), h);
    // A handle in a sibling list must have its entry in items: sorting and sibling lookups use the
    // result of Find on such handles without a null check.
    t.items[reinterpret_cast<uintptr_t>(h)] = std::move(item);
    return h;
}

// Erases top and everything below it, using a list of pending handles instead of recursion, so
// depth does not cost stack. The handle of top stays in its parent's list; the caller has to
// unlink it.
void EraseSubtreeLocked(TreeViewState& t, HTREEITEM top) {
    std::vector<HTREEITEM> pending{top};
    while (!pending.empty()) {
        HTREEITEM h = pending.back();
        pending.pop_back();
        // The children are queued before the erase, which destroys the list that names them.
        if (TreeItem* item = t.Find(h)) pending.insert(pending.end(), item->children.begin(), item->children.end());
        t.items.erase(reinterpret_cast<uintptr_t>(h));
    }
}

// The selection after deleting top, which holds it: the next sibling, the
// previous one, the parent, or none.
HTREEITEM SuccessorLocked(TreeViewState& t, HTREEITEM top) {
    // Must run while top is still linked, since its neighbours are found from its own position in
    // the list. For a root item without siblings the parent is null, which means no selection.
    std::vector<HTREEITEM>* siblings = t.SiblingsOf(top);
    auto it = std::find(siblings->begin(), siblings->end(), top);
    if (it + 1 != siblings->end()) return *(it + 1);
    if (it != siblings->begin()) return *(it - 1);
    return t.Find(top)->parent;
}

// Sorts a list of (handle, data) with a caller's comparison. A merge sort of
// our own: it stays in bounds and ends whatever the comparison answers.
void MergeSort(std::vector<std::pair<HTREEITEM, LPARAM>>& v, PFNTVCOMPARE compare, LPARAM context) {
    std::vector<std::pair<HTREEITEM, LPARAM>> buffer(v.size());
    // Runs of length 1, 2, 4 and so on are merged in pairs. With 5 entries and width 2, the pair
    // starting at 4 has mid and hi both cut to 5, so its right run is empty and the entry is just
    // copied. The right entry is taken only when it compares less, which keeps equal entries in
    // their old order.
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
            size_t mid = std::min(lo + width, v.size()), hi = std::min(lo + 2 * width, v.size());
            size_t a = lo, b = mid, o = lo;
            while (a < mid && b < hi) buffer[o++] = compare(v[b].second, v[a].second, context) < 0 ? v[b++] : v[a++];
            while (a < mid) buffer[o++] = v[a++];
            while (b < hi) buffer[o++] = v[b++];
        }
        // After a pass the merged order is in buffer; swapping makes it the input of the next pass
        // and leaves the final result in v.
        v.swap(buffer);
    }
}

// Here the two values are pointers to texts, not item data, so this fits only the lists
// SortChildren builds with byText set.
int CALLBACK CompareTexts(LPARAM a, LPARAM b, LPARAM) {
    return strcasecmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
}

// Sorts one level of children. The comparison runs with no lock held; the
// order found is then applied to the items that are still there.
BOOL SortChildren(HWND hwnd, Window& w, HTREEITEM parent, PFNTVCOMPARE compare, LPARAM context, bool byText) {
    State& s = GlobalState();
    // The sort works on copies in three steps: collect under the lock, compare without it, then
    // apply under the lock again. The texts are copied too, as an item may be changed or deleted
    // while the comparison runs.
    std::vector<std::pair<HTREEITEM, LPARAM>> order;
    std::vector<std::string> texts;
    {
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w.control);
        TreeItem* p = IsRoot(parent) ? nullptr : t.Find(parent);
        if (!IsRoot(parent) && !p) return FALSE;
        const std::vector<HTREEITEM>& children = p ? p->children : t.roots;
        texts.reserve(children.size());
        for (HTREEITEM h : children) texts.push_back(t.Find(h)->text);
        // A second loop, because the pointers from c_str() hold only once texts has stopped
        // growing and its strings stay in place.
        for (size_t i = 0; i < children.size(); ++i)
            order.push_back(
                {children[i], byText ? reinterpret_cast<LPARAM>(texts[i].c_str()) : t.Find(children[i])->data});
    }
    MergeSort(order, compare, context);
    std::lock_guard lock(s.mutex);
    TreeViewState& t = ControlStateLocked<TreeViewState>(w.control);
    // The parent is looked up again, since it may have been deleted while the lock was free.
    TreeItem* p = IsRoot(parent) ? nullptr : t.Find(parent);
    if (!IsRoot(parent) && !p) return FALSE;
    std::vector<HTREEITEM>& children = p ? p->children : t.roots;
    std::vector<HTREEITEM> sorted;
    // Deleted items drop out here. If the order found was B, A, C and meanwhile C was deleted and
    // D added, the result is B, A, D.
    for (auto& [h, data] : order)
        if (std::find(children.begin(), children.end(), h) != children.end()) sorted.push_back(h);
    for (HTREEITEM h : children)  // added while the comparison ran
        if (std::find(sorted.begin(), sorted.end(), h) == sorted.end()) sorted.push_back(h);
    children = std::move(sorted);
    MarkForPaintLocked(w);
    (void)hwnd;
    return TRUE;
}

// Answers a relation of TVM_GETNEXTITEM, with null for no such item, an unknown handle or an
// unsupported relation. The caller holds the lock.
LRESULT NextItemLocked(const TreeViewState& t, UINT relation, HTREEITEM h) {
    auto sibling = [&](int step) -> HTREEITEM {
        const TreeItem* item = t.Find(h);
        if (!item) return nullptr;
        const std::vector<HTREEITEM>* list = item->parent ? &t.Find(item->parent)->children : &t.roots;
        auto it = std::find(list->begin(), list->end(), h);
        // Signed, so that stepping back from the first sibling gives -1 and fails the range check
        // instead of wrapping around.
        long i = (it - list->begin()) + step;
        return i >= 0 && i < static_cast<long>(list->size()) ? (*list)[static_cast<size_t>(i)] : nullptr;
    };
    // Steps through the flat list of rows, which crosses levels. An item without a row, such as
    // one inside a collapsed parent, has no neighbour here.
    auto visible = [&](int step) -> HTREEITEM {
        auto rows = t.VisibleRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].item == h) {
                long j = static_cast<long>(i) + step;
                return j >= 0 && j < static_cast<long>(rows.size()) ? rows[static_cast<size_t>(j)].item : nullptr;
            }
        return nullptr;
    };
    switch (relation) {
        case TVGN_ROOT:
            return Answer(t.roots.empty() ? nullptr : t.roots.front());
        case TVGN_CARET:
            return Answer(t.selected);
        case TVGN_CHILD: {
            // The child of the root level is the first root item, so a caller can walk the tree
            // starting from TVI_ROOT.
            if (IsRoot(h)) return Answer(t.roots.empty() ? nullptr : t.roots.front());
            const TreeItem* item = t.Find(h);
            return Answer(item && !item->children.empty() ? item->children.front() : nullptr);
        }
        case TVGN_NEXT:
            return Answer(sibling(1));
        case TVGN_PREVIOUS:
            return Answer(sibling(-1));
        case TVGN_PARENT: {
            const TreeItem* item = t.Find(h);
            return Answer(item ? item->parent : nullptr);
        }
        case TVGN_FIRSTVISIBLE: {
            auto rows = t.VisibleRows();
            // topRow is an index into the rows, not a handle; the range check covers an empty
            // tree, where it is 0 and there is no row.
            return Answer(t.topRow < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(t.topRow)].item
                                                                   : nullptr);
        }
        case TVGN_NEXTVISIBLE:
            return Answer(visible(1));
        case TVGN_PREVIOUSVISIBLE:
            return Answer(visible(-1));
        case TVGN_LASTVISIBLE: {
            auto rows = t.VisibleRows();
            // This is the last row of the whole list, even when it is scrolled out below the
            // window.
            return Answer(rows.empty() ? nullptr : rows.back().item);
        }
        default:
            return 0;
    }
}

// Fills in the fields asked for in the mask and leaves the others untouched.
BOOL GetItemLocked(const TreeViewState& t, TVITEMA* out) {
    if (!out) return FALSE;
    const TreeItem* item = t.Find(out->hItem);
    if (!item) return FALSE;
    if ((out->mask & TVIF_TEXT) && out->pszText && out->cchTextMax > 0) {
        // Keeps one place for the terminator: with cchTextMax 4, "image" is answered as "ima". The
        // test above for a positive size matters, as 0 - 1 would wrap to a huge length.
        size_t n = std::min(item->text.size(), static_cast<size_t>(out->cchTextMax) - 1);
        std::memcpy(out->pszText, item->text.data(), n);
        out->pszText[n] = 0;
    }
    if (out->mask & TVIF_IMAGE) out->iImage = item->image;
    if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = item->selectedImage;
    if (out->mask & TVIF_PARAM) out->lParam = item->data;
    // Declared children count as well, so an item can show a button before its children are
    // inserted.
    if (out->mask & TVIF_CHILDREN) out->cChildren = !item->children.empty() || item->declaredChildren > 0 ? 1 : 0;
    if (out->mask & TVIF_STATE)
        out->state = (out->hItem == t.selected ? TVIS_SELECTED : 0) | (item->expanded ? TVIS_EXPANDED : 0);
    return TRUE;
}

// Collapsing an item that holds the selection moves it to the item.
void ExpandLocked(TreeViewState& t, TreeItem& item, HTREEITEM h, UINT action, HTREEITEM* newSelection) {
    // The low two bits hold the action; other flags passed along with it are ignored. A toggle
    // becomes an expansion when the item is collapsed and a collapse when it is expanded.
    UINT how = action & 3;
    bool expand = how == TVE_EXPAND || (how == TVE_TOGGLE && !item.expanded);
    item.expanded = expand;
    // newSelection is written only when the selection would be hidden, so the caller must preset
    // it to the current one.
    if (!expand && t.selected && t.selected != h && t.InSubtree(t.selected, h)) *newSelection = h;
}

}  // namespace

namespace winlayer {

// Changes the selection in two locked steps with a question to the parent between them. The lock
// is released for both notifications, since the parent's handler may send requests back to this
// tree. A null item clears the selection.
BOOL TreeSelectItem(HWND hwnd, HTREEITEM item, UINT action) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    State& s = GlobalState();
    TVITEMA oldItem, newItem;
    {
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
        if (item && !t.Find(item)) return FALSE;
        // Selecting the selected item again just scrolls to it and tells the parent nothing.
        if (t.selected == item) {
            if (item) TreeScrollIntoViewLocked(s, *w, t, item);
            return TRUE;
        }
        oldItem = NotifiedItem(t, t.selected);
        newItem = NotifiedItem(t, item);
    }
    // A nonzero answer from the parent refuses the change, and the old selection stays.
    if (NotifyTreeParent(hwnd, TVN_SELCHANGINGA, action, oldItem, newItem, POINT{})) return FALSE;
    {
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
        // The parent's handler may have deleted the item or moved the selection, so the item is
        // checked and the old selection read a second time.
        if (item && !t.Find(item)) return FALSE;
        oldItem = NotifiedItem(t, t.selected);
        t.selected = item;
        // The parents are expanded before scrolling, because an item inside a collapsed one has no
        // row to scroll to.
        for (TreeItem* up = item ? t.Find(t.Find(item)->parent) : nullptr; up; up = t.Find(up->parent))
            up->expanded = true;
        if (item) TreeScrollIntoViewLocked(s, *w, t, item);
        newItem = NotifiedItem(t, item);
        MarkForPaintLocked(*w);
    }
    NotifyTreeParent(hwnd, TVN_SELCHANGEDA, action, oldItem, newItem, POINT{});
    return TRUE;
}

// Dispatches in two stages. Messages that take the lock themselves, or call the parent or a
// comparison, are served first with no lock held. The other tree messages then share one lock and
// one lookup of the state.
LRESULT CALLBACK TreeViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            return TreeMouse(hwnd, msg, wParam, lParam);
        case WM_MOUSEWHEEL:
            return TreeWheel(hwnd, wParam);
        case TVM_SELECTITEM:
            if (wParam == TVGN_CARET) return TreeSelectItem(hwnd, Item(lParam), TVC_UNKNOWN);
            // The other kinds of selection, such as TVGN_FIRSTVISIBLE, go on to the second switch.
            break;
        case TVM_HITTEST: {
            auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
            if (!info) return 0;
            info->hItem = TreeHitTest(hwnd, info->pt, &info->flags);
            return Answer(info->hItem);
        }
        case TVM_SORTCHILDRENCB: {
            auto w = LookUpWindow(hwnd);
            const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
            if (!w || !sort || !sort->lpfnCompare) return FALSE;
            return SortChildren(hwnd, *w, sort->hParent, sort->lpfnCompare, sort->lParam, false);
        }
        case TVM_SORTCHILDREN: {
            auto w = LookUpWindow(hwnd);
            if (!w) return FALSE;
            return SortChildren(hwnd, *w, Item(lParam), CompareTexts, 0, true);
        }
        default:
            break;
    }
    // The tree's own messages span 0x1100 to 0x11FF; the rest get default handling. A focus change
    // also repaints before going there.
    if (msg < TV_FIRST || msg >= TV_FIRST + 0x100) {
        if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) InvalidateRect(hwnd, nullptr, FALSE);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    State& s = GlobalState();
    // A unique_lock, because deletion and expansion must release it before they notify the parent.
    std::unique_lock lock(s.mutex);
    TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
    // A handle only for messages that pass an item. For those that pass a structure this is just
    // its address, and they cast lParam themselves.
    HTREEITEM h = Item(lParam);
    switch (msg) {
        case TVM_INSERTITEMA: {
            const auto* insert = reinterpret_cast<const TVINSERTSTRUCTA*>(lParam);
            HTREEITEM made = insert ? InsertLocked(t, *insert) : nullptr;
            if (made) MarkForPaintLocked(*w);
            return Answer(made);
        }
        case TVM_DELETEITEM: {
            HTREEITEM oldSelection = t.selected;
            // Captured before the erase, as the notification describes an item that no longer
            // exists by then.
            TVITEMA oldItem = NotifiedItem(t, oldSelection);
            if (IsRoot(h)) {
                t.items.clear();
                t.roots.clear();
                t.selected = t.pressed = nullptr;
                t.topRow = 0;
            } else {
                if (!t.Find(h)) return FALSE;
                // The order matters: the successor is found while h is still linked, then h is
                // unlinked through its own entry, and last the entries are erased. A pressed item
                // in the subtree is forgotten, so later mouse input cannot act on a deleted
                // handle.
                if (t.selected && t.InSubtree(t.selected, h)) t.selected = SuccessorLocked(t, h);
                if (t.pressed && t.InSubtree(t.pressed, h)) t.pressed = nullptr;
                std::vector<HTREEITEM>* siblings = t.SiblingsOf(h);
                siblings->erase(std::find(siblings->begin(), siblings->end(), h));
                EraseSubtreeLocked(t, h);
            }
            // With fewer rows the old scroll position may lie past the end.
            TreeClampScrollLocked(s, *w, t);
            MarkForPaintLocked(*w);
            bool moved = t.selected != oldSelection;
            TVITEMA newItem = NotifiedItem(t, t.selected);
            lock.unlock();
            if (moved) NotifyTreeParent(hwnd, TVN_SELCHANGEDA, TVC_UNKNOWN, oldItem, newItem, POINT{});
            return TRUE;
        }
        case TVM_GETITEMA:
            return GetItemLocked(t, reinterpret_cast<TVITEMA*>(lParam));
        case TVM_SETITEMA: {
            const auto* item = reinterpret_cast<const TVITEMA*>(lParam);
            TreeItem* target = item ? t.Find(item->hItem) : nullptr;
            if (!target) return FALSE;
            ApplyFields(*target, *item);
            // Setting TVIS_EXPANDED can change the number of rows, so the scroll position is
            // checked again.
            TreeClampScrollLocked(s, *w, t);
            MarkForPaintLocked(*w);
            return TRUE;
        }
        case TVM_GETNEXTITEM:
            return NextItemLocked(t, static_cast<UINT>(wParam), h);
        case TVM_GETCOUNT:
            return static_cast<LRESULT>(t.items.size());
        case TVM_EXPAND: {
            TreeItem* item = t.Find(h);
            if (!item) return FALSE;
            // Preset to the current selection, which ExpandLocked replaces only when a collapse
            // hides it. The parent then hears of the moved selection, though not of the expansion
            // itself.
            HTREEITEM newSelection = t.selected;
            TVITEMA oldItem = NotifiedItem(t, t.selected);
            ExpandLocked(t, *item, h, static_cast<UINT>(wParam), &newSelection);
            t.selected = newSelection;
            TreeClampScrollLocked(s, *w, t);
            MarkForPaintLocked(*w);
            bool moved = newSelection != oldItem.hItem;
            TVITEMA newItem = NotifiedItem(t, newSelection);
            lock.unlock();
            if (moved) NotifyTreeParent(hwnd, TVN_SELCHANGEDA, TVC_UNKNOWN, oldItem, newItem, POINT{});
            return TRUE;
        }
        case TVM_SETIMAGELIST: {
            HIMAGELIST list = reinterpret_cast<HIMAGELIST>(lParam);
            HIMAGELIST& slot = wParam == TVSIL_STATE ? t.stateImages : t.normalImages;
            // An unknown kind has picked the normal slot above, but it is turned away here before
            // the slot is written.
            if (wParam != TVSIL_NORMAL && wParam != TVSIL_STATE) return 0;
            HIMAGELIST old = slot;
            slot = list;
            TreeClampScrollLocked(s, *w, t);
            MarkForPaintLocked(*w);
            return reinterpret_cast<LRESULT>(old);
        }
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE    ? t.stateImages
                                             : wParam == TVSIL_NORMAL ? t.normalImages
                                                                      : nullptr);
        case TVM_GETINDENT:
            return t.indent;
        case TVM_SETINDENT:
            // Keeps the indent between 10 and 200 pixels: 5 becomes 10 and 300 becomes 200.
            t.indent = std::clamp(static_cast<int>(wParam), 10, 200);
            MarkForPaintLocked(*w);
            return 0;
        case TVM_GETITEMHEIGHT:
            return TreeRowHeightLocked(s, *w, t);
        case TVM_GETVISIBLECOUNT:
            // Two pixels are taken off for the edge above and below the rows, and whole rows are
            // counted: a height of 202 with rows of 16 gives 200 / 16 = 12. The answer is at least
            // 1, even for a window too small for one row.
            return std::max(1, static_cast<int>(w->rect.bottom - w->rect.top - 2) / TreeRowHeightLocked(s, *w, t));
        case TVM_SELECTITEM:
            if (wParam == TVGN_FIRSTVISIBLE) {
                auto rows = t.VisibleRows();
                // topRow moves only if the item has a row. The clamp that follows may pull it back
                // near the end of the list, so the item need not end up topmost.
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].item == h) t.topRow = static_cast<int>(i);
                TreeClampScrollLocked(s, *w, t);
                MarkForPaintLocked(*w);
                return t.Find(h) ? TRUE : FALSE;
            }
            return wParam == TVGN_DROPHILITE ? TRUE : FALSE;
        case TVM_ENSUREVISIBLE: {
            if (!t.Find(h)) return FALSE;
            for (TreeItem* up = t.Find(t.Find(h)->parent); up; up = t.Find(up->parent)) up->expanded = true;
            TreeScrollIntoViewLocked(s, *w, t, h);
            MarkForPaintLocked(*w);
            return TRUE;
        }
        case TVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!rect) return FALSE;
            // The rectangle carries the item's handle in its first bytes on the way in, so it must
            // be read before the answer overwrites it.
            HTREEITEM which = *reinterpret_cast<HTREEITEM*>(rect);
            auto rows = t.VisibleRows();
            int height = TreeRowHeightLocked(s, *w, t);
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].item != which) continue;
                // Rows start one pixel down and are placed relative to the scroll position: with
                // topRow 2 and height 16, row 5 is at 1 + 3 * 16 = 49. Row 1 is at -15 and still
                // answers TRUE, so success does not mean the row is inside the window.
                int top = 1 + (static_cast<int>(i) - t.topRow) * height;
                TreeRowLayout l = TreeLayout(w->style, t, rows[i].depth, TreeImageWidth(t));
                *rect = RECT{wParam ? l.textLeft : 0, top, w->rect.right - w->rect.left, top + height};
                return TRUE;
            }
            return FALSE;
        }
        default:
            return 0;
    }
}

}  // namespace winlayer
