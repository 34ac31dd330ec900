// The built-in Edit control: its text is the window text; WM_CHAR types
// into it (backspace removes, Enter adds a line break only when multi-line)
// and tells the parent EN_CHANGE. Read-only and disabled fields take no
// typing.
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/control_look.h"
#include "winlayer/detail/state.h"
#include "winlayer/window.h"

namespace winlayer {

// Turns typed characters into edits of the window's own text, and paints that text on request.
// EditProc changes the text or the read-only style under the global state's mutex, then marks the
// window for painting before the lock goes. Input that is refused returns early, so it causes
// neither a repaint nor a notice to the parent. DrawEdit works on the copy of the look that
// TakeControlLook fills in, and draws nothing when that fails.
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CHAR: {
            auto w = LookUpWindow(hwnd);
            if (!w) return 0;
            {
                std::lock_guard lock(GlobalState().mutex);
                if (w->style & (ES_READONLY | WS_DISABLED)) return 0;
                char c = static_cast<char>(wParam);
                if (c == '\b') {
                    if (w->text.empty()) return 0;
                    w->text.pop_back();
                } else if (c == '\r' || c == '\n') {
                    if (!(w->style & ES_MULTILINE)) return 0;
                    w->text += "\r\n";
                } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                    // The cast to unsigned in the test keeps bytes from 0x80 up: as a signed char,
                    // 0xE9 would be -23 and be dropped as a control character.
                    w->text += c;
                } else {
                    return 0;
                }
                MarkForPaintLocked(*w);
            }
            // Sent after the lock's block has ended, so that the parent's handler may run code
            // that takes the same mutex.
            NotifyParent(hwnd, EN_CHANGE);
            return 0;
        }
        case EM_SETREADONLY: {
            auto w = LookUpWindow(hwnd);
            if (!w) return FALSE;
            std::lock_guard lock(GlobalState().mutex);
            if (wParam)
                w->style |= ES_READONLY;
            else
                w->style &= ~ES_READONLY;
            MarkForPaintLocked(*w);
            return TRUE;
        }
        case EM_SETSEL:
        case EM_LIMITTEXT:
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void DrawEdit(HWND hwnd, Canvas& c, const RECT& b) {
    ControlLook w;
    if (!TakeControlLook(hwnd, w)) return;
    bool readOnly = (w.style & ES_READONLY) || !w.Enabled();
    c.FillRect(b, readOnly ? kFace : RGB(255, 255, 255));
    c.FrameRect(b, w.Enabled() ? kBorder : RGB(204, 204, 204));
    // The low two bits hold the alignment; a value other than ES_RIGHT or ES_CENTER draws to the
    // left.
    DWORD align = w.style & 3;
    std::string text = w.text;
    // One asterisk for each byte, put into a local copy, so the window's text stays as typed.
    if (w.style & ES_PASSWORD) text.assign(text.size(), '*');
    c.Text(RECT{b.left + 3, b.top + 1, b.right - 3, b.bottom - 1}, text, w.Enabled() ? kText : kGreyText,
           align == ES_RIGHT    ? TextAlign::Right
           : align == ES_CENTER ? TextAlign::Center
                                : TextAlign::Left,
           !(w.style & ES_MULTILINE), (w.style & ES_MULTILINE) != 0, w.textSize);
}

}  // namespace winlayer
