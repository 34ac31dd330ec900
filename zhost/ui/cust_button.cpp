// The custom button: a push button, or a check button that stays pressed
// until it is pressed again, drawn in its highlight colour while pressed.
#include <map>

#include "winlayer/win.h"
#include "zhost/ui/custom_controls.h"

namespace zhost {

namespace {

struct ButtonState {
    ButtonKind type = BUTTON_PUSH;
    bool checked = false;
    DWORD highlight = RGB(255, 255, 255);
};

// Allocated once and never deleted, so a button destroyed during program exit still finds the map.
std::map<HWND, ButtonState>& Buttons() {
    static auto* buttons = new std::map<HWND, ButtonState>;
    return *buttons;
}

// The pointer holds until the button's WM_DESTROY erases the entry; adding or removing other
// buttons does not move it.
ButtonState* FindButton(HWND h) {
    auto it = Buttons().find(h);
    return it == Buttons().end() ? nullptr : &it->second;
}

// Holds just the window handle and looks the state up on each call. Several handles to one button
// therefore share its state, and once the button is destroyed the state setters do nothing and the
// state getters answer 0.
class CustButtonHandle : public ICustButton {
public:
    explicit CustButtonHandle(HWND h) : hwnd(h) {}
    void SetType(ButtonKind t) override {
        if (auto* b = FindButton(hwnd)) b->type = t;
    }
    void SetCheck(BOOL c) override {
        if (auto* b = FindButton(hwnd)) {
            b->checked = c != 0;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
    }
    BOOL IsChecked() override {
        auto* b = FindButton(hwnd);
        return b && b->checked;
    }
    void SetHighlightColour(DWORD rgb) override {
        if (auto* b = FindButton(hwnd)) b->highlight = rgb;
    }
    DWORD GetHighlightColour() override {
        auto* b = FindButton(hwnd);
        return b ? b->highlight : 0;
    }
    void SetText(const char* text) override { SetWindowTextA(hwnd, text ? text : ""); }
    void Enable(BOOL onOff) override { EnableWindow(hwnd, onOff); }
    void Disable() override { EnableWindow(hwnd, FALSE); }
    BOOL IsEnabled() override { return IsWindowEnabled(hwnd); }
    HWND GetHwnd() override { return hwnd; }

private:
    HWND hwnd;
};

// The entry lives exactly from WM_CREATE to WM_DESTROY, which is also how IsCustButton tells these
// windows from others.
LRESULT CALLBACK CustButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) Buttons()[hwnd] = ButtonState();
    if (msg == WM_DESTROY) Buttons().erase(hwnd);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterCustButtonClass() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CustButtonProc;
    wc.lpszClassName = "CustButton";
    // A global class can be found from other modules of the process, so dialog templates in
    // plug-ins can name it.
    wc.style = CS_GLOBALCLASS;
    RegisterClassA(&wc);
}

bool IsCustButton(HWND hwnd) { return FindButton(hwnd) != nullptr; }

bool CustButtonChecked(HWND hwnd) {
    auto* b = FindButton(hwnd);
    return b && b->checked;
}

DWORD CustButtonHighlight(HWND hwnd) {
    auto* b = FindButton(hwnd);
    return b ? b->highlight : 0;
}

bool PressCustButton(HWND button) {
    ButtonState* b = FindButton(button);
    if (!b || !IsWindowEnabled(button)) return false;
    // Switched before the parent is told, so its WM_COMMAND handler already reads the new state: a
    // toggle that was off reads as checked there. A push button's checked flag is left alone.
    if (b->type == BUTTON_TOGGLE) b->checked = !b->checked;
    InvalidateRect(button, nullptr, FALSE);
    // The parent may destroy the button while handling the message, so b must not be used after
    // the send.
    HWND parent = GetParent(button);
    if (parent)
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    return true;
}

}  // namespace zhost

// Answers null for a window of another class. The caller owns the handle and gives it back with
// ReleaseICustButton, which leaves the button and its state as they are.
ICustButton* GetICustButton(HWND hCtrl) {
    if (!zhost::IsCustButton(hCtrl)) return nullptr;
    return new zhost::CustButtonHandle(hCtrl);
}

void ReleaseICustButton(ICustButton* b) { delete b; }
