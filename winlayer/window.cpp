// Window classes and windows: creation, destruction, relations, text, state
// and data slots.
#include "winlayer/window.h"
#include "winlayer/detail/builtin_classes.h"
#include "winlayer/detail/state.h"
#include "winlayer/errors.h"
#include "winlayer/message_queue.h"
#include "winlayer/threads.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace winlayer;

namespace {

// The built-in controls and the dialog window, registered on first use of
// the class table.
void RegisterBuiltInClassesLocked(State& s) {
    for (const BuiltInClass* b = BuiltInClasses(); b->name; ++b) {
        auto cls = std::make_shared<WindowClass>();
        cls->name = b->name;
        cls->proc = b->proc;
        cls->render = cls->standardRender = b->render;
        cls->style = CS_DBLCLKS | CS_GLOBALCLASS;
        cls->atom = s.nextAtom++;
        s.classes[LowerCase(b->name)] = cls;
    }
}

void EnsureClassesLocked(State& s) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterBuiltInClassesLocked(s);
    }
}

WORD AddClass(const char* name, WNDPROC proc, UINT style, int wndExtra, HINSTANCE instance, HCURSOR cursor) {
    if (!name || !*name || !proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    EnsureClassesLocked(s);
    std::string key = LowerCase(name);
    if (s.classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = name;
    cls->proc = proc;
    cls->style = style;
    cls->wndExtra = std::max(0, wndExtra);
    cls->instance = instance;
    cls->cursor = cursor;
    cls->atom = s.nextAtom++;
    s.classes[key] = cls;
    return cls->atom;
}

// Copies text into a caller's buffer of size characters; answers the count.
int CopyOut(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return n;
}

// Under the lock: the slot of the window's extra bytes at a byte offset, or
// null (the last error set) for an offset outside them.
LONG_PTR* ExtraSlot(Window& w, int index) {
    size_t slot = static_cast<size_t>(index) / sizeof(LONG_PTR);
    if (index < 0 || index % sizeof(LONG_PTR) != 0 || slot >= w.extra.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return &w.extra[slot];
}

void CollectSubtreeLocked(State& s, HWND hwnd, std::vector<HWND>& out) {
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return;
    out.push_back(hwnd);
    for (HWND c : w->children) CollectSubtreeLocked(s, c, out);
}

}  // namespace

namespace winlayer {

std::shared_ptr<WindowClass> FindClassLocked(State& s, const char* name) {
    EnsureClassesLocked(s);
    auto it = s.classes.find(LowerCase(name ? name : ""));
    return it == s.classes.end() ? nullptr : it->second;
}

std::atomic<unsigned long> procedureCalls{0};

LRESULT CallWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    procedureCalls.fetch_add(1, std::memory_order_relaxed);
    WNDPROC proc;
    {
        std::lock_guard lock(GlobalState().mutex);
        proc = w->proc;
    }
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (parent)
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

}  // namespace winlayer

unsigned long WindowProcedureCalls() { return winlayer::procedureCalls.load(std::memory_order_relaxed); }

BOOL SetClassRenderer(const char* className, RenderProc render) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto cls = FindClassLocked(s, className);
    if (!cls) return FALSE;
    cls->render = render;
    return TRUE;
}

WORD RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) return 0;
    return AddClass(wc->lpszClassName, wc->lpfnWndProc, wc->style, wc->cbWndExtra, wc->hInstance, wc->hCursor);
}

WORD RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc) return 0;
    return AddClass(wc->lpszClassName, wc->lpfnWndProc, wc->style, wc->cbWndExtra, wc->hInstance, wc->hCursor);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto cls = FindClassLocked(s, className);
    if (!cls) return FALSE;
    for (auto& [h, w] : s.windows)
        if (w->cls == cls) return FALSE;  // still in use
    s.classes.erase(LowerCase(cls->name));
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* out) {
    std::shared_ptr<WindowClass> cls;
    {
        State& s = GlobalState();
        std::lock_guard lock(s.mutex);
        cls = FindClassLocked(s, className);
    }
    if (!cls || !out) return FALSE;
    *out = WNDCLASSA{};
    out->style = cls->style;
    out->lpfnWndProc = cls->proc;
    out->cbWndExtra = cls->wndExtra;
    out->hInstance = cls->instance;
    out->hCursor = cls->cursor;
    out->lpszClassName = cls->name.c_str();
    return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    return CopyOut(w->cls->name, buffer, size);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    DWORD thread = GetCurrentThreadId();
    State& s = GlobalState();
    auto w = std::make_shared<Window>();
    {
        std::lock_guard lock(s.mutex);
        CurrentQueueLocked(s);
        auto cls = FindClassLocked(s, className);
        if (!cls) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        std::shared_ptr<Window> parentWindow;
        if (parent) {
            parentWindow = FindWindowLocked(s, parent);
            if (!parentWindow) {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return nullptr;
            }
        } else if (style & WS_CHILD) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 100;
        w->handle = reinterpret_cast<HWND>(s.nextWindow);
        s.nextWindow += 4;
        w->cls = cls;
        w->proc = cls->proc;
        w->thread = thread;
        w->parent = parent;
        w->style = style;
        w->exStyle = exStyle;
        w->text = windowName ? windowName : "";
        w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
        w->instance = instance;
        w->extra.assign((cls->wndExtra + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);
        w->needsPaint = true;
        if (style & WS_CHILD) {
            w->id = static_cast<int>(reinterpret_cast<intptr_t>(menu));
            parentWindow->children.push_back(w->handle);
        }
        s.windows[reinterpret_cast<uintptr_t>(w->handle)] = w;
    }
    HWND hwnd = w->handle;
    CREATESTRUCTA cs{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                     windowName, className, exStyle};
    LPARAM csp = reinterpret_cast<LPARAM>(&cs);
    if (!CallWindowProcedure(hwnd, WM_NCCREATE, 0, csp) || CallWindowProcedure(hwnd, WM_CREATE, 0, csp) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
    State& s = GlobalState();
    std::vector<HWND> subtree;
    {
        std::lock_guard lock(s.mutex);
        auto w = FindWindowLocked(s, hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (w->destroying) return TRUE;
        CollectSubtreeLocked(s, hwnd, subtree);
        for (HWND h : subtree) FindWindowLocked(s, h)->destroying = true;
    }
    for (HWND h : subtree) CallWindowProcedure(h, WM_DESTROY, 0, 0);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) CallWindowProcedure(*it, WM_NCDESTROY, 0, 0);
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (w && w->parent && (w->style & WS_CHILD)) {
        if (auto p = FindWindowLocked(s, w->parent)) {
            auto& c = p->children;
            c.erase(std::remove(c.begin(), c.end(), hwnd), c.end());
        }
    }
    for (HWND h : subtree) {
        if (s.focus == h) s.focus = nullptr;
        s.windows.erase(reinterpret_cast<uintptr_t>(h));
    }
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    return FindWindowLocked(s, hwnd) ? TRUE : FALSE;
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_SETTEXT: {
            auto w = LookUpWindow(hwnd);
            if (!w) return FALSE;
            std::lock_guard lock(GlobalState().mutex);
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            MarkForPaintLocked(*w);
            return TRUE;
        }
        case WM_GETTEXT: {
            auto w = LookUpWindow(hwnd);
            if (!w) return 0;
            std::lock_guard lock(GlobalState().mutex);
            return CopyOut(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        }
        case WM_GETTEXTLENGTH: {
            auto w = LookUpWindow(hwnd);
            if (!w) return 0;
            std::lock_guard lock(GlobalState().mutex);
            return static_cast<LRESULT>(w->text.size());
        }
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_MOUSEACTIVATE: {
            // A child asks its parent first; the first answer that is not 0
            // counts.
            HWND parent = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
            LRESULT answer = parent ? SendMessageA(parent, WM_MOUSEACTIVATE, wParam, lParam) : 0;
            return answer ? answer : MA_ACTIVATE;
        }
        case WM_MOUSEWHEEL: {
            // A child that does not use the wheel hands it to its parent.
            HWND parent = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
            return parent ? SendMessageA(parent, WM_MOUSEWHEEL, wParam, lParam) : 0;
        }
        default:
            return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

HWND GetParent(HWND hwnd) {
    auto w = LookUpWindow(hwnd);
    if (!w) return nullptr;
    std::lock_guard lock(GlobalState().mutex);
    return w->parent;
}

HWND SetParent(HWND child, HWND newParent) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, child);
    auto np = newParent ? FindWindowLocked(s, newParent) : nullptr;
    if (!w || (newParent && !np)) return nullptr;
    HWND old = w->parent;
    if (auto op = FindWindowLocked(s, old)) {
        auto& c = op->children;
        c.erase(std::remove(c.begin(), c.end(), child), c.end());
    }
    w->parent = newParent;
    if (np && (w->style & WS_CHILD)) np->children.push_back(child);
    return old;
}

HWND GetDlgItem(HWND dialog, int id) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, dialog);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    for (HWND c : w->children) {
        auto cw = FindWindowLocked(s, c);
        if (cw && cw->id == id) return c;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    std::lock_guard lock(GlobalState().mutex);
    return w->id;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return nullptr;
    if (flags == GA_PARENT) return (w->style & WS_CHILD) ? w->parent : nullptr;
    while ((w->style & WS_CHILD) && w->parent) {
        auto p = FindWindowLocked(s, w->parent);
        if (!p) break;
        w = p;
    }
    return w->handle;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = FindWindowLocked(s, w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    auto p = (w->style & WS_CHILD) ? FindWindowLocked(s, w->parent) : nullptr;
    if (!p) return nullptr;
    auto& c = p->children;
    auto it = std::find(c.begin(), c.end(), hwnd);
    if (relation == GW_HWNDNEXT) return (it == c.end() || it + 1 == c.end()) ? nullptr : *(it + 1);
    if (relation == GW_HWNDPREV) return (it == c.begin() || it == c.end()) ? nullptr : *(it - 1);
    return nullptr;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
    auto w = LookUpWindow(hwnd);
    if (processId) *processId = w ? 1 : 0;
    if (!w) return 0;
    std::lock_guard lock(GlobalState().mutex);
    return w->thread;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd)) return FALSE;
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
    if (buffer && size > 0) buffer[0] = 0;
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::max(0, size)), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SetWindowTextA(c, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    if (buffer && size > 0) buffer[0] = 0;
    HWND c = GetDlgItem(dialog, id);
    return c ? static_cast<UINT>(GetWindowTextA(c, buffer, size)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[64];
    if (translated) *translated = FALSE;
    if (!GetDlgItem(dialog, id)) return 0;
    GetDlgItemTextA(dialog, id, text, sizeof text);
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != 0 || (!isSigned && v < 0)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(v);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    bool wasDisabled;
    {
        std::lock_guard lock(GlobalState().mutex);
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (enable)
            w->style &= ~WS_DISABLED;
        else
            w->style |= WS_DISABLED;
        if (wasDisabled == !enable) return wasDisabled;
        MarkForPaintLocked(*w);
    }
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    std::lock_guard lock(GlobalState().mutex);
    return (w->style & WS_DISABLED) ? FALSE : TRUE;
}

BOOL ShowWindow(HWND hwnd, int command) {
    auto w = LookUpWindow(hwnd);
    if (!w) return FALSE;
    bool show = command != SW_HIDE;
    bool wasVisible;
    {
        std::lock_guard lock(GlobalState().mutex);
        wasVisible = (w->style & WS_VISIBLE) != 0;
        if (wasVisible == show) return wasVisible;
        if (show)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        w->needsPaint = show;
        GlobalState().changed.notify_all();
    }
    SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    auto w = FindWindowLocked(s, hwnd);
    return w && IsVisibleLocked(s, *w) ? TRUE : FALSE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) return FALSE;
    SendMessageA(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    return c ? static_cast<UINT>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

HWND SetFocus(HWND hwnd) {
    State& s = GlobalState();
    HWND old;
    {
        std::lock_guard lock(s.mutex);
        if (hwnd && !FindWindowLocked(s, hwnd)) return nullptr;
        old = s.focus;
        s.focus = hwnd;
    }
    if (old && old != hwnd) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd && old != hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    return s.focus;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    std::lock_guard lock(GlobalState().mutex);
    if (w->isDialog && index >= 0) {
        if (index == DWLP_MSGRESULT) return w->msgResult;
        if (index == DWLP_DLGPROC) return reinterpret_cast<LONG_PTR>(w->dlgProc);
        if (index == DWLP_USER) return w->dlgUser;
        return 0;
    }
    switch (index) {
        case GWLP_USERDATA:
            return w->userData;
        case GWLP_ID:
            return w->id;
        case GWL_STYLE:
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->exStyle);
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(w->parent);
        default:
            break;
    }
    const LONG_PTR* slot = ExtraSlot(*w, index);
    return slot ? *slot : 0;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    std::lock_guard lock(GlobalState().mutex);
    LONG_PTR old = 0;
    auto swap = [&](auto& field, auto v) {
        old = (LONG_PTR)field;
        field = v;
    };
    if (w->isDialog && index >= 0) {
        if (index == DWLP_MSGRESULT)
            swap(w->msgResult, value);
        else if (index == DWLP_USER)
            swap(w->dlgUser, value);
        else if (index == DWLP_DLGPROC) {
            old = reinterpret_cast<LONG_PTR>(w->dlgProc);
            w->dlgProc = reinterpret_cast<DLGPROC>(value);
        }
        return old;
    }
    switch (index) {
        case GWLP_USERDATA:
            swap(w->userData, value);
            return old;
        case GWLP_ID:
            swap(w->id, static_cast<int>(value));
            return old;
        case GWL_STYLE:
            swap(w->style, static_cast<DWORD>(value));
            return old;
        case GWL_EXSTYLE:
            swap(w->exStyle, static_cast<DWORD>(value));
            return old;
        case GWLP_WNDPROC:
            old = reinterpret_cast<LONG_PTR>(w->proc);
            w->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        default:
            break;
    }
    LONG_PTR* slot = ExtraSlot(*w, index);
    if (!slot) return 0;
    swap(*slot, value);
    return old;
}
