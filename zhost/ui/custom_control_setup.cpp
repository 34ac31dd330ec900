// Registration of the custom control classes and the small helpers of the
// control library: spinner set-up, centring a window, formatting lengths.
#include <cstdio>
#include <string_view>

#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace zhost {

void RegisterSpinnerClass();
void RegisterCustEditClass();
void RegisterCustButtonClass();
void RegisterCustomControlRenderers();

void RegisterCustomControlClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSpinnerClass();
    RegisterCustEditClass();
    RegisterCustButtonClass();
    RegisterCustomControlRenderers();
}

}  // namespace zhost

void InitCustomControls(HINSTANCE hInst) {
    (void)hInst;
    zhost::RegisterCustomControlClasses();
}

namespace {
ISpinnerControl* SetupSpinner(HWND hwnd, int idSpin, int idEdit, EditSpinnerType type, float min, float max, float val,
                              float scale) {
    ISpinnerControl* spin = GetISpinner(GetDlgItem(hwnd, idSpin));
    if (!spin) return nullptr;
    spin->SetLimits(min, max, FALSE);
    spin->SetScale(scale);
    spin->AttachEditBox(GetDlgItem(hwnd, idEdit), type);
    spin->SetValue(val, FALSE);
    return spin;
}
}  // namespace

ISpinnerControl* SetupIntSpinner(HWND hwnd, int idSpin, int idEdit, int min, int max, int val) {
    return SetupSpinner(hwnd, idSpin, idEdit, EDIT_WHOLE_NUMBER, float(min), float(max), float(val), 1.0f);
}

ISpinnerControl* SetupFloatSpinner(HWND hwnd, int idSpin, int idEdit, float min, float max, float val, float scale) {
    return SetupSpinner(hwnd, idSpin, idEdit, EDIT_NUMBER, min, max, val, scale);
}

void CenterWindow(HWND hWndChild, HWND hWndParent) {
    RECT child{}, parent{};
    if (!GetWindowRect(hWndChild, &child)) return;
    if (!hWndParent || !GetWindowRect(hWndParent, &parent)) parent = RECT{0, 0, 1280, 1024};
    int w = child.right - child.left, h = child.bottom - child.top;
    int x = parent.left + ((parent.right - parent.left) - w) / 2;
    int y = parent.top + ((parent.bottom - parent.top) - h) / 2;
    // A child window is placed in its parent's client coordinates.
    HWND owner = GetParent(hWndChild);
    if (owner && (GetWindowLongPtrA(hWndChild, GWL_STYLE) & WS_CHILD)) {
        POINT p{x, y};
        ScreenToClient(owner, &p);
        x = p.x;
        y = p.y;
    }
    MoveWindow(hWndChild, x, y, w, h, TRUE);
}

const char* FormatUniverseValue(float value) {
    // One buffer for every call, as callers expect: copy the text before
    // the next call.
    static char buffer[64];
    if (value == 0.0f) value = 0.0f;  // no "-0.000"
    std::snprintf(buffer, sizeof buffer, "%.3f", double(value));
    if (std::string_view(buffer) == "-0.000") std::snprintf(buffer, sizeof buffer, "0.000");
    return buffer;
}
