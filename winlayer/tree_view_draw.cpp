// The tree-view's picture: rows of items with their lines, buttons (+ and
// -), images from the normal image list and texts, the selection
// highlighted, clipped to the control and scrolled to its first row shown,
// with a scroll bar when the rows do not fit.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/state.h"
#include "winlayer/detail/tree_view_state.h"

#include <algorithm>

namespace winlayer {

namespace {

const COLORREF kLine = RGB(160, 160, 160);
const COLORREF kUnfocusedSelection = RGB(217, 217, 217);

void DottedVertical(Canvas& c, int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        if ((y & 1) == 0) c.SetPixel(x, y, kLine);
}

void DottedHorizontal(Canvas& c, int x0, int x1, int y) {
    for (int x = x0; x < x1; ++x)
        if ((x & 1) == 0) c.SetPixel(x, y, kLine);
}

void DrawButtonBox(Canvas& c, int cx, int cy, bool expanded) {
    RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
    c.FillRect(box, RGB(255, 255, 255));
    c.FrameRect(box, RGB(145, 145, 145));
    c.Line(cx - 2, cy, cx + 2, cy, RGB(0, 0, 0));
    if (!expanded) c.Line(cx, cy - 2, cx, cy + 2, RGB(0, 0, 0));
}

// Whether an item has a sibling after it.
bool HasNext(const TreeViewState& t, HTREEITEM h) {
    const TreeItem* item = t.Find(h);
    const std::vector<HTREEITEM>& list = item->parent ? t.Find(item->parent)->children : t.roots;
    return !list.empty() && list.back() != h;
}

}  // namespace

void DrawTreeView(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook look;
    TreeViewState t;
    std::vector<TreeViewState::Row> rows;
    int rowHeight = 16;
    bool focused = false;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        auto w = FindWindowLocked(s, hwnd);
        if (!w) return;
        if (const TreeViewState* found = FindControlStateLocked<TreeViewState>(w->control)) {
            t.roots = found->roots;
            t.selected = found->selected;
            t.normalImages = found->normalImages;
            t.topRow = found->topRow;
            t.indent = found->indent;
            rows = found->VisibleRows();
            // Only the rows that can show, and their ancestors for the
            // lines: a copy of every item of a large tree at each paint
            // took as much memory again as the tree.
            int shown = std::max(0, static_cast<int>(b.bottom - b.top)) / TreeRowHeightLocked(s, *w, *found) + 2;
            for (int i = std::max(0, t.topRow); i < static_cast<int>(rows.size()) && i < t.topRow + shown; ++i)
                for (HTREEITEM h = rows[static_cast<size_t>(i)].item; h && !t.Find(h);) {
                    const TreeItem* item = found->Find(h);
                    if (!item) break;
                    t.items.emplace(reinterpret_cast<uintptr_t>(h), *item);
                    h = item->parent;
                }
        }
        rowHeight = TreeRowHeightLocked(s, *w, t);
        focused = s.focus == hwnd;
    }
    if (!TakeControlLook(hwnd, look)) return;
    c.FillRect(b, look.Enabled() ? RGB(255, 255, 255) : kFace);
    RECT inner = b;
    if (look.style & WS_BORDER) {
        c.FrameRect(b, kBorder);
        inner = RECT{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    }
    int count = static_cast<int>(rows.size());
    int visible = std::max(1, static_cast<int>(inner.bottom - inner.top) / rowHeight);
    if (count > visible) {
        RECT bar{inner.right - 17, inner.top, inner.right, inner.bottom};
        c.FillRect(bar, kFace);
        int track = bar.bottom - bar.top - 34;
        if (track > 8) {
            int thumb = std::max(8, track * visible / count);
            int at = (track - thumb) * std::min(t.topRow, count - visible) / std::max(1, count - visible);
            c.FillRect(RECT{bar.left + 3, bar.top + 17 + at, bar.right - 3, bar.top + 17 + at + thumb},
                       RGB(192, 192, 192));
        }
        c.Text(RECT{bar.left, bar.top, bar.right, bar.top + 17}, "^", RGB(96, 96, 96), TextAlign::Center, true, false,
               look.textSize);
        c.Text(RECT{bar.left, bar.bottom - 17, bar.right, bar.bottom}, "v", RGB(96, 96, 96), TextAlign::Center, true,
               false, look.textSize);
        inner.right = bar.left;
    }
    int imageWidth = TreeImageWidth(t);
    bool lines = (look.style & TVS_HASLINES) != 0;
    bool buttons = (look.style & TVS_HASBUTTONS) != 0;
    bool showSelection = focused || (look.style & TVS_SHOWSELALWAYS);
    std::vector<uint32_t> picture;
    c.Push(inner.left, inner.top, RECT{0, 0, inner.right - inner.left, inner.bottom - inner.top});
    for (int i = t.topRow; i < count && (i - t.topRow) * rowHeight < inner.bottom - inner.top; ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        const TreeItem& item = *t.Find(row.item);
        int top = (i - t.topRow) * rowHeight, mid = top + rowHeight / 2;
        TreeRowLayout l = TreeLayout(look.style, t, row.depth, imageWidth);
        if (lines && l.buttonCentre >= 0) {
            // The item's own line: from the row above (or its middle, for
            // the first root) down to its middle, on while it has siblings
            // below, and across to its image.
            bool firstRoot = !item.parent && !t.roots.empty() && t.roots.front() == row.item;
            DottedVertical(c, l.buttonCentre, firstRoot ? mid : top, HasNext(t, row.item) ? top + rowHeight : mid + 1);
            DottedHorizontal(c, l.buttonCentre, l.imageLeft - 1, mid);
            // The lines of ancestors that have siblings further down.
            int column = l.buttonCentre;
            for (HTREEITEM up = item.parent; up; up = t.Find(up)->parent) {
                column -= t.indent;
                if (column >= 0 && HasNext(t, up)) DottedVertical(c, column, top, top + rowHeight);
            }
        }
        if (buttons && l.buttonCentre >= 0 && t.HasButton(item)) DrawButtonBox(c, l.buttonCentre, mid, item.expanded);
        bool selected = row.item == t.selected;
        int cx = 0, cy = 0;
        if (t.normalImages &&
            ImageListPicture(t.normalImages, selected ? item.selectedImage : item.image, picture, &cx, &cy))
            c.DrawPixels(l.imageLeft, top + (rowHeight - cy) / 2, picture.data(), cx, cy);
        int textWidth = c.TextWidth(item.text, look.textSize);
        RECT label{l.textLeft, top + 1, l.textLeft + textWidth + 5, top + rowHeight - 1};
        COLORREF ink = look.Enabled() ? kText : kGreyText;
        if (selected && showSelection) {
            c.FillRect(label, focused && look.Enabled() ? kSelection : kUnfocusedSelection);
            if (focused && look.Enabled()) ink = RGB(255, 255, 255);
        }
        c.Text(RECT{label.left + 2, label.top, label.right + 40, label.bottom}, item.text, ink, TextAlign::Left, true,
               false, look.textSize);
    }
    c.Pop();
}

}  // namespace winlayer
