// Drawing of windows and the built-in controls.
#include "winlayer/render.h"

#include "winlayer/detail/state.h"
#include "winlayer/message_queue.h"

#include <algorithm>

using namespace winlayer;

namespace {

constexpr int kTitleBar = 22;
const COLORREF kFace = RGB(240, 240, 240);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kGreyText = RGB(160, 160, 160);
const COLORREF kBorder = RGB(122, 122, 122);
const COLORREF kSelection = RGB(0, 120, 215);

// What drawing needs of a window, copied under the lock.
struct Snapshot {
    HWND hwnd = nullptr;
    std::string className;
    std::string text;
    DWORD style = 0;
    RECT rect{};
    int checkState = 0;
    bool pressed = false;
    std::vector<std::string> rows;
    int currentRow = -1;
    int topRow = 0;
    int rowHeight = 13;
    int textSize = 10;
    bool isDialog = false;
    RenderProc render = nullptr;
    std::vector<HWND> children;
};

int TextSizeLocked(State& s, std::shared_ptr<Window> w) {
    while (w && !w->isDialog) w = (w->style & WS_CHILD) ? FindWindowLocked(s, w->parent) : nullptr;
    int points = w && w->fontSize > 0 ? w->fontSize : 8;
    return std::max(6, points * 5 / 4);
}

bool Take(HWND hwnd, Snapshot& out) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return false;
    out.hwnd = hwnd;
    out.className = w->cls->name;
    out.text = w->text;
    out.style = w->style;
    out.rect = w->rect;
    out.checkState = w->checkState;
    out.pressed = w->pressed;
    for (const ListRow& r : w->rows) out.rows.push_back(r.text);
    out.currentRow = w->currentRow;
    out.topRow = w->topRow;
    out.isDialog = w->isDialog;
    out.render = w->cls->render;
    out.children = w->children;
    out.textSize = TextSizeLocked(s, w);
    out.rowHeight = ListRowHeightLocked(s, *w);
    return true;
}

bool Enabled(const Snapshot& w) { return !(w.style & WS_DISABLED); }

void DrawCheckMark(Canvas& c, int x, int y, COLORREF colour) {
    // A tick in a 13-pixel box at (x, y).
    for (int t = 0; t < 2; ++t) {
        c.Line(x + 3, y + 6 + t, x + 5, y + 8 + t, colour);
        c.Line(x + 5, y + 8 + t, x + 9, y + 4 + t, colour);
    }
}

void DrawButton(const Snapshot& w, Canvas& c, const RECT& b) {
    DWORD type = w.style & BS_TYPEMASK;
    COLORREF text = Enabled(w) ? kText : kGreyText;
    bool wrap = (w.style & BS_MULTILINE) != 0;
    if (type == BS_GROUPBOX) {
        RECT frame{b.left, b.top + w.textSize / 2, b.right, b.bottom};
        c.FrameRect(frame, RGB(220, 220, 220));
        int width = c.TextWidth(w.text, w.textSize);
        c.FillRect(RECT{b.left + 6, b.top, b.left + 10 + width, b.top + w.textSize + 3}, kFace);
        c.Text(RECT{b.left + 8, b.top, b.right, b.top + w.textSize + 3}, w.text, text, TextAlign::Left, false, false,
               w.textSize);
        return;
    }
    bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    if ((check || radio) && !(w.style & BS_PUSHLIKE)) {
        int size = 13;
        int top = b.top + (b.bottom - b.top - size) / 2;
        RECT box{b.left, top, b.left + size, top + size};
        COLORREF edge = Enabled(w) ? RGB(51, 51, 51) : RGB(188, 188, 188);
        if (radio) {
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    int dx = 2 * x - 12, dy = 2 * y - 12, d = dx * dx + dy * dy;
                    if (d <= 144 && d > 100)
                        c.SetPixel(box.left + x, box.top + y, edge);
                    else if (d <= 100)
                        c.SetPixel(box.left + x, box.top + y,
                                   w.checkState ? (d <= 25 ? edge : RGB(255, 255, 255)) : RGB(255, 255, 255));
                }
        } else {
            c.FillRect(box, Enabled(w) ? RGB(255, 255, 255) : kFace);
            c.FrameRect(box, edge);
            if (w.checkState == BST_CHECKED)
                DrawCheckMark(c, box.left, box.top, edge);
            else if (w.checkState == BST_INDETERMINATE)
                c.FillRect(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, edge);
        }
        c.Text(RECT{b.left + size + 4, b.top, b.right, b.bottom}, w.text, text, TextAlign::Left, true, wrap,
               w.textSize);
        return;
    }
    // Push buttons (and push-like check boxes, pressed while checked).
    bool down = w.pressed || ((check || radio) && w.checkState);
    c.FillRect(b, down ? RGB(204, 228, 247) : RGB(225, 225, 225));
    c.FrameRect(b, Enabled(w) ? RGB(173, 173, 173) : RGB(204, 204, 204));
    if (type == BS_DEFPUSHBUTTON && Enabled(w)) {
        c.FrameRect(b, kSelection);
        c.FrameRect(RECT{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, kSelection);
    }
    c.Text(RECT{b.left + 2, b.top, b.right - 2, b.bottom}, w.text, text, TextAlign::Center, true, wrap, w.textSize);
}

void DrawStatic(const Snapshot& w, Canvas& c, const RECT& b) {
    DWORD type = w.style & SS_TYPEMASK;
    switch (type) {
        case SS_BLACKRECT:
            c.FillRect(b, RGB(0, 0, 0));
            return;
        case SS_GRAYRECT:
            c.FillRect(b, RGB(128, 128, 128));
            return;
        case SS_WHITERECT:
            c.FillRect(b, RGB(255, 255, 255));
            return;
        case SS_BLACKFRAME:
            c.FrameRect(b, RGB(0, 0, 0));
            return;
        case SS_GRAYFRAME:
        case SS_ETCHEDFRAME:
            c.FrameRect(b, RGB(160, 160, 160));
            return;
        case SS_WHITEFRAME:
            c.FrameRect(b, RGB(255, 255, 255));
            return;
        case SS_ETCHEDHORZ:
            c.FillRect(RECT{b.left, b.top, b.right, b.top + 1}, RGB(160, 160, 160));
            return;
        case SS_ETCHEDVERT:
            c.FillRect(RECT{b.left, b.top, b.left + 1, b.bottom}, RGB(160, 160, 160));
            return;
        default:
            break;
    }
    TextAlign align = type == SS_RIGHT ? TextAlign::Right : type == SS_CENTER ? TextAlign::Center : TextAlign::Left;
    bool wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    if (w.style & SS_SUNKEN) c.Bevel(b, false);
    c.Text(b, w.text, Enabled(w) ? kText : kGreyText, align, (w.style & SS_CENTERIMAGE) != 0, wrap, w.textSize);
}

void DrawEdit(const Snapshot& w, Canvas& c, const RECT& b) {
    bool readOnly = (w.style & ES_READONLY) || !Enabled(w);
    c.FillRect(b, readOnly ? kFace : RGB(255, 255, 255));
    c.FrameRect(b, Enabled(w) ? kBorder : RGB(204, 204, 204));
    DWORD align = w.style & 3;
    std::string text = w.text;
    if (w.style & ES_PASSWORD) text.assign(text.size(), '*');
    c.Text(RECT{b.left + 3, b.top + 1, b.right - 3, b.bottom - 1}, text, Enabled(w) ? kText : kGreyText,
           align == ES_RIGHT    ? TextAlign::Right
           : align == ES_CENTER ? TextAlign::Center
                                : TextAlign::Left,
           !(w.style & ES_MULTILINE), (w.style & ES_MULTILINE) != 0, w.textSize);
}

void DrawListBox(const Snapshot& w, Canvas& c, const RECT& b) {
    c.FillRect(b, Enabled(w) ? RGB(255, 255, 255) : kFace);
    if (w.style & WS_BORDER) c.FrameRect(b, kBorder);
    RECT inner{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    if (w.style & WS_VSCROLL) {
        RECT bar{inner.right - 17, inner.top, inner.right, inner.bottom};
        c.FillRect(bar, kFace);
        int visible = std::max(1, (inner.bottom - inner.top) / w.rowHeight);
        int count = static_cast<int>(w.rows.size());
        int track = bar.bottom - bar.top - 34;
        if (count > visible && track > 8) {
            int thumb = std::max(8, track * visible / count);
            int at = (track - thumb) * std::min(w.topRow, count - visible) / std::max(1, count - visible);
            c.FillRect(RECT{bar.left + 3, bar.top + 17 + at, bar.right - 3, bar.top + 17 + at + thumb},
                       RGB(192, 192, 192));
        }
        c.Text(RECT{bar.left, bar.top, bar.right, bar.top + 17}, "^", RGB(96, 96, 96), TextAlign::Center, true, false,
               w.textSize);
        c.Text(RECT{bar.left, bar.bottom - 17, bar.right, bar.bottom}, "v", RGB(96, 96, 96), TextAlign::Center, true,
               false, w.textSize);
        inner.right = bar.left;
    }
    c.Push(0, 0, inner);
    int y = inner.top;
    for (int i = w.topRow; i < static_cast<int>(w.rows.size()) && y < inner.bottom; ++i, y += w.rowHeight) {
        RECT row{inner.left, y, inner.right, y + w.rowHeight};
        bool selected = i == w.currentRow;
        if (selected) c.FillRect(row, Enabled(w) ? kSelection : RGB(204, 204, 204));
        c.Text(RECT{row.left + 2, row.top, row.right, row.bottom}, w.rows[i],
               selected ? RGB(255, 255, 255) : (Enabled(w) ? kText : kGreyText), TextAlign::Left, true, false,
               w.textSize);
    }
    c.Pop();
}

void DrawUnknown(const Snapshot& w, Canvas& c, const RECT& b) {
    c.FillRect(b, RGB(250, 250, 235));
    for (int x = b.left; x < b.right; x += 2) {
        c.SetPixel(x, b.top, RGB(128, 128, 128));
        c.SetPixel(x, b.bottom - 1, RGB(128, 128, 128));
    }
    for (int y = b.top; y < b.bottom; y += 2) {
        c.SetPixel(b.left, y, RGB(128, 128, 128));
        c.SetPixel(b.right - 1, y, RGB(128, 128, 128));
    }
    std::string label = w.text.empty() ? w.className : w.text;
    c.Text(RECT{b.left + 2, b.top, b.right - 2, b.bottom}, label, Enabled(w) ? RGB(64, 64, 64) : kGreyText,
           TextAlign::Center, true, false, std::max(6, w.textSize - 2));
}

void DrawStandard(const Snapshot& w, const std::string& asClass, Canvas& c, const RECT& b) {
    std::string cls = LowerCase(asClass);
    if (cls == "button")
        DrawButton(w, c, b);
    else if (cls == "static")
        DrawStatic(w, c, b);
    else if (cls == "edit")
        DrawEdit(w, c, b);
    else if (cls == "listbox")
        DrawListBox(w, c, b);
    else
        DrawUnknown(w, c, b);
}

// Draws the window with its top-left at (x, y) of the current frame, then
// its visible children. The caller decides whether the window itself shows:
// the root is drawn even when hidden, since the picture is of that window.
void DrawTree(const Snapshot& w, Canvas& c, int x, int y) {
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    RECT bounds{0, 0, width, height};
    c.Push(x, y, bounds);
    if (w.isDialog)
        c.FillRect(bounds, kFace);
    else if (w.render)
        w.render(w.hwnd, c, bounds);
    else
        DrawStandard(w, w.className, c, bounds);
    for (HWND child : w.children) {
        Snapshot cw;
        if (Take(child, cw) && (cw.style & WS_VISIBLE)) DrawTree(cw, c, cw.rect.left, cw.rect.top);
    }
    c.Pop();
}

bool HasTitleBar(const Snapshot& w) { return !(w.style & WS_CHILD) && (w.style & WS_CAPTION) == WS_CAPTION; }

}  // namespace

void DrawStandardControl(HWND hwnd, const char* asClass, Canvas& canvas, const RECT& bounds) {
    Snapshot w;
    if (Take(hwnd, w)) DrawStandard(w, asClass ? asClass : "", canvas, bounds);
}

int TextPixelSize(HWND hwnd) {
    Snapshot w;
    return Take(hwnd, w) ? w.textSize : 10;
}

BOOL WindowPictureSize(HWND hwnd, int* width, int* height) {
    Snapshot w;
    if (!Take(hwnd, w)) return FALSE;
    if (width) *width = std::max(1, static_cast<int>(w.rect.right - w.rect.left));
    if (height) *height = std::max(1, static_cast<int>(w.rect.bottom - w.rect.top) + (HasTitleBar(w) ? kTitleBar : 0));
    return TRUE;
}

bool DrawWindowToCanvas(HWND hwnd, Canvas& canvas) {
    Snapshot w;
    if (!Take(hwnd, w)) return false;
    int top = 0;
    if (HasTitleBar(w)) {
        top = kTitleBar;
        canvas.FillRect(RECT{0, 0, canvas.Width(), kTitleBar}, RGB(255, 255, 255));
        canvas.FillRect(RECT{0, kTitleBar - 1, canvas.Width(), kTitleBar}, RGB(200, 200, 200));
        canvas.Text(RECT{8, 0, canvas.Width() - 30, kTitleBar}, w.text, kText, TextAlign::Left, true, false,
                    w.textSize + 1);
        if (w.style & WS_SYSMENU)
            canvas.Text(RECT{canvas.Width() - 26, 0, canvas.Width() - 4, kTitleBar}, "x", RGB(64, 64, 64),
                        TextAlign::Center, true, false, w.textSize + 2);
    }
    DrawTree(w, canvas, 0, top);
    return true;
}

std::string DrawWindowToPng(HWND hwnd, const std::string& path) {
    int width, height;
    if (!WindowPictureSize(hwnd, &width, &height)) return "no such window";
    Canvas canvas(width, height, kFace);
    DrawWindowToCanvas(hwnd, canvas);
    return canvas.SavePng(path);
}
