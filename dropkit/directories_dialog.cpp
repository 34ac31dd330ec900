// The Directories dialog and the Configure flow (directories_dialog.h).
//
// OK saves the record from inside the dialog: a save that fails is reported
// and the dialog stays open with the user's changes, so they can be tried
// again or dropped with Cancel. The cache is cleared only after the save
// succeeded, with the worker stopped first, since it writes into the cache.
#include "dropkit/directories_dialog.h"

#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/cache_clearing.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/folder_picker.h"
#include "dropkit/thumbnail_worker.h"
#include "resources/dropkit_ids.h"

#include <cstdio>
#include <string>

namespace {

// What the dialog procedure works on. It lives on the stack of ShowDirectoriesDialog, which is
// long enough because DialogBoxParam returns only after the dialog has ended.
struct DirectoriesDialog {
    BrowserSettings* record = nullptr;
    BOOL clearCacheRequested = FALSE;
};

// Null until Open has stored the pointer.
DirectoriesDialog* DialogOf(HWND hwnd) {
    return reinterpret_cast<DirectoriesDialog*>(GetWindowLongPtr(hwnd, DWLP_USER));
}

void Open(HWND hwnd, DirectoriesDialog& d) {
    SetWindowLongPtr(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(&d));
    HWND list = GetDlgItem(hwnd, IDC_DIRECTORY_LIST);
    // Row i of the list box has to stay directory i of the record: Delete uses one index for both.
    // Add and Delete therefore change the two together.
    for (int i = 0; i < d.record->Count(); ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.record->Directory(i)));
    d.clearCacheRequested = FALSE;
    CheckDlgButton(hwnd, IDC_DISPLAY_THUMBNAILS, d.record->useThumbnails ? BST_CHECKED : BST_UNCHECKED);
}

void Add(HWND hwnd, DirectoriesDialog& d) {
    char result[MAX_PATH] = "";
    char start[512] = "";
    // On success the answer is the length without the terminator; for a buffer too small it is the
    // size needed. So 0 or anything from 512 up means start holds no usable path, and it is
    // emptied.
    DWORD n = GetCurrentDirectoryA(sizeof start, start);
    if (n == 0 || n >= sizeof start) start[0] = '\0';
    const char* title = GetString(IDS_PICK_DIRECTORY);
    if (!PickFolder(hwnd, result, sizeof result, start, sizeof start, title ? title : "", d.record->useHostStylePicker))
        return;
    // The record picks the position and the list box follows it. A negative answer adds no row.
    int at = d.record->Add(result);
    if (at >= 0)
        SendDlgItemMessage(hwnd, IDC_DIRECTORY_LIST, LB_INSERTSTRING, static_cast<WPARAM>(at),
                           reinterpret_cast<LPARAM>(d.record->Directory(at)));
}

void Delete(HWND hwnd, DirectoriesDialog& d) {
    HWND list = GetDlgItem(hwnd, IDC_DIRECTORY_LIST);
    LRESULT i = SendMessage(list, LB_GETCURSEL, 0, 0);
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    // With nothing selected, LB_GETCURSEL answers -1. In a multiple-selection list it answers the
    // row with the focus, which need not be selected, so LB_GETSEL is asked as well.
    if (i < 0 || i >= count || SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) <= 0) return;
    SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
    d.record->Remove(static_cast<int>(i));
}

void Confirm(HWND hwnd, DirectoriesDialog& d) {
    if (!d.record->Save()) {
        // The string's "%hs" is the narrow text the path is.
        const char* found = GetString(IDS_SETTINGS_NOT_SAVED);
        // With the string missing, the message is the settings path alone.
        std::string format = found ? found : "%s";
        // The h prefix on %s is not standard C, so it is taken out before snprintf sees the
        // format. Only the first "%hs" is changed, matching the single argument passed.
        if (size_t at = format.find("%hs"); at != std::string::npos) format.replace(at, 3, "%s");
        char text[DROPKIT_TEXT_SIZE + MAX_PATH];
        std::snprintf(text, sizeof text, format.c_str(), SettingsFilePath(d.record->hostInterface).c_str());
        const char* caption = GetString(IDS_OBJECT_LIST);
        MessageBoxA(hwnd, text, caption ? caption : "", MB_OK | MB_ICONEXCLAMATION);
        // Returning without EndDialog is what keeps the dialog open, and the cache has not been
        // touched yet.
        return;
    }
    if (d.clearCacheRequested) {
        StopWorker();
        ClearCacheFolder(d.record->cacheFolder);
    }
    EndDialog(hwnd, 1);
}

INT_PTR CALLBACK DirectoriesProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        // lParam is the pointer ShowDirectoriesDialog gave to DialogBoxParam. It arrives with this
        // message only, so Open stores it in the window for the later ones.
        Open(hwnd, *reinterpret_cast<DirectoriesDialog*>(lParam));
        return TRUE;
    }
    DirectoriesDialog* d = DialogOf(hwnd);
    // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, when no pointer is stored yet;
    // FALSE leaves them to the default handling.
    if (!d) return FALSE;
    switch (msg) {
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_ADD_DIRECTORY:
                    Add(hwnd, *d);
                    return TRUE;
                case IDC_DELETE_DIRECTORY:
                    Delete(hwnd, *d);
                    return TRUE;
                case IDC_CLEAR_CACHE:
                    // Only notes the wish. Confirm acts on it after OK, so Cancel leaves the cache
                    // alone, and there is no way to take the request back short of Cancel.
                    d->clearCacheRequested = TRUE;
                    return TRUE;
                case IDC_DISPLAY_THUMBNAILS:
                    // Goes into the record at once, but reaches the settings file only through
                    // Save in Confirm.
                    d->record->useThumbnails = IsDlgButtonChecked(hwnd, IDC_DISPLAY_THUMBNAILS) == BST_CHECKED;
                    return TRUE;
                case IDOK:
                    Confirm(hwnd, *d);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(hwnd, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_CLOSE:
            EndDialog(hwnd, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

INT_PTR ShowDirectoriesDialog(HWND owner, BrowserSettings& record) {
    DirectoriesDialog d;
    d.record = &record;
    return DialogBoxParam(DropkitInstance(), MAKEINTRESOURCE(IDD_DIRECTORIES), owner, DirectoriesProc,
                          reinterpret_cast<LPARAM>(&d));
}

void ConfigureBrowser() {
    // A local copy: after Cancel it simply goes out of scope, and the edits with it.
    BrowserSettings record;
    record.Load(TheDropTool().hostInterface);
    // Compared with 1 because -1, for a dialog that could not be shown, would also count as true.
    if (ShowDirectoriesDialog(TheBrowser().panelWindow, record) == 1) RebuildTree();
}
