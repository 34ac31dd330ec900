// The built-in ListBox control: single selection, optionally sorted, and
// with LBS_NOTIFY telling its parent of selection changes and double clicks
// made by the user (not of LB_SETCURSEL). Indexes out of range answer LB_ERR.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/control_state.h"
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <strings.h>
#include <algorithm>
#include <cstring>

using namespace winlayer;

namespace {

// The caller's value from LB_SETITEMDATA sits beside the text, so both move together when rows are
// inserted or deleted.
struct ListRow {
    std::string text;
    LPARAM data = 0;
};

// Guarded by the global state's mutex. currentRow is -1 for no selection and otherwise an index
// into rows, so whatever inserts or removes rows must adjust it too. topRow is the first row
// drawn.
struct ListBoxState : ControlState {
    std::vector<ListRow> rows;
    int currentRow = -1;
    int topRow = 0;
};

// Under the lock: the pixel height of a row, one line of its dialog's font.
int ListRowHeightLocked(State& s, const Window& list) {
    // 13 serves when there is no parent or it has no font measure yet. Callers divide by the
    // result, so it must stay above 0.
    auto parent = FindWindowLocked(s, list.parent);
    return parent && parent->baseUnitY > 0 ? parent->baseUnitY : 13;
}

// The index is compared as a signed, full-width number, so that -1 fails here instead of turning
// into a huge unsigned one.
bool ValidRow(const ListBoxState& w, LONG_PTR i) { return i >= 0 && i < static_cast<LONG_PTR>(w.rows.size()); }

// Under the lock: how many rows the list shows at once (at least one).
int VisibleRowsLocked(State& s, const Window& list) {
    // Only whole rows count: a height of 100 with rows of 13 gives 7. The minimum of 1 matters to
    // ScrollIntoViewLocked, which with 0 would put the top row below the wanted one.
    return std::max(1, static_cast<int>(list.rect.bottom - list.rect.top) / ListRowHeightLocked(s, list));
}

// Moves the top row so that row shows, as a selection set from code does.
void ScrollIntoViewLocked(State& s, const Window& list, ListBoxState& w, int row) {
    // The list moves no further than needed. With 7 rows visible from row 0, asking for row 12
    // makes row 6 the top and 12 the last; a row already in view changes nothing.
    int visible = VisibleRowsLocked(s, list);
    if (row < w.topRow)
        w.topRow = row;
    else if (row >= w.topRow + visible)
        w.topRow = row - visible + 1;
}

// A negative place means that the style chooses it; any other must lie within 0 to the number of
// rows, which the caller checks. Null text makes an empty row. The answer is the index the row
// got.
int InsertRowLocked(DWORD style, ListBoxState& w, int at, const char* text) {
    ListRow row{text ? text : "", 0};
    if (at < 0) {
        if (style & LBS_SORT) {
            // The new row goes before the first one that sorts after it, so texts equal but for
            // case stay in the order they were added: "b" put into "a", "B", "c" lands at 2.
            auto it = std::find_if(w.rows.begin(), w.rows.end(),
                                   [&](const ListRow& r) { return strcasecmp(r.text.c_str(), row.text.c_str()) > 0; });
            at = static_cast<int>(it - w.rows.begin());
        } else {
            at = static_cast<int>(w.rows.size());
        }
    }
    w.rows.insert(w.rows.begin() + at, row);
    // The selection stays with its row, not its number: with row 2 selected, an insertion at 2
    // makes it 3. No selection (-1) is below every place and stays.
    if (w.currentRow >= at) ++w.currentRow;
    return at;
}

}  // namespace

namespace winlayer {

// The global lock is taken once here and held through the switch, so the helpers named Locked can
// be called from any case. Paths that leave for the parent or DefWindowProcA release it first.
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return LB_ERR;
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    ListBoxState& list = ControlStateLocked<ListBoxState>(w->control);
    // Going through int restores the sign: a -1 passed as the 32-bit value 0xFFFFFFFF would
    // otherwise be 4294967295 in a 64-bit wParam and miss the tests for -1.
    const auto index = static_cast<LONG_PTR>(static_cast<int>(wParam));
    switch (msg) {
        case LB_ADDSTRING:
            MarkForPaintLocked(*w);
            return InsertRowLocked(w->style, list, -1, reinterpret_cast<const char*>(lParam));
        case LB_INSERTSTRING:
            // An index equal to the number of rows is allowed and appends, as -1 does.
            if (index != -1 && (index < 0 || index > static_cast<LONG_PTR>(list.rows.size()))) return LB_ERR;
            MarkForPaintLocked(*w);
            // -1 is turned into the row count here because InsertRowLocked would read it as leave
            // to sort; a row inserted by index is never sorted, even with LBS_SORT.
            return InsertRowLocked(w->style, list,
                                   index == -1 ? static_cast<int>(list.rows.size()) : static_cast<int>(index),
                                   reinterpret_cast<const char*>(lParam));
        case LB_DELETESTRING:
            if (!ValidRow(list, index)) return LB_ERR;
            list.rows.erase(list.rows.begin() + index);
            // Deleting the selected row leaves no selection. Rows below the deleted one move up,
            // so with row 5 selected, deleting row 2 makes it 4.
            if (list.currentRow == index)
                list.currentRow = -1;
            else if (list.currentRow > index)
                --list.currentRow;
            MarkForPaintLocked(*w);
            return static_cast<LRESULT>(list.rows.size());
        case LB_RESETCONTENT:
            list.rows.clear();
            list.currentRow = -1;
            list.topRow = 0;
            MarkForPaintLocked(*w);
            return 0;
        case LB_SETCURSEL:
            if (!ValidRow(list, index)) {
                // -1 clears the selection and still answers LB_ERR, as Windows does, so the answer
                // does not tell a cleared selection from a bad index.
                if (index == -1) {
                    list.currentRow = -1;
                    MarkForPaintLocked(*w);
                }
                return LB_ERR;
            }
            list.currentRow = static_cast<int>(index);
            ScrollIntoViewLocked(s, *w, list, list.currentRow);
            MarkForPaintLocked(*w);
            return index;
        case LB_GETCURSEL:
            return list.currentRow >= 0 ? list.currentRow : LB_ERR;
        case LB_GETSEL:
            if (!ValidRow(list, index)) return LB_ERR;
            return list.currentRow == index ? 1 : 0;
        case LB_SETSEL:
            return LB_ERR;  // single-selection lists only
        case LB_GETTEXT:
            if (!ValidRow(list, index) || !lParam) return LB_ERR;
            // The terminator is copied too, so the caller's buffer needs one character more than
            // LB_GETTEXTLEN answers.
            std::memcpy(reinterpret_cast<char*>(lParam), list.rows[index].text.c_str(),
                        list.rows[index].text.size() + 1);
            return static_cast<LRESULT>(list.rows[index].text.size());
        case LB_GETTEXTLEN:
            if (!ValidRow(list, index)) return LB_ERR;
            return static_cast<LRESULT>(list.rows[index].text.size());
        case LB_GETCOUNT:
            return static_cast<LRESULT>(list.rows.size());
        case LB_GETITEMDATA:
            if (!ValidRow(list, index)) return LB_ERR;
            return list.rows[index].data;
        case LB_SETITEMDATA:
            if (!ValidRow(list, index)) return LB_ERR;
            list.rows[index].data = lParam;
            return LB_OKAY;
        case LB_FINDSTRINGEXACT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            int n = static_cast<int>(list.rows.size());
            // The search starts after the given row and wraps round, trying that row last: from 3
            // in a list of 5 it looks at 4, 0, 1, 2, 3, and from -1 it starts at 0. An empty list
            // skips the loop, so the remainder by n never divides by 0.
            for (int k = 1; text && k <= n; ++k) {
                int i = static_cast<int>((index < 0 ? -1 : index) + k) % n;
                if (i < 0) i += n;
                if (strcasecmp(list.rows[i].text.c_str(), text) == 0) return i;
            }
            return LB_ERR;
        }
        case LB_GETTOPINDEX:
            return list.topRow;
        case LB_SETTOPINDEX:
            if (!ValidRow(list, index)) return LB_ERR;
            // Any existing row may become the top, even the last one with empty space below it;
            // only the wheel stops at a full page.
            list.topRow = static_cast<int>(index);
            MarkForPaintLocked(*w);
            return LB_OKAY;
        case LB_GETITEMHEIGHT:
            return ListRowHeightLocked(s, *w);
        case WM_MOUSEWHEEL: {
            // Three rows a notch, never past the last full page of rows.
            int last = std::max(0, static_cast<int>(list.rows.size()) - VisibleRowsLocked(s, *w));
            int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            // A positive delta scrolls towards the first row. With 20 rows and 7 visible, last is
            // 13, so one notch down from row 12 stops at 13 and not 15. last is at least 0 because
            // clamp needs its bounds in order.
            list.topRow = std::clamp(list.topRow - 3 * notches, 0, last);
            MarkForPaintLocked(*w);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (w->style & WS_DISABLED) return 0;
            // With row 4 on top and rows of 13 pixels, a click at y 30 is two rows down and hits
            // row 6. A click below the last row fails the next test and leaves the selection
            // alone.
            int row = list.topRow + GET_Y_LPARAM(lParam) / ListRowHeightLocked(s, *w);
            if (!ValidRow(list, row)) return 0;
            bool notify = (w->style & LBS_NOTIFY) != 0;
            // This must be worked out before currentRow is overwritten, or no click would ever
            // count as a change.
            bool moved = row != list.currentRow;
            list.currentRow = row;
            MarkForPaintLocked(*w);
            // The parent may answer a notification by sending this list a message, which takes the
            // lock again, so it must be free by now.
            lock.unlock();
            // A double click sends LBN_DBLCLK alone, even if it moved the selection; a single
            // click on the row already selected sends nothing.
            if (notify && msg == WM_LBUTTONDBLCLK)
                NotifyParent(hwnd, LBN_DBLCLK);
            else if (notify && moved)
                NotifyParent(hwnd, LBN_SELCHANGE);
            return 0;
        }
        default:
            lock.unlock();
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// The rows and positions are copied under the lock and drawn from the copy, so the lock is not
// held during the drawing and a change made meanwhile cannot disturb the loop.
void DrawListBox(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook w;
    ListBoxState list;
    int rowHeight = 13;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        auto win = FindWindowLocked(s, hwnd);
        if (!win) return;
        // Without any state yet the default one stands in, and an empty list is drawn.
        if (const ListBoxState* found = FindControlStateLocked<ListBoxState>(win->control)) list = *found;
        rowHeight = ListRowHeightLocked(s, *win);
    }
    if (!TakeControlLook(hwnd, w)) return;
    c.FillRect(b, w.Enabled() ? RGB(255, 255, 255) : kFace);
    if (w.style & WS_BORDER) c.FrameRect(b, kBorder);
    RECT inner{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    int count = static_cast<int>(list.rows.size());
    if (w.style & WS_VSCROLL) {
        RECT bar{inner.right - 17, inner.top, inner.right, inner.bottom};
        c.FillRect(bar, kFace);
        int visible = std::max(1, static_cast<int>(inner.bottom - inner.top) / rowHeight);
        // 34 is the height of the two arrow fields of 17 pixels, and the thumb moves in what is
        // left between them.
        int track = bar.bottom - bar.top - 34;
        if (count > visible && track > 8) {
            // With a track of 100, 20 rows and 7 visible, the thumb is 35 high and top row 13 puts
            // it at 65, flush with the end. The top row is capped at count - visible, since
            // LB_SETTOPINDEX may set it further down and push the thumb out of its track.
            int thumb = std::max(8, track * visible / count);
            int at = (track - thumb) * std::min(list.topRow, count - visible) / std::max(1, count - visible);
            c.FillRect(RECT{bar.left + 3, bar.top + 17 + at, bar.right - 3, bar.top + 17 + at + thumb},
                       RGB(192, 192, 192));
        }
        c.Text(RECT{bar.left, bar.top, bar.right, bar.top + 17}, "^", RGB(96, 96, 96), TextAlign::Center, true, false,
               w.textSize);
        c.Text(RECT{bar.left, bar.bottom - 17, bar.right, bar.bottom}, "v", RGB(96, 96, 96), TextAlign::Center, true,
               false, w.textSize);
        // The rows get only what the bar leaves, so neither text nor selection runs under it.
        inner.right = bar.left;
    }
    c.Push(0, 0, inner);
    int y = inner.top;
    // The loop runs until y reaches the bottom, so a last row that fits only in part is drawn too,
    // though VisibleRowsLocked does not count it.
    for (int i = list.topRow; i < count && y < inner.bottom; ++i, y += rowHeight) {
        RECT row{inner.left, y, inner.right, y + rowHeight};
        bool selected = i == list.currentRow;
        if (selected) c.FillRect(row, w.Enabled() ? kSelection : RGB(204, 204, 204));
        c.Text(RECT{row.left + 2, row.top, row.right, row.bottom}, list.rows[static_cast<size_t>(i)].text,
               selected ? RGB(255, 255, 255) : (w.Enabled() ? kText : kGreyText), TextAlign::Left, true, false,
               w.textSize);
    }
    c.Pop();
}

}  // namespace winlayer
