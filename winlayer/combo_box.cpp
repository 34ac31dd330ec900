// The built-in ComboBox control (combo_box.h): its rows, selection and
// drawing as a closed drop-down box.
#include "winlayer/combo_box.h"

#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/control_state.h"
#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <vector>

using namespace winlayer;

namespace {

// New rows start with data 0. The control only stores and hands back this value for its caller; it
// takes no part in sorting, searching or drawing.
struct ComboRow {
    std::string text;
    LPARAM data = 0;
};

// currentRow is -1 when nothing is selected, otherwise an index into rows. Every case that adds,
// removes or clears rows must adjust it so that it keeps naming the same row.
struct ComboBoxState : ControlState {
    std::vector<ComboRow> rows;
    int currentRow = -1;
};

// The lower bound also rejects -1, so this serves both for message indexes and for an unset
// currentRow.
bool ValidRow(const ComboBoxState& c, LONG_PTR i) { return i >= 0 && i < static_cast<LONG_PTR>(c.rows.size()); }

// A negative at means "choose the place": the sorted one under CBS_SORT, else the end. The caller
// holds the lock and has checked any explicit position, which may equal the row count. Null text
// is stored as an empty string.
int InsertRowLocked(DWORD style, ComboBoxState& c, int at, const char* text) {
    ComboRow row{text ? text : "", 0};
    if (at < 0) {
        if (style & CBS_SORT) {
            // Stops at the first row that sorts strictly after the new one, so equal texts stay in
            // order of arrival. With rows "Apple" and "pear", adding "Banana" gives 1; with
            // nothing greater, the end is taken.
            auto it = std::find_if(c.rows.begin(), c.rows.end(),
                                   [&](const ComboRow& r) { return strcasecmp(r.text.c_str(), row.text.c_str()) > 0; });
            at = static_cast<int>(it - c.rows.begin());
        } else {
            at = static_cast<int>(c.rows.size());
        }
    }
    c.rows.insert(c.rows.begin() + at, row);
    // Rows from at onwards moved down by one, so a selection among them follows its row: with row
    // 1 selected, inserting at 1 makes it 2. An unset selection stays -1, because at is never
    // negative here.
    if (c.currentRow >= at) ++c.currentRow;
    return at;
}

// Compares the class name without regard to case. The buffer starts empty, so a lookup that writes
// nothing counts as no match.
bool IsComboBox(HWND hwnd) {
    char name[32] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return strcasecmp(name, WC_COMBOBOX) == 0;
}

}  // namespace

namespace winlayer {

// One lock covers the whole message, so a row change and its selection change are seen together.
// Text pointers arrive in lParam, row indexes in wParam.
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return CB_ERR;
    State& s = GlobalState();
    std::unique_lock lock(s.mutex);
    ComboBoxState& combo = ControlStateLocked<ComboBoxState>(w->control);
    // Going through int restores the sign: a wParam of 0xFFFFFFFF or of all 64 bits set both
    // become -1, which several messages treat specially.
    const auto index = static_cast<LONG_PTR>(static_cast<int>(wParam));
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (msg) {
        case CB_ADDSTRING:
            MarkForPaintLocked(*w);
            return InsertRowLocked(w->style, combo, -1, text);
        case CB_INSERTSTRING:
            // -1 means append, and an index equal to the row count is allowed too. An explicit
            // position is kept even under CBS_SORT, since InsertRowLocked sorts only for a
            // negative at and -1 is turned into the row count first.
            if (index != -1 && (index < 0 || index > static_cast<LONG_PTR>(combo.rows.size()))) return CB_ERR;
            MarkForPaintLocked(*w);
            return InsertRowLocked(w->style, combo,
                                   index == -1 ? static_cast<int>(combo.rows.size()) : static_cast<int>(index), text);
        case CB_DELETESTRING:
            if (!ValidRow(combo, index)) return CB_ERR;
            combo.rows.erase(combo.rows.begin() + index);
            // Deleting the selected row leaves nothing selected; deleting one above it shifts the
            // index. With row 2 selected, deleting row 1 makes the selection 1, still the same
            // row.
            if (combo.currentRow == index)
                combo.currentRow = -1;
            else if (combo.currentRow > index)
                --combo.currentRow;
            MarkForPaintLocked(*w);
            return static_cast<LRESULT>(combo.rows.size());
        case CB_RESETCONTENT:
            combo.rows.clear();
            combo.currentRow = -1;
            MarkForPaintLocked(*w);
            return CB_OKAY;
        case CB_SETCURSEL:
            MarkForPaintLocked(*w);
            // An invalid index, -1 included, clears the selection and still answers CB_ERR, so
            // callers that clear on purpose get CB_ERR as well.
            if (!ValidRow(combo, index)) {
                combo.currentRow = -1;
                return CB_ERR;
            }
            combo.currentRow = static_cast<int>(index);
            return index;
        case CB_GETCURSEL:
            return combo.currentRow >= 0 ? combo.currentRow : CB_ERR;
        case CB_GETCOUNT:
            return static_cast<LRESULT>(combo.rows.size());
        case CB_GETLBTEXT:
            if (!ValidRow(combo, index) || !lParam) return CB_ERR;
            // Copies the text with its terminator and is told no buffer size: the caller must
            // provide the length from CB_GETLBTEXTLEN plus one byte.
            std::memcpy(reinterpret_cast<char*>(lParam), combo.rows[index].text.c_str(),
                        combo.rows[index].text.size() + 1);
            return static_cast<LRESULT>(combo.rows[index].text.size());
        case CB_GETLBTEXTLEN:
            if (!ValidRow(combo, index)) return CB_ERR;
            return static_cast<LRESULT>(combo.rows[index].text.size());
        case CB_GETITEMDATA:
            if (!ValidRow(combo, index)) return CB_ERR;
            return combo.rows[index].data;
        case CB_SETITEMDATA:
            if (!ValidRow(combo, index)) return CB_ERR;
            combo.rows[index].data = lParam;
            return CB_OKAY;
        case CB_FINDSTRINGEXACT: {
            int n = static_cast<int>(combo.rows.size());
            // Searches circularly from the row after index, looking at index itself last: with 3
            // rows and index 1 the order is 2, 0, 1. A negative index starts at row 0. With no
            // rows the loop body never runs, so the modulo never sees zero.
            for (int k = 1; text && k <= n; ++k) {
                int i = static_cast<int>((index < 0 ? -1 : index) + k) % n;
                if (i < 0) i += n;
                if (strcasecmp(combo.rows[i].text.c_str(), text) == 0) return i;
            }
            return CB_ERR;
        }
        default:
            // Released first so that the default handling runs without the layer's mutex held by
            // this call.
            lock.unlock();
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// Copies what it needs under the lock and draws after releasing it. TakeControlLook locks on its
// own, so the window is looked up again afterwards and may be gone by then.
void DrawComboBox(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook look;
    if (!TakeControlLook(hwnd, look)) return;
    std::string shown;
    int rowHeight = 13;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        auto win = FindWindowLocked(s, hwnd);
        if (!win) return;
        if (const ComboBoxState* found = FindControlStateLocked<ComboBoxState>(win->control))
            if (ValidRow(*found, found->currentRow)) shown = found->rows[found->currentRow].text;
        // The row height follows the parent's vertical base unit when it has one; otherwise 13
        // stays.
        auto parent = FindWindowLocked(s, win->parent);
        if (parent && parent->baseUnitY > 0) rowHeight = parent->baseUnitY;
    }
    // Closed, the box is one row high whatever the dropped height.
    RECT box{b.left, b.top, b.right, std::min<LONG>(b.bottom, b.top + rowHeight + 8)};
    c.FillRect(box, look.Enabled() ? RGB(255, 255, 255) : kFace);
    c.FrameRect(box, kBorder);
    // The arrow button is 16 pixels wide and lies one pixel inside the border on the right, top
    // and bottom.
    RECT arrow{box.right - 17, box.top + 1, box.right - 1, box.bottom - 1};
    c.FillRect(arrow, kFace);
    int cx = (arrow.left + arrow.right) / 2, cy = (arrow.top + arrow.bottom) / 2;
    // Four lines, each one pixel lower and shorter at both ends, form a triangle pointing down:
    // from cx - 3 to cx + 3 at the top, to the single column cx at the tip.
    for (int k = 0; k < 4; ++k) c.Line(cx - 3 + k, cy - 1 + k, cx + 3 - k, cy - 1 + k, kText);
    c.Text(RECT{box.left + 3, box.top, arrow.left - 1, box.bottom}, shown, look.Enabled() ? kText : kGreyText,
           TextAlign::Left, true, false, look.textSize);
}

}  // namespace winlayer

BOOL SelectComboRow(HWND combo, int row) {
    if (!IsWindow(combo) || !IsComboBox(combo)) return FALSE;
    // Checked before sending, because CB_SETCURSEL with a bad index would clear the present
    // selection.
    if (row < 0 || row >= SendMessageA(combo, CB_GETCOUNT, 0, 0)) return FALSE;
    // The selection is set before the parent is told, so a handler that asks for CB_GETCURSEL gets
    // the new row.
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    NotifyParent(combo, CBN_SELCHANGE);
    return TRUE;
}

std::string ComboRowText(HWND combo, int row) {
    LRESULT n = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
    if (n < 0) return "";
    // One byte more than the length, for the terminator that CB_GETLBTEXT writes; the resize below
    // drops it again.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}
