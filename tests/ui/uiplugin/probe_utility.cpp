// The probe utility: a rollup with a spinner, a check button that runs a
// one-point pick mode, and two texts that show the last message the
// rollup's procedure received and the last point the mode was given.
#include <cstdio>

#include "uiplugin.h"
#include "uiplugin_ids.h"

namespace {

class ProbeUtility;

// The mode is its own mouse callback, asking for one point at a time. Its state shows in the
// rollup's check button, which EnterMode and ExitMode keep in step however the mode was started or
// ended.
class PickMode : public CommandMode, public MouseCallBack {
public:
    int Class() override { return MODE_PICK; }
    int ID() override { return 0x7E57; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        *numPoints = 1;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return FOREGROUND_SELECTION; }
    // Asks for a foreground change only when the mode being replaced did not already use the
    // selection as its foreground.
    BOOL ChangeForeground(CommandMode* old) override { return old->ForegroundHandler() != FOREGROUND_SELECTION; }
    // The bodies of these three stand further down because they use probe, whose type has to be
    // complete first.
    void EnterMode() override;
    void ExitMode() override;
    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;
};
PickMode pickMode;

class ProbeUtility : public UtilityPlugin {
public:
    void StartEditing(Interface* ip, UtilityHost* iu) override;
    void FinishEditing(Interface* ip, UtilityHost* iu) override;
    void SelectedNodesChanged(Interface* ip, UtilityHost* iu) override;
    void DeleteThis() override {}
    // Does nothing while the rollup is closed, so a mode or a host callback may call it at any
    // time.
    void Show(int id, const char* text) {
        if (rollup) SetDlgItemTextA(rollup, id, text);
    }

    // These fields are filled by StartEditing and set back to null by FinishEditing. The dialog
    // procedure and the pick mode test them before use, as messages can arrive while the page is
    // being built or taken down.
    Interface* ip = nullptr;
    UtilityHost* iu = nullptr;
    HWND rollup = nullptr;
    ISpinnerControl* count = nullptr;
    ICustButton* pick = nullptr;
};
ProbeUtility probe;

INT_PTR CALLBACK ProbeDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    char text[96];
    switch (msg) {
        case SPINNER_CHANGED:
        case SPINNER_PRESSED:
        case SPINNER_RELEASED: {
            auto* spin = reinterpret_cast<ISpinnerControl*>(lParam);
            // Writes message number, control id, high word and value. A drag to 7 thus ends in "1
            // 7", and a missing spinner shows -1 as its value.
            std::snprintf(text, sizeof text, "%u %d %d %d", msg, int(LOWORD(wParam)), int(HIWORD(wParam)),
                          spin ? spin->GetIntValue() : -1);
            SetDlgItemTextA(hwnd, IDC_EVENT, text);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_CLOSE && probe.iu) probe.iu->CloseUtility();
            if (LOWORD(wParam) == IDC_PICK && probe.ip && probe.pick) {
                // The toggle has already flipped when its command arrives, so IsChecked gives the
                // new state: checked means start the mode, unchecked means end it.
                if (probe.pick->IsChecked())
                    probe.ip->EnterCommandMode(&pickMode);
                else
                    probe.ip->RemoveCommandMode(&pickMode);
            }
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            // Mouse messages on the rollup's own surface are handed to the host, which would not
            // otherwise learn of them from this procedure.
            if (probe.ip) probe.ip->PanelMouseMessage(hwnd, msg, wParam, lParam);
            return TRUE;
        default:
            return FALSE;
    }
}

void ProbeUtility::StartEditing(Interface* i, UtilityHost* u) {
    ip = i;
    iu = u;
    // The page comes first because the spinner and the button are looked up in it by id.
    rollup = ip->AddPanelPage(pluginInstance, MAKEINTRESOURCE(IDD_PROBE), ProbeDlgProc, "UI Probe");
    count = SetupIntSpinner(rollup, IDC_COUNT_SPIN, IDC_COUNT_EDIT, 0, 100, 5);
    pick = GetICustButton(GetDlgItem(rollup, IDC_PICK));
    pick->SetType(BUTTON_TOGGLE);
    pick->SetHighlightColour(0xC0FFC0);
}

void ProbeUtility::FinishEditing(Interface* i, UtilityHost*) {
    // Must come before the button is released: leaving the mode runs ExitMode, which unchecks the
    // button through pick. The handles are then given back while their windows still exist, and
    // the page goes last.
    i->RemoveCommandMode(&pickMode);
    ReleaseICustButton(pick);
    ReleaseISpinner(count);
    pick = nullptr;
    count = nullptr;
    i->DeletePanelPage(rollup);
    rollup = nullptr;
    ip = nullptr;
    iu = nullptr;
}

void ProbeUtility::SelectedNodesChanged(Interface* i, UtilityHost*) {
    char text[64];
    std::snprintf(text, sizeof text, "selection %d", i->GetSelectedNodeCount());
    Show(IDC_EVENT, text);
}

void PickMode::EnterMode() {
    // Also runs when the button itself started the mode. That causes no loop, because SetCheck
    // sends no command to the rollup.
    if (probe.pick) probe.pick->SetCheck(TRUE);
}
void PickMode::ExitMode() {
    if (probe.pick) probe.pick->SetCheck(FALSE);
}

int PickMode::proc(HWND, int msg, int point, int, IPoint2 m) {
    char text[64];
    switch (msg) {
        case MOUSE_CLICK:
            std::snprintf(text, sizeof text, "point %d at %d %d", point, m.x, m.y);
            probe.Show(IDC_CLICKED, text);
            break;
        case MOUSE_HOVER:
            // Set again on each hover, because Windows puts the window class's cursor back as the
            // mouse moves.
            SetCursor(LoadCursorA(nullptr, IDC_CROSS));
            break;
        case MOUSE_CANCEL:
        case MOUSE_RIGHT_CLICK:
            // Ends the mode from inside its own callback; ExitMode then unchecks the button, so
            // cancelling looks the same as pressing the button again.
            if (probe.ip) probe.ip->LeaveCommandMode();
            break;
        default:
            break;
    }
    return 1;
}

class ProbeDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    // The one static probe is handed out each time, which is why its DeleteThis is empty.
    void* Create(BOOL) override { return &probe; }
    const char* ClassName() override { return "UI Probe"; }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return Class_ID(0x51F0A001, 0x1); }
    const char* Category() override { return ""; }
};
ProbeDesc probeDesc;

}  // namespace

PluginClass* ProbeUtilityDesc() { return &probeDesc; }
