// The main rollup ("Lensfit"): camera commands, the solve settings and the
// current camera error.
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/undo_records.h"

namespace {

// The Iterations value is taken when the spinner is released or typed in,
// never while it is dragged.
void CommitIterations(LensfitUtility& u) {
    if (!u.iterationsSpinner) return;
    theHold.Begin();
    auto* rec = new SettingsRestore(u);
    u.settings.iterations = u.iterationsSpinner->GetIntValue();
    if (u.settings == rec->settings) {
        theHold.Cancel();
        delete rec;
        return;
    }
    theHold.Put(rec);
    theHold.Accept(LoadText(IDS_PARAMETER_CHANGE));
    SetSaveRequired(1);
}

// A click of one of the settings' check boxes.
void ToggleSetting(LensfitUtility& u, HWND hWnd, const SettingsBox& box) {
    theHold.Begin();
    theHold.Put(new SettingsRestore(u));
    u.settings.*box.field = IsDlgButtonChecked(hWnd, box.control) != 0;
    // The spreads shown with the error depend on what is frozen.
    u.MarkStale(PANEL_ERROR);
    theHold.Accept(LoadText(IDS_PARAMETER_CHANGE));
    SetSaveRequired(1);
}

const SettingsBox* SettingsBoxOf(int control) {
    for (const SettingsBox& box : SETTINGS_BOXES)
        if (box.control == control) return &box;
    return nullptr;
}

}  // namespace

INT_PTR CALLBACK MainRollupProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LensfitUtility& u = theLensfitUtility;
    switch (msg) {
        case SPINNER_RELEASED:
        case SPINNER_CHANGED:
            if (LOWORD(wParam) != IDC_ITERATIONS_SPIN) return 0;
            if ((msg == SPINNER_RELEASED && HIWORD(wParam) != 0) || (msg == SPINNER_CHANGED && HIWORD(wParam) == 0))
                CommitIterations(u);
            return 1;
        case WM_INITDIALOG:
            SetDlgItemTextA(hWnd, IDC_CAMERA_ERROR, LoadText(IDS_NO_VALUE));
            return 1;
        case WM_PAINT:
            u.RefreshPanel(PANEL_ERROR | PANEL_SETTINGS);
            return 0;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_CLOSE:
                    if (u.utilityPanel) u.utilityPanel->CloseUtility();
                    return 1;
                case IDC_CREATE_CAMERA:
                    u.CreateCameraCommand();
                    return 1;
                case IDC_MODIFY_CAMERA:
                    u.ModifyCameraCommand();
                    return 1;
                case IDC_MAGNIFY_RESIDUALS:
                    // How the markers look, not what is solved: no step.
                    if (HIWORD(wParam) == BN_CLICKED) {
                        u.magnifyResiduals = IsDlgButtonChecked(hWnd, IDC_MAGNIFY_RESIDUALS) != 0;
                        u.RefreshPointNodes();
                        if (u.hostInterface) u.RedrawViewports();
                    }
                    return 1;
                default:
                    if (const SettingsBox* box = SettingsBoxOf(LOWORD(wParam))) {
                        if (HIWORD(wParam) == BN_CLICKED) ToggleSetting(u, hWnd, *box);
                        return 1;
                    }
                    return 0;
            }
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            if (u.hostInterface) u.hostInterface->PanelMouseMessage(hWnd, msg, wParam, lParam);
            return 1;
        default:
            return 0;
    }
}
