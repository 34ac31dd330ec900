// The spinner control: a value with limits and a scale, shown in a linked
// edit field, dragged, typed or set by the program.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace zhost {

// EDIT_TIME counts as whole too, so its drags are rounded and its typed text is parsed as an
// integer.
bool IsIntSpinnerType(EditSpinnerType t) {
    return t == EDIT_WHOLE_NUMBER || t == EDIT_POSITIVE_WHOLE_NUMBER || t == EDIT_TIME;
}

namespace {

// The live state of one control. Spinners() owns it from WM_CREATE to WM_DESTROY, and both
// SpinnerHandle and the free functions below reach it through FindSpinner.
class SpinnerState : public ISpinnerControl {
public:
    explicit SpinnerState(HWND h) : hwnd(h) {}

    float GetFloatValue() override { return value; }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    int GetIntValue() override { return int(std::lround(value)); }
    void SetLimits(int lo, int hi, int limitCurValue) override { SetLimits(float(lo), float(hi), limitCurValue); }
    void SetLimits(float lo, float hi, int limitCurValue) override {
        minValue = lo;
        maxValue = hi;
        // With limitCurValue zero only the range is recorded; the current value stays as it is
        // until a drag or typed text is clamped. The parent is not notified either way.
        if (limitCurValue) {
            value = Clamp(value);
            ShowValue();
        }
    }
    void SetScale(float s) override { scale = s; }
    void SetValue(float v, int notify) override {
        value = v;
        ShowValue();
        if (notify) Notify(SPINNER_CHANGED, 0);
    }
    void SetValue(int v, int notify) override { SetValue(float(v), notify); }
    void AttachEditBox(HWND hEdit, EditSpinnerType t) override {
        edit = hEdit;
        type = t;
        ShowValue();
    }
    void Enable(BOOL onOff) override {
        EnableWindow(hwnd, onOff);
        if (edit) EnableWindow(edit, onOff);
    }
    void Disable() override { Enable(FALSE); }
    // The window itself holds the enabled state; no copy is kept here that could drift from it.
    BOOL IsEnabled() override { return IsWindowEnabled(hwnd); }
    HWND GetHwnd() override { return hwnd; }

    float Clamp(float v) const { return v < minValue ? minValue : (v > maxValue ? maxValue : v); }
    bool IsInt() const { return IsIntSpinnerType(type); }
    // Whole types show the rounded integer, length types go through FormatUniverseValue, and the
    // rest get three decimals. The comparison with 0.0 is also true for negative zero, which
    // therefore shows as 0.000 and not -0.000.
    std::string Text() const {
        char buf[64];
        if (IsInt())
            std::snprintf(buf, sizeof buf, "%d", int(std::lround(value)));
        else if (type == EDIT_LENGTH || type == EDIT_POSITIVE_LENGTH)
            return FormatUniverseValue(value);
        else
            std::snprintf(buf, sizeof buf, "%.3f", double(value) == 0.0 ? 0.0 : double(value));
        return buf;
    }
    void ShowValue() {
        if (edit) SetWindowTextA(edit, Text().c_str());
    }
    // SendMessageA runs the parent's procedure before it returns, and that procedure may destroy
    // this window and with it this object. Callers must therefore touch no member after Notify
    // without a fresh FindSpinner. For SPINNER_CHANGED, high is 1 from a drag and 0 for a typed or
    // set value; for SPINNER_RELEASED it is 1 when the drag was accepted.
    void Notify(UINT msg, int high) {
        HWND parent = GetParent(hwnd);
        if (!parent) return;
        SendMessageA(parent, msg, MAKEWPARAM(GetDlgCtrlID(hwnd), high),
                     reinterpret_cast<LPARAM>(static_cast<ISpinnerControl*>(this)));
    }

    HWND hwnd;
    HWND edit = nullptr;
    EditSpinnerType type = EDIT_NUMBER;
    float value = 0.0f;
    float minValue = -1e30f, maxValue = 1e30f;
    float scale = 0.1f;
    bool dragging = false;
    // The value at the start of the drag, put back when the drag is not accepted.
    float dragStart = 0.0f;
};

std::map<HWND, std::unique_ptr<SpinnerState>>& Spinners() {
    // Allocated and never deleted, so the map outlives static destruction and a window destroyed
    // late in shutdown can still erase its entry.
    static auto* spinners = new std::map<HWND, std::unique_ptr<SpinnerState>>;
    return *spinners;
}

SpinnerState* FindSpinner(HWND hwnd) {
    auto it = Spinners().find(hwnd);
    return it == Spinners().end() ? nullptr : it->second.get();
}

// What GetISpinner hands out: a handle that reaches the control through its
// window, so a plug-in that holds it past the window's end does no harm.
class SpinnerHandle : public ISpinnerControl {
public:
    explicit SpinnerHandle(HWND h) : hwnd(h) {}
    float GetFloatValue() override {
        // The state is looked up on each call and not kept. Once the window is gone, getters
        // answer zero and setters do nothing.
        auto* s = FindSpinner(hwnd);
        return s ? s->GetFloatValue() : 0.0f;
    }
    int GetIntValue() override {
        auto* s = FindSpinner(hwnd);
        return s ? s->GetIntValue() : 0;
    }
    void SetLimits(int lo, int hi, int l) override {
        if (auto* s = FindSpinner(hwnd)) s->SetLimits(lo, hi, l);
    }
    void SetLimits(float lo, float hi, int l) override {
        if (auto* s = FindSpinner(hwnd)) s->SetLimits(lo, hi, l);
    }
    void SetScale(float v) override {
        if (auto* s = FindSpinner(hwnd)) s->SetScale(v);
    }
    void SetValue(float v, int n) override {
        if (auto* s = FindSpinner(hwnd)) s->SetValue(v, n);
    }
    void SetValue(int v, int n) override {
        if (auto* s = FindSpinner(hwnd)) s->SetValue(v, n);
    }
    void AttachEditBox(HWND e, EditSpinnerType t) override {
        if (auto* s = FindSpinner(hwnd)) s->AttachEditBox(e, t);
    }
    void Enable(BOOL on) override {
        if (auto* s = FindSpinner(hwnd)) s->Enable(on);
    }
    void Disable() override { Enable(FALSE); }
    BOOL IsEnabled() override {
        auto* s = FindSpinner(hwnd);
        return s ? s->IsEnabled() : FALSE;
    }
    HWND GetHwnd() override { return hwnd; }

private:
    HWND hwnd;
};

LRESULT CALLBACK SpinnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            Spinners()[hwnd] = std::make_unique<SpinnerState>(hwnd);
            return 0;
        case WM_DESTROY:
            // Deletes the state, so a SpinnerState pointer obtained before this message dangles
            // from here on.
            Spinners().erase(hwnd);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterSpinnerClass() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = SpinnerProc;
    wc.lpszClassName = "SpinnerControl";
    // CS_GLOBALCLASS lets modules other than the registering one create windows of this class by
    // name.
    wc.style = CS_GLOBALCLASS;
    RegisterClassA(&wc);
}

bool IsSpinner(HWND hwnd) { return FindSpinner(hwnd) != nullptr; }

std::string SpinnerText(HWND spinner) {
    auto* s = FindSpinner(spinner);
    return s ? s->Text() : std::string();
}

HWND SpinnerOfEdit(HWND edit) {
    // Spinners without an edit field store null, so a null argument would otherwise match the
    // first of them.
    if (!edit) return nullptr;
    for (const auto& [hwnd, s] : Spinners())
        if (s->edit == edit) return hwnd;
    return nullptr;
}

bool SpinnerBeginDrag(HWND spinner) {
    auto* s = FindSpinner(spinner);
    // Refusing a second begin keeps dragStart at the value from before the first one.
    if (!s || !s->IsEnabled() || s->dragging) return false;
    s->dragging = true;
    s->dragStart = s->value;
    s->Notify(SPINNER_PRESSED, 0);
    return true;
}

bool SpinnerDragTo(HWND spinner, float value) {
    auto* s = FindSpinner(spinner);
    if (!s || !s->dragging) return false;
    // Rounding comes before clamping so that the limits have the last word: on a whole-number
    // spinner limited to 0 to 7, a drag to 7.6 rounds to 8 and is then clamped to 7.
    s->value = s->Clamp(s->IsInt() ? std::round(value) : value);
    s->ShowValue();
    s->Notify(SPINNER_CHANGED, 1);
    return true;
}

bool SpinnerEndDrag(HWND spinner, bool accept) {
    auto* s = FindSpinner(spinner);
    if (!s || !s->dragging) return false;
    // Cleared before the parent hears anything, so a handler that calls back in finds the drag
    // over and a nested SpinnerEndDrag returns false.
    s->dragging = false;
    if (!accept) {
        s->value = s->dragStart;
        s->ShowValue();
        s->Notify(SPINNER_CHANGED, 1);
        // The parent may have destroyed the spinner while handling the message above, which frees
        // s; the release is sent only if the control is still there.
        if (!FindSpinner(spinner)) return true;
    }
    s->Notify(SPINNER_RELEASED, accept ? 1 : 0);
    return true;
}

bool SpinnerDragging(HWND spinner) {
    auto* s = FindSpinner(spinner);
    return s && s->dragging;
}

bool SpinnerTakesWholeNumbers(HWND spinner) {
    auto* s = FindSpinner(spinner);
    return s && s->IsInt();
}

bool SpinnerType(HWND spinner, const std::string& text) {
    auto* s = FindSpinner(spinner);
    if (!s || !s->IsEnabled() || s->dragging) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    float v = s->IsInt() ? float(std::strtol(begin, &end, 10)) : std::strtof(begin, &end);
    while (end && *end == ' ') ++end;
    // The number must fill the text apart from trailing spaces: "12 " passes, "12x" fails, and so
    // does "3.7" on a whole-number spinner, because strtol stops at the point. The finite test
    // rejects "inf", "nan" and values too large for a float. On failure the field shows the old
    // value again and the parent hears nothing.
    if (end == begin || (end && *end != '\0') || !std::isfinite(v)) {
        s->ShowValue();
        return false;
    }
    s->value = s->Clamp(v);
    s->ShowValue();
    s->Notify(SPINNER_CHANGED, 0);
    return true;
}

}  // namespace zhost

// Each call allocates a new handle that the caller gives back through ReleaseISpinner; releasing
// it leaves the control alone.
ISpinnerControl* GetISpinner(HWND hCtrl) {
    if (!zhost::IsSpinner(hCtrl)) return nullptr;
    return new zhost::SpinnerHandle(hCtrl);
}

void ReleaseISpinner(ISpinnerControl* s) { delete s; }
