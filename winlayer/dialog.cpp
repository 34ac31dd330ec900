// Dialogs from templates: creation, the dialog window procedure, the modal
// loop and its headless driver.
#include "winlayer/dialog.h"

#include "winlayer/detail/state.h"
#include "winlayer/dialog_units.h"
#include "winlayer/errors.h"
#include "winlayer/message_queue.h"
#include "winlayer/resources.h"
#include "winlayer/window.h"

#include <cmath>
#include <cstdlib>

using namespace winlayer;

namespace {

// Builds dialogs as windows that ask the dialog's own procedure first, and runs modal ones in a
// nested message loop. Creation makes the window hidden, records procedure and units in its
// Window, adds the controls, then sends WM_INITDIALOG. EndDialog only marks the record and hides
// the window; the loop in DialogBoxIndirectParamA sees the mark, reads the result and destroys the
// dialog. Window fields are touched under the state mutex, which is let go before a dialog
// procedure or idle handler runs.
std::mutex handlerMutex;
ModalIdleHandler modalIdleHandler;

// A destroyed dialog counts as ended, which stops the modal loop. LookUpWindow takes the state
// mutex itself, so it must come before the lock here.
bool DialogEnded(HWND dialog) {
    auto w = LookUpWindow(dialog);
    if (!w) return true;
    std::lock_guard lock(GlobalState().mutex);
    return w->dialogEnded;
}

}  // namespace

DialogBaseUnits BaseUnitsForFont(const char*, int pointSize) {
    // At 10 points the units are 6 * 10 / 8 = 7.5, rounded to 8, and 13 * 10 / 8 = 16.25, rounded
    // to 16.
    if (pointSize <= 0) pointSize = 8;
    return DialogBaseUnits{MulDiv(6, pointSize, 8), MulDiv(13, pointSize, 8)};
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is formed in double because it could overflow an int. Halves round away from
    // zero, so -7.5 gives -8.
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

namespace winlayer {

LRESULT CALLBACK DialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookUpWindow(hwnd);
    if (!w) return 0;
    DLGPROC proc;
    {
        std::lock_guard lock(GlobalState().mutex);
        // Null until creation has filled in the record, so earlier messages get the default
        // handling. Clearing msgResult keeps the answer to a previous message from being returned
        // for this one.
        proc = w->dlgProc;
        w->msgResult = 0;
    }
    if (proc) {
        INT_PTR handled = proc(hwnd, msg, wParam, lParam);
        if (handled) {
            // These few answer through the procedure's own result.
            if (msg == WM_INITDIALOG || (msg >= 0x0132 && msg <= 0x0138)) return handled;
            std::lock_guard lock(GlobalState().mutex);
            return w->msgResult;
        }
    }
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CLOSE:
            SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace winlayer

HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param) {
    if (!tmpl) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    DialogBaseUnits units = BaseUnitsForFont(tmpl->fontName, tmpl->fontSize);
    auto px = [&](int v) { return MulDiv(v, units.x, 4); };
    auto py = [&](int v) { return MulDiv(v, units.y, 8); };
    DWORD style = tmpl->style;
    if ((style & WS_CHILD) && !parent) style &= ~WS_CHILD;
    // Kept hidden until the controls exist and WM_INITDIALOG has run. At 8 points a width of 50
    // units becomes 50 * 6 / 4 = 75 pixels.
    HWND dialog = CreateWindowExA(tmpl->exStyle, WC_DIALOG, tmpl->caption, style & ~WS_VISIBLE, px(tmpl->x),
                                  py(tmpl->y), px(tmpl->cx), py(tmpl->cy), parent, nullptr, instance, nullptr);
    if (!dialog) return nullptr;
    if (auto w = LookUpWindow(dialog)) {
        std::lock_guard lock(GlobalState().mutex);
        w->isDialog = true;
        w->dlgProc = proc;
        w->baseUnitX = units.x;
        w->baseUnitY = units.y;
        w->fontSize = tmpl->fontSize;
    }
    HWND firstTabStop = nullptr;
    for (int i = 0; i < tmpl->controlCount; ++i) {
        const DialogControlTemplate& c = tmpl->controls[i];
        HWND control =
            CreateWindowExA(c.exStyle, c.className, c.text, c.style | WS_CHILD, px(c.x), py(c.y), px(c.cx), py(c.cy),
                            dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(c.id)), instance, nullptr);
        if (!control && !(tmpl->style & DS_NOFAILCREATE)) {
            // DestroyWindow may change the last error, so the cause is saved across it.
            DWORD error = GetLastError();
            DestroyWindow(dialog);
            SetLastError(error);
            return nullptr;
        }
        if (control && !firstTabStop && (c.style & WS_TABSTOP)) firstTabStop = control;
    }
    SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param);
    if (IsWindow(dialog) && (tmpl->style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOW);
    // The procedure may have destroyed the dialog during WM_INITDIALOG; the caller then gets null.
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param) {
    return CreateDialogIndirectParamA(instance, FindDialogTemplate(instance, templateName), parent, proc, param);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner, DLGPROC proc,
                                LPARAM param) {
    if (!tmpl) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    DialogTemplate popup = *tmpl;
    popup.style &= ~WS_CHILD;
    HWND dialog = CreateDialogIndirectParamA(instance, &popup, owner, proc, param);
    if (!dialog) return -1;
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // EnableWindow answers nonzero for a window that was already disabled. Only an owner disabled
    // here is enabled again, so a nested box leaves the outer box's owner disabled.
    bool reenable = root && !EnableWindow(root, FALSE);
    ShowWindow(dialog, SW_SHOW);
    while (!DialogEnded(dialog)) {
        MSG m;
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                // Posted again so that the loop outside this one sees the quit too.
                PostQuitMessage(static_cast<int>(m.wParam));
                break;
            }
            TranslateMessage(&m);
            DispatchMessageA(&m);
            continue;
        }
        ModalIdleHandler handler;
        {
            std::lock_guard lock(handlerMutex);
            handler = modalIdleHandler;
        }
        // The handler is a copy called without handlerMutex, so it may call SetModalIdleHandler.
        // The second check keeps a result it gave to EndDialog before answering false from being
        // replaced by IDCANCEL.
        if ((!handler || !handler(dialog)) && !DialogEnded(dialog)) EndDialog(dialog, IDCANCEL);
    }
    // Stays 0 when the dialog was destroyed, or a quit arrived, before EndDialog. The record must
    // be read before DestroyWindow below.
    INT_PTR result = 0;
    if (auto w = LookUpWindow(dialog)) {
        std::lock_guard lock(GlobalState().mutex);
        result = w->dialogResult;
    }
    if (reenable) EnableWindow(root, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    return DialogBoxIndirectParamA(instance, FindDialogTemplate(instance, templateName), owner, proc, param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    auto w = LookUpWindow(dialog);
    if (!w) return FALSE;
    {
        std::lock_guard lock(GlobalState().mutex);
        if (!w->isDialog) return FALSE;
        w->dialogEnded = true;
        w->dialogResult = result;
    }
    ShowWindow(dialog, SW_HIDE);
    // Wakes a modal loop that waits for messages.
    PostMessageA(dialog, WM_NULL, 0, 0);
    return TRUE;
}

ModalIdleHandler SetModalIdleHandler(ModalIdleHandler handler) {
    std::lock_guard lock(handlerMutex);
    std::swap(handler, modalIdleHandler);
    return handler;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    auto w = LookUpWindow(dialog);
    if (!w || !rect) return FALSE;
    int bx, by;
    {
        std::lock_guard lock(GlobalState().mutex);
        if (!w->isDialog) return FALSE;
        bx = w->baseUnitX;
        by = w->baseUnitY;
    }
    // Each edge is rounded by itself, so a width may differ from its own conversion: at 8 points,
    // edges 1 and 2 become 2 and 3, one pixel apart, while a width of 1 converts to 2.
    rect->left = MulDiv(rect->left, bx, 4);
    rect->right = MulDiv(rect->right, bx, 4);
    rect->top = MulDiv(rect->top, by, 8);
    rect->bottom = MulDiv(rect->bottom, by, 8);
    return TRUE;
}

int ListDialogs(HWND* out, int room) {
    State& s = GlobalState();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (auto& [h, w] : s.windows) {
        if (!w->isDialog) continue;
        // Counting goes on past room, so a call with null out gives the number of handles to make
        // room for.
        if (out && n < room) out[n] = w->handle;
        ++n;
    }
    return n;
}
