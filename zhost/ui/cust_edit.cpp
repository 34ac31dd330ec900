// The custom edit field: its text is the window's text.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace zhost {

namespace {

// The set is never deleted, so fields destroyed during program exit can still be erased from it.
std::set<HWND>& Edits() {
    static auto* edits = new std::set<HWND>;
    return *edits;
}

std::string WindowText(HWND h) {
    int n = GetWindowTextLengthA(h);
    // One extra place for the terminator that GetWindowTextA writes: "12.5" has length 4, needs 5,
    // and is cut back to 4.
    std::string s(size_t(n) + 1, '\0');
    GetWindowTextA(h, s.data(), n + 1);
    s.resize(size_t(n));
    return s;
}

class CustEditHandle : public EditBoxControl {
public:
    explicit CustEditHandle(HWND h) : hwnd(h) {}
    void GetText(char* text, int ct) override {
        // The size counts the terminator, so longer text is cut to ct - 1 characters.
        if (text && ct > 0) GetWindowTextA(hwnd, text, ct);
    }
    void SetText(const char* text) override { SetWindowTextA(hwnd, text ? text : ""); }
    int GetInt(BOOL* valid) override {
        std::string s = WindowText(hwnd);
        char* end = nullptr;
        long v = std::strtol(s.c_str(), &end, 10);
        // Valid means that the whole text was a number: "12" gives 12 and valid, "12.5" gives 12
        // but not valid, and text without digits gives 0 and not valid.
        if (valid) *valid = end != s.c_str() && *end == '\0';
        return int(v);
    }
    float GetFloat(BOOL* valid) override {
        std::string s = WindowText(hwnd);
        char* end = nullptr;
        float v = std::strtof(s.c_str(), &end);
        // The finite test is needed because strtof also accepts "inf" and "nan", and turns "1e99"
        // into infinity.
        if (valid) *valid = end != s.c_str() && *end == '\0' && std::isfinite(v);
        return v;
    }
    void Enable(BOOL onOff) override { EnableWindow(hwnd, onOff); }
    BOOL IsEnabled() override { return IsWindowEnabled(hwnd); }

private:
    HWND hwnd;
};

LRESULT CALLBACK CustEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) Edits().insert(hwnd);
    if (msg == WM_DESTROY) Edits().erase(hwnd);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterCustEditClass() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CustEditProc;
    wc.lpszClassName = "CustEdit";
    wc.style = CS_GLOBALCLASS;
    RegisterClassA(&wc);
}

bool IsCustEdit(HWND hwnd) { return Edits().count(hwnd) != 0; }

}  // namespace zhost

// Null for a window that is not a live CustEdit; otherwise a new handle that the caller returns
// through ReleaseEditBox.
EditBoxControl* GetEditBox(HWND hCtrl) {
    if (!zhost::IsCustEdit(hCtrl)) return nullptr;
    return new zhost::CustEditHandle(hCtrl);
}

void ReleaseEditBox(EditBoxControl* e) { delete e; }
