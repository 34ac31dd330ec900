// The host's custom controls, as window classes of dialogs:
//   "CustEdit"        a text field
//   "SpinnerControl"  a spinner, linked to an edit field
//   "CustButton"      a push or check button with a highlight colour
// Each is reached through an interface that is got and released in pairs.
//
// A spinner tells its dialog of changes with WM_COMMAND-like messages whose
// lParam is the ISpinnerControl*:
//   SPINNER_CHANGED      value changed; HIWORD(wParam) nonzero while dragging
//   SPINNER_PRESSED  a drag begins
//   SPINNER_RELEASED    released; HIWORD(wParam) nonzero when accepted,
//                          0 when the drag was cancelled
// LOWORD(wParam) is the spinner's control id.
#pragma once

#include "host/hosttypes.h"

constexpr UINT SPINNER_CHANGED = 1624;
constexpr UINT SPINNER_PRESSED = 1625;
constexpr UINT SPINNER_RELEASED = 1626;
constexpr UINT CONTROL_COMMAND = 1700;

// Value kinds of a spinner's linked edit field.
enum EditSpinnerType {
    EDIT_WHOLE_NUMBER = 0,
    EDIT_NUMBER = 1,
    EDIT_LENGTH = 2,  // a length in scene units
    EDIT_POSITIVE_WHOLE_NUMBER = 3,
    EDIT_POSITIVE_NUMBER = 4,
    EDIT_POSITIVE_LENGTH = 5,
    EDIT_TIME = 6
};

void InitCustomControls(HINSTANCE hInst);

class EditBoxControl {
public:
    virtual ~EditBoxControl() = default;
    virtual void GetText(char* text, int ct) = 0;
    virtual void SetText(const char* text) = 0;
    virtual int GetInt(BOOL* valid = nullptr) = 0;
    virtual float GetFloat(BOOL* valid = nullptr) = 0;
    virtual void Enable(BOOL onOff = TRUE) = 0;
    virtual BOOL IsEnabled() = 0;
};

class ISpinnerControl {
public:
    virtual ~ISpinnerControl() = default;
    virtual float GetFloatValue() = 0;
    virtual int GetIntValue() = 0;
    // Limits; with limitCurValue the current value is clamped into them.
    virtual void SetLimits(int min, int max, int limitCurValue = TRUE) = 0;
    virtual void SetLimits(float min, float max, int limitCurValue = TRUE) = 0;
    virtual void SetScale(float s) = 0;
    // Sets the value; notify sends SPINNER_CHANGED (one step, HIWORD 0).
    virtual void SetValue(float v, int notify) = 0;
    virtual void SetValue(int v, int notify) = 0;
    virtual void AttachEditBox(HWND hEdit, EditSpinnerType type) = 0;
    virtual void Enable(BOOL onOff = TRUE) = 0;
    virtual void Disable() = 0;
    virtual BOOL IsEnabled() = 0;
    virtual HWND GetHwnd() = 0;
};

enum ButtonKind { BUTTON_PUSH = 0, BUTTON_TOGGLE = 1 };

class ICustButton {
public:
    virtual ~ICustButton() = default;
    virtual void SetType(ButtonKind type) = 0;
    // A check button stays pressed until it is pressed again.
    virtual void SetCheck(BOOL checked) = 0;
    virtual BOOL IsChecked() = 0;
    virtual void SetHighlightColour(DWORD rgb) = 0;
    virtual DWORD GetHighlightColour() = 0;
    virtual void SetText(const char* text) = 0;
    virtual void Enable(BOOL onOff = TRUE) = 0;
    virtual void Disable() = 0;
    virtual BOOL IsEnabled() = 0;
    virtual HWND GetHwnd() = 0;
};

EditBoxControl* GetEditBox(HWND hCtrl);
void ReleaseEditBox(EditBoxControl* e);
ISpinnerControl* GetISpinner(HWND hCtrl);
void ReleaseISpinner(ISpinnerControl* s);
ICustButton* GetICustButton(HWND hCtrl);
void ReleaseICustButton(ICustButton* b);

// Links spinner idSpin to edit idEdit of dialog hwnd as an integer spinner
// with limits and value; answers the spinner (release it with ReleaseISpinner).
ISpinnerControl* SetupIntSpinner(HWND hwnd, int idSpin, int idEdit, int min, int max, int val);
ISpinnerControl* SetupFloatSpinner(HWND hwnd, int idSpin, int idEdit, float min, float max, float val,
                                   float scale = 0.1f);

// Centres a window over its parent.
void CenterWindow(HWND hWndChild, HWND hWndParent);
// A value in scene units as the host shows it; the text lives in one buffer
// that the next call overwrites.
const char* FormatUniverseValue(float value);
