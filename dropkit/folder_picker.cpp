// The two folder pickers (folder_picker.h).
#include "dropkit/folder_picker.h"

#include "dropkit/dropdesk.h"
#include "host/custcont.h"
#include "resources/dropkit_ids.h"

#include <cstring>
#include <string>

namespace {

// The host-style picker's state while it is open: the path field's text
// taken at OK, and a double click the hook has posted and not yet seen.
constexpr size_t PATH_ROOM = 512;
struct PickerState {
    char path[PATH_ROOM] = "";
    int doubleClickPending = 0;
};
// One instance for the library, because PickerHook is a plain callback with no object of its own;
// PickHostStyle reads path after the dialog has closed.
PickerState picker;

// Copies at most room - 1 characters and then terminates: "abcdef" into a room of 4 leaves "abc".
// A null target or a room of 0 is skipped; from must not be null.
void CopyBounded(char* to, size_t room, const char* from) {
    if (!to || room == 0) return;
    size_t n = std::min(std::strlen(from), room - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

std::string CurrentFolder() {
    char buffer[PATH_ROOM] = "";
    // The call answers the length without the terminator when the text fits, the size needed when
    // it does not and 0 on failure; the last two become an empty string.
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer) : std::string();
}

void WarnMissing(HWND owner) {
    const char* text = GetString(IDS_FOLDER_MISSING);
    const char* caption = GetString(IDS_PICK_DIRECTORY);
    MessageBoxA(owner, text ? text : "", caption ? caption : "", MB_OK | MB_ICONEXCLAMATION);
}

// Turns clicks in the folder list into dialog commands. A single click sets doubleClickPending and
// posts a double-click notification; when that message arrives, the flag is cleared and the dialog
// acts on it. A double click that finds the flag clear counts as the user's own and presses OK.
UINT_PTR CALLBACK PickerHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            // Reset at each opening, since picker outlives the dialog and a retry would otherwise
            // start with the previous path.
            picker.path[0] = '\0';
            picker.doubleClickPending = 0;
            CenterWindow(dialog, GetParent(dialog));
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            break;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_PICK_FOLDERS) {
                if (picker.doubleClickPending) {
                    // Our own double click: the dialog opens the folder.
                    picker.doubleClickPending = 0;
                } else if (HIWORD(wParam) != LBN_DBLCLK) {
                    // A single click opens the folder at once.
                    picker.doubleClickPending = 1;
                    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_PICK_FOLDERS, LBN_DBLCLK), lParam);
                } else {
                    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_PICK_OK, BN_CLICKED),
                                reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PICK_OK)));
                }
            } else if (LOWORD(wParam) == IDC_PICK_OK) {
                GetDlgItemTextA(dialog, IDC_PICK_PATH, picker.path, static_cast<int>(PATH_ROOM));
                EndDialog(dialog, IDOK);
            }
            break;
        default:
            break;
    }
    // Zero leaves the message to the dialog's own handling, which the posted double click relies
    // on.
    return 0;
}

// Shows the dialog until it gives a usable folder or is cancelled. startFolder is both input and
// output: it receives the chosen folder, and a cancel empties it.
int PickHostStyle(HWND owner, char* result, size_t resultRoom, char* startFolder, size_t startRoom, const char* title) {
    for (;;) {
        char file[PATH_ROOM] = "";
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        ofn.hInstance = DropkitInstance();
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrInitialDir = startFolder;
        ofn.lpstrTitle = title;
        ofn.Flags = OFN_PATHMUSTEXIST | OFN_NOVALIDATE | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
        ofn.lpfnHook = PickerHook;
        ofn.lpTemplateName = MAKEINTRESOURCE(IDD_PICK_FOLDER);
        if (!GetOpenFileNameA(&ofn)) {
            CopyBounded(startFolder, startRoom, "");
            return 0;
        }
        // A typed network path is the candidate; else the folder the user
        // browsed to, which the dialog has made current.
        std::string candidate = std::strncmp(picker.path, "\\\\", 2) == 0 ? picker.path : CurrentFolder();
        // Changing the current directory doubles as the test that the folder can be opened. A
        // candidate as long as resultRoom is refused rather than cut, since the terminator needs a
        // place.
        if (candidate.empty() || candidate.size() >= resultRoom || !SetCurrentDirectoryA(candidate.c_str())) {
            WarnMissing(owner);
            continue;
        }
        CopyBounded(startFolder, startRoom, candidate.c_str());
        CopyBounded(result, resultRoom, candidate.c_str());
        return 1;
    }
}

bool IsFolder(const std::string& path) {
    WinStatInfo info{};
    return WinStat(path.c_str(), &info) == 0 && info.isDirectory;
}

// Takes the folder part of the file name entered: "C:\maps\oak.tga" gives "C:\maps", while
// "C:\oak.tga" is cut to "C:" and gets its backslash back. A cancel leaves startFolder alone.
int PickSystemStyle(HWND owner, char* result, size_t resultRoom, const char* startFolder, const char* title) {
    for (;;) {
        char file[MAX_PATH] = "";
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = "*.*\0*.*\0";
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrInitialDir = startFolder;
        ofn.lpstrTitle = title;
        ofn.Flags = OFN_LONGNAMES | OFN_SHAREAWARE | OFN_NOVALIDATE | OFN_HIDEREADONLY;
        if (!GetOpenFileNameA(&ofn)) return 0;
        std::string folder = file;
        size_t cut = folder.rfind('\\');
        if (cut != std::string::npos) folder.resize(cut);
        // A drive root keeps its backslash: "C:" alone is a drive's current
        // folder, not its root.
        if (folder.size() == 2 && folder[1] == ':') folder += '\\';
        // Nothing validated the typed name, so the folder may not exist.
        if (cut == std::string::npos || folder.size() >= resultRoom || !IsFolder(folder)) {
            WarnMissing(owner);
            continue;
        }
        CopyBounded(result, resultRoom, folder.c_str());
        return 1;
    }
}

}  // namespace

int PickFolder(HWND owner, char* result, size_t resultRoom, char* startFolder, size_t startRoom, const char* title,
               int hostStyle) {
    if (!result || resultRoom == 0) return 0;
    // Emptied first, so a cancelled pick leaves an empty string.
    result[0] = '\0';
    if (hostStyle) return PickHostStyle(owner, result, resultRoom, startFolder, startRoom, title);
    return PickSystemStyle(owner, result, resultRoom, startFolder, title);
}
