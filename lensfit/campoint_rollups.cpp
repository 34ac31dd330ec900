// CamPoint's rollups: "Lensfit Point" (tripod check box and axis-length
// spinner), shown whenever a CamPoint is edited, and "Keyboard Entry" (a
// parameter map over the class-wide keyboard-entry point with a "Create"
// button), shown only while one is created. One set serves every CamPoint:
// while the rollups are up, begin editing only points them at the new
// object.
#include "lensfit/campoint.h"
#include "lensfit/campoint_create.h"
#include "lensfit/lensfit.h"
#include "resources/lensfit_ids.h"

HWND CamPoint::parametersRollup = nullptr;
EditInterface* CamPoint::editInterface = nullptr;
IParamMap* CamPoint::keyboardEntryMap = nullptr;

namespace {

constexpr int AXIS_LENGTH_MIN = 10;
constexpr int AXIS_LENGTH_MAX = 1000;
constexpr float AXIS_LENGTH_SCALE = 0.1f;
constexpr float KEYBOARD_LIMIT = 100000000.0f;
constexpr float KEYBOARD_SCALE = 0.1f;

// The Keyboard Entry map's one parameter: index 0, the point, on three
// edit/spinner pairs. Built on first use, after the host's defaultDim.
ParamUIDesc* KeyboardEntryDesc() {
    static ParamUIDesc desc(0, EDIT_LENGTH, IDC_KEYBOARD_X_EDIT, IDC_KEYBOARD_X_SPIN, IDC_KEYBOARD_Y_EDIT,
                            IDC_KEYBOARD_Y_SPIN, IDC_KEYBOARD_Z_EDIT, IDC_KEYBOARD_Z_SPIN, -KEYBOARD_LIMIT,
                            KEYBOARD_LIMIT, KEYBOARD_SCALE, defaultDim);
    return &desc;
}

CamPoint* EditedPoint(HWND hWnd) { return reinterpret_cast<CamPoint*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA)); }

void SetEditedPoint(HWND hWnd, CamPoint* cp) { SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cp)); }

void ShowValues(HWND hWnd, CamPoint* cp) {
    CheckDlgButton(hWnd, IDC_CAMPOINT_SHOW_TRIPOD, cp->showAxisTripod ? BST_CHECKED : BST_UNCHECKED);
    ISpinnerControl* spin = GetISpinner(GetDlgItem(hWnd, IDC_CAMPOINT_AXIS_SPIN));
    spin->SetValue(cp->axisLength, FALSE);
    ReleaseISpinner(spin);
}

}  // namespace

void CamPoint::StartEditing(EditInterface* ip, DWORD flags, Animatable* prev) {
    (void)prev;
    editInterface = ip;
    if (!parametersRollup) {
        // The Keyboard Entry map comes first, so its rollup stands above.
        if (flags & EDIT_START_CREATING) {
            keyboardEntryMap = CreateCPParamMap(KeyboardEntryDesc(), 1, this, ip, LensfitInstance(),
                                                MAKEINTRESOURCE(IDD_CAMPOINT_KEYBOARD), LoadText(IDS_KEYBOARD_ENTRY),
                                                ROLLUP_START_CLOSED);
        } else {
            keyboardEntryMap = nullptr;
        }
        parametersRollup =
            ip->AddPanelPage(LensfitInstance(), MAKEINTRESOURCE(IDD_CAMPOINT_PARAMS), CamPointParametersProc,
                             LoadText(IDS_CAMPOINT_DISPLAY_NAME), reinterpret_cast<LPARAM>(this), 0);
        ip->RegisterDialogWindow(parametersRollup);
    } else {
        if (keyboardEntryMap) keyboardEntryMap->SetParameterBlock(this);
        SetEditedPoint(parametersRollup, this);
        ShowValues(parametersRollup, this);
    }
    keyboardEntryHandler.target = this;
    if (keyboardEntryMap) keyboardEntryMap->SetUserHandler(&keyboardEntryHandler);
}

void CamPoint::FinishEditing(EditInterface* ip, DWORD flags, Animatable* next) {
    (void)next;
    // The next CamPoint the user makes starts with the settings last shown.
    defaultShowAxisTripod = IsDlgButtonChecked(parametersRollup, IDC_CAMPOINT_SHOW_TRIPOD) == BST_CHECKED ? 1 : 0;
    ISpinnerControl* spin = GetISpinner(GetDlgItem(parametersRollup, IDC_CAMPOINT_AXIS_SPIN));
    defaultAxisLength = spin->GetFloatValue();
    ReleaseISpinner(spin);
    if (flags & EDIT_END_REMOVE_PANELS) {
        ip->UnregisterDialogWindow(parametersRollup);
        ip->DeletePanelPage(parametersRollup);
        parametersRollup = nullptr;
        if (keyboardEntryMap) DestroyCPParamMap(keyboardEntryMap);
        keyboardEntryMap = nullptr;
    } else {
        SetEditedPoint(parametersRollup, nullptr);
    }
    editInterface = nullptr;
}

void CamPoint::NotifyParameterChange() {
    NotifyDependents(ALL_TIME, PART_SHAPE | PART_STRUCTURE, NOTICE_CHANGED, SUPER_ANY, TRUE, nullptr);
    if (editInterface) editInterface->RedrawViewports(editInterface->GetTime(), VIEWS_REDRAW_ALL, nullptr);
}

INT_PTR CALLBACK CamPointParametersProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CamPoint* cp = EditedPoint(hWnd);
    // Detached between an end editing that kept the rollup and the next
    // begin editing.
    if (!cp && msg != WM_INITDIALOG) return FALSE;
    switch (msg) {
        case WM_INITDIALOG: {
            cp = reinterpret_cast<CamPoint*>(lParam);
            SetEditedPoint(hWnd, cp);
            CheckDlgButton(hWnd, IDC_CAMPOINT_SHOW_TRIPOD, cp->showAxisTripod ? BST_CHECKED : BST_UNCHECKED);
            ISpinnerControl* spin = GetISpinner(GetDlgItem(hWnd, IDC_CAMPOINT_AXIS_SPIN));
            // Values from a file outside the range are shown unchanged.
            spin->SetLimits(AXIS_LENGTH_MIN, AXIS_LENGTH_MAX, FALSE);
            spin->SetScale(AXIS_LENGTH_SCALE);
            spin->SetValue(cp->axisLength, FALSE);
            spin->AttachEditBox(GetDlgItem(hWnd, IDC_CAMPOINT_AXIS_EDIT), EDIT_NUMBER);
            ReleaseISpinner(spin);
            return FALSE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_CAMPOINT_SHOW_TRIPOD) {
                cp->showAxisTripod = IsDlgButtonChecked(hWnd, IDC_CAMPOINT_SHOW_TRIPOD) == BST_CHECKED ? 1 : 0;
                cp->NotifyParameterChange();
            }
            return TRUE;
        case SPINNER_CHANGED: {
            auto* spin = reinterpret_cast<ISpinnerControl*>(lParam);
            cp->axisLength = spin->GetFloatValue();
            cp->NotifyParameterChange();
            return TRUE;
        }
        default:
            return FALSE;
    }
}
