// The tree-view's mouse: a click on an item selects it (on release, so that
// a drag does not), a click on its button or a double click on it expands or
// collapses it, and a press on an item followed by a move of 4 pixels or
// more begins a drag (TVN_BEGINDRAG). The wheel scrolls it, three rows a
// notch.
#include "winlayer/detail/state.h"
#include "winlayer/detail/tree_view_state.h"
#include "winlayer/message_queue.h"

#include <cstdlib>

namespace winlayer {

namespace {

// How far the mouse moves with the button held before a drag begins.
constexpr int kDragDistance = 4;

}  // namespace

// Finds the row from the height of the point and then the part of the row from its x, using the
// same TreeLayout as the drawing. It takes the state mutex itself, so it must be called without
// it. A point outside the rows gives null and TVHT_NOWHERE.
HTREEITEM TreeHitTest(HWND hwnd, POINT at, UINT* flags) {
    UINT f = TVHT_NOWHERE;
    HTREEITEM found = nullptr;
    auto w = LookUpWindow(hwnd);
    if (w) {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
        int height = TreeRowHeightLocked(s, *w, t);
        auto rows = t.VisibleRows();
        // Rows start one pixel down, below the border. With rows 18 high and top row 3, y 40 gives
        // 3 + 39 / 18, which is row 5.
        int row = at.y >= 1 ? t.topRow + (at.y - 1) / height : -1;
        if (row >= 0 && row < static_cast<int>(rows.size()) && at.x >= 0) {
            const auto& r = rows[static_cast<size_t>(row)];
            // Cannot be null: VisibleRows lists only items that Find knows, and the lock is still
            // held.
            const TreeItem* item = t.Find(r.item);
            TreeRowLayout l = TreeLayout(w->style, t, r.depth, TreeImageWidth(t));
            found = r.item;
            // The button is tested first and reaches 6 pixels to either side of its centre, a
            // little more than the box drawn.
            if ((w->style & TVS_HASBUTTONS) && l.buttonCentre >= 0 && t.HasButton(*item) &&
                std::abs(at.x - l.buttonCentre) <= 6)
                f = TVHT_ONITEMBUTTON;
            else if (at.x >= l.textLeft)
                f = TVHT_ONITEMLABEL;
            else if (at.x >= l.imageLeft)
                f = TVHT_ONITEMICON;
            else
                f = TVHT_ONITEMINDENT;
        }
    }
    if (flags) *flags = f;
    return found;
}

// Expands or collapses with the notifications a user's action brings: the parent is asked first,
// then TVM_EXPAND does the work, then the parent is told. The mutex is released around each
// message, since the handlers may call back into the tree. Answers false when nothing was changed
// or the item is gone afterwards.
bool TreeExpandAsUser(HWND hwnd, HTREEITEM item, UINT action) {
    auto w = LookUpWindow(hwnd);
    if (!w) return false;
    State& s = GlobalState();
    TVITEMA before;
    UINT how;
    {
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
        TreeItem* i = t.Find(item);
        if (!i || !t.HasButton(*i)) return false;
        // The low two bits hold the verb; a toggle is turned into a definite collapse or expand,
        // so the parent learns which one is meant.
        how = action & 3;
        if (how == TVE_TOGGLE) how = i->expanded ? TVE_COLLAPSE : TVE_EXPAND;
        // Already in the state asked for, so no notification is sent.
        if ((how == TVE_EXPAND) == i->expanded) return false;
        before = NotifiedItem(t, item);
    }
    // A nonzero answer from the parent forbids the change.
    if (NotifyTreeParent(hwnd, TVN_ITEMEXPANDINGA, how, TVITEMA{}, before, POINT{})) return false;
    SendMessageA(hwnd, TVM_EXPAND, how, reinterpret_cast<LPARAM>(item));
    TVITEMA after;
    {
        std::lock_guard lock(s.mutex);
        TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
        // The item is looked up again because a handler may have deleted it while the mutex was
        // free.
        if (!t.Find(item)) return false;
        after = NotifiedItem(t, item);
    }
    NotifyTreeParent(hwnd, TVN_ITEMEXPANDEDA, how, TVITEMA{}, after, POINT{});
    return true;
}

// Turning the wheel forward gives a positive delta and moves towards the first row: a delta of 240
// is two notches, so 6 rows up.
LRESULT TreeWheel(HWND hwnd, WPARAM wParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
    // The clamp keeps the top row at 0 or more.
    t.topRow -= 3 * (GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
    TreeClampScrollLocked(s, *w, t);
    MarkForPaintLocked(*w);
    return 0;
}

LRESULT TreeMouse(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    State& s = GlobalState();
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    {
        std::lock_guard lock(s.mutex);
        if (w->style & WS_DISABLED) return 0;
    }
    switch (msg) {
        case WM_LBUTTONDOWN: {
            SetFocus(hwnd);
            UINT flags;
            // The hit test and the expansion lock the mutex themselves, so this function takes it
            // only after them.
            HTREEITEM item = TreeHitTest(hwnd, at, &flags);
            if (flags == TVHT_ONITEMBUTTON) {
                TreeExpandAsUser(hwnd, item, TVE_TOGGLE);
                return 0;
            }
            std::lock_guard lock(s.mutex);
            TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
            // Only the image and the text count as a press on the item; a press in the indent
            // clears any earlier one.
            t.pressed = (flags & TVHT_ONITEM) ? item : nullptr;
            t.pressAt = at;
            t.dragging = false;
            return 0;
        }
        case WM_MOUSEMOVE: {
            TVITEMA dragged;
            {
                std::lock_guard lock(s.mutex);
                TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
                // The button was released where this control did not see it, so the press no
                // longer counts.
                if (!(wParam & MK_LBUTTON)) t.pressed = nullptr;
                if (!t.pressed || t.dragging || (w->style & TVS_DISABLEDRAGDROP)) return 0;
                // Either axis is enough: from a press at 10,10 a move to 13,13 does nothing, while
                // 14,10 begins the drag.
                if (std::abs(at.x - t.pressAt.x) < kDragDistance && std::abs(at.y - t.pressAt.y) < kDragDistance)
                    return 0;
                // Set before the parent is told, so that further moves in the same press do not
                // announce the drag again.
                t.dragging = true;
                dragged = NotifiedItem(t, t.pressed);
            }
            NotifyTreeParent(hwnd, TVN_BEGINDRAGA, 0, TVITEMA{}, dragged, at);
            return 0;
        }
        case WM_LBUTTONUP: {
            HTREEITEM pressed;
            {
                std::lock_guard lock(s.mutex);
                TreeViewState& t = ControlStateLocked<TreeViewState>(w->control);
                // A release that ends a drag selects nothing. The press is taken and cleared under
                // the lock, before the selection can run other code.
                pressed = t.dragging ? nullptr : t.pressed;
                t.pressed = nullptr;
                t.dragging = false;
            }
            UINT flags;
            // The release must land on the item that was pressed. The hit test fills flags before
            // they are read, and the old handle is only compared here.
            if (pressed && TreeHitTest(hwnd, at, &flags) == pressed && (flags & TVHT_ONITEM))
                TreeSelectItem(hwnd, pressed, TVC_BYMOUSE);
            return 0;
        }
        case WM_LBUTTONDBLCLK: {
            UINT flags;
            HTREEITEM item = TreeHitTest(hwnd, at, &flags);
            // The button counts too, because the second of two quick clicks arrives as a double
            // click instead of a press; without this it would be lost.
            if (item && (flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) TreeExpandAsUser(hwnd, item, TVE_TOGGLE);
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace winlayer
