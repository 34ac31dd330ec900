// Dialogs made from templates (resource_table.h): modeless pages and modal
// boxes.
//
// A dialog's window procedure calls its DLGPROC first; when that answers
// FALSE the default dialog handling follows (WM_CLOSE becomes a WM_COMMAND
// with IDCANCEL). Control positions are converted from dialog units with the
// template's font (see dialog_units.h).
#pragma once

#include "winlayer/resource_table.h"
#include "winlayer/win_types.h"

#include <functional>

// Modeless. The template is named by number (MAKEINTRESOURCE) in the module
// of the instance handle. Answers null when there is no such template or a
// control's class is not registered.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param);
inline HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM param) {
    return CreateDialogParamA(instance, templateName, parent, proc, param);
}

// Modal: creates the dialog, disables the owner's top-level window and runs a
// message loop until EndDialog; answers the value given to EndDialog, or -1
// when the dialog could not be made.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner, DLGPROC proc, LPARAM param);
inline INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    return DialogBoxParamA(instance, templateName, owner, proc, param);
}
BOOL EndDialog(HWND dialog, INT_PTR result);

// Headless driving of modal dialogs. Whenever a modal loop has nothing left
// to dispatch it calls this handler (on the loop's thread) with the dialog;
// the handler acts on the dialog (a test's clicks, the host's next script
// lines) and answers true, or answers false when it has nothing more to do,
// which ends the dialog with IDCANCEL so that nothing hangs; without a
// handler the dialog ends so at once. A handler that lets another thread
// drive the dialog waits for it: [](HWND) { WaitMessage(); return true; }.
// Answers the handler it replaces.
using ModalIdleHandler = std::function<bool(HWND dialog)>;
ModalIdleHandler SetModalIdleHandler(ModalIdleHandler handler);

// Dialog units of a dialog to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The dialogs created from a template and not yet destroyed, oldest first.
// Answers the count; fills at most room handles.
int ListDialogs(HWND* out, int room);
