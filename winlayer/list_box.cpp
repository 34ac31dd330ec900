// The built-in ListBox control: single selection, optionally sorted, and
// with LBS_NOTIFY telling its parent of selection changes and double clicks
// made by the user (not of LB_SETCURSEL). Indexes out of range answer LB_ERR.
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <strings.h>
#include <algorithm>
#include <cstring>

using namespace winlayer;

namespace {

bool ValidRow(const Window& w, LONG_PTR i) { return i >= 0 && i < static_cast<LONG_PTR>(w.rows.size()); }

// Moves the top row so that row shows, as a selection set from code does.
void ScrollIntoViewLocked(State& s, Window& w, int row) {
    int visible = std::max(1, static_cast<int>(w.rect.bottom - w.rect.top) / ListRowHeightLocked(s, w));
    if (row < w.topRow)
        w.topRow = row;
    else if (row >= w.topRow + visible)
        w.topRow = row - visible + 1;
}

int InsertRowLocked(Window& w, int at, const char* text) {
    ListRow row{text ? text : "", 0};
    if (at < 0) {
        if (w.style & LBS_SORT) {
            auto it = std::find_if(w.rows.begin(), w.rows.end(),
                                   [&](const ListRow& r) { return strcasecmp(r.text.c_str(), row.text.c_str()) > 0; });
            at = static_cast<int>(it - w.rows.begin());
        } else {
            at = static_cast<int>(w.rows.size());
        }
    }
    w.rows.insert(w.rows.begin() + at, row);
    if (w.currentRow >= at) ++w.currentRow;
    return at;
}

}  // namespace

namespace winlayer {

int ListRowHeightLocked(State& s, const Window& list) {
    auto parent = FindWindowLocked(s, list.parent);
    return parent && parent->baseUnitY > 0 ? parent->baseUnitY : 13;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return LB_ERR;
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    const auto index = static_cast<LONG_PTR>(static_cast<int>(wParam));
    switch (msg) {
        case LB_ADDSTRING:
            MarkForPaintLocked(*w);
            return InsertRowLocked(*w, -1, reinterpret_cast<const char*>(lParam));
        case LB_INSERTSTRING:
            if (index != -1 && (index < 0 || index > static_cast<LONG_PTR>(w->rows.size()))) return LB_ERR;
            MarkForPaintLocked(*w);
            return InsertRowLocked(*w, index == -1 ? static_cast<int>(w->rows.size()) : static_cast<int>(index),
                                   reinterpret_cast<const char*>(lParam));
        case LB_DELETESTRING:
            if (!ValidRow(*w, index)) return LB_ERR;
            w->rows.erase(w->rows.begin() + index);
            if (w->currentRow == index)
                w->currentRow = -1;
            else if (w->currentRow > index)
                --w->currentRow;
            MarkForPaintLocked(*w);
            return static_cast<LRESULT>(w->rows.size());
        case LB_RESETCONTENT:
            w->rows.clear();
            w->currentRow = -1;
            w->topRow = 0;
            MarkForPaintLocked(*w);
            return 0;
        case LB_SETCURSEL:
            if (!ValidRow(*w, index)) {
                if (index == -1) {
                    w->currentRow = -1;
                    MarkForPaintLocked(*w);
                }
                return LB_ERR;
            }
            w->currentRow = static_cast<int>(index);
            ScrollIntoViewLocked(s, *w, w->currentRow);
            MarkForPaintLocked(*w);
            return index;
        case LB_GETCURSEL:
            return w->currentRow >= 0 ? w->currentRow : LB_ERR;
        case LB_GETSEL:
            if (!ValidRow(*w, index)) return LB_ERR;
            return w->currentRow == index ? 1 : 0;
        case LB_SETSEL:
            return LB_ERR;  // single-selection lists only
        case LB_GETTEXT:
            if (!ValidRow(*w, index) || !lParam) return LB_ERR;
            std::memcpy(reinterpret_cast<char*>(lParam), w->rows[index].text.c_str(), w->rows[index].text.size() + 1);
            return static_cast<LRESULT>(w->rows[index].text.size());
        case LB_GETTEXTLEN:
            if (!ValidRow(*w, index)) return LB_ERR;
            return static_cast<LRESULT>(w->rows[index].text.size());
        case LB_GETCOUNT:
            return static_cast<LRESULT>(w->rows.size());
        case LB_GETITEMDATA:
            if (!ValidRow(*w, index)) return LB_ERR;
            return w->rows[index].data;
        case LB_SETITEMDATA:
            if (!ValidRow(*w, index)) return LB_ERR;
            w->rows[index].data = lParam;
            return LB_OKAY;
        case LB_FINDSTRINGEXACT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            int n = static_cast<int>(w->rows.size());
            for (int k = 1; text && k <= n; ++k) {
                int i = static_cast<int>((index < 0 ? -1 : index) + k) % n;
                if (i < 0) i += n;
                if (strcasecmp(w->rows[i].text.c_str(), text) == 0) return i;
            }
            return LB_ERR;
        }
        case LB_GETTOPINDEX:
            return w->topRow;
        case LB_SETTOPINDEX:
            if (!ValidRow(*w, index)) return LB_ERR;
            w->topRow = static_cast<int>(index);
            MarkForPaintLocked(*w);
            return LB_OKAY;
        case LB_GETITEMHEIGHT:
            return ListRowHeightLocked(s, *w);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (w->style & WS_DISABLED) return 0;
            int row = w->topRow + GET_Y_LPARAM(lParam) / ListRowHeightLocked(s, *w);
            if (!ValidRow(*w, row)) return 0;
            bool notify = (w->style & LBS_NOTIFY) != 0;
            bool moved = row != w->currentRow;
            w->currentRow = row;
            MarkForPaintLocked(*w);
            lock.unlock();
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

}  // namespace winlayer
