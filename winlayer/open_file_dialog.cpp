// GetOpenFileName (common_dialogs.h): the dialog's procedure, its own
// template for the system style, and the call itself.
#include "winlayer/common_dialogs.h"

#include "winlayer/combo_box.h"
#include "winlayer/detail/open_file_lists.h"
#include "winlayer/dialog.h"
#include "winlayer/files.h"
#include "winlayer/message_box.h"
#include "winlayer/message_queue.h"
#include "winlayer/messages.h"
#include "winlayer/resources.h"
#include "winlayer/styles.h"
#include "winlayer/window.h"

#include <cstring>
#include <map>
#include <string>

using namespace winlayer;

namespace {

// Runs the file-open dialog as a modal call. GetOpenFileNameA checks the caller's structure, picks
// a template and hands the dialog procedure a run record, which the procedure files by window in a
// per-thread map. The caller's hook sees messages first; commands then go to Command, and OK or a
// double-clicked file goes on to Accept, which checks the path and fills the structure. Browsing
// changes the current directory and refills the lists. The error of the thread's last call stays
// here for CommDlgExtendedError.
thread_local DWORD lastError = 0;

// Lives on the stack of GetOpenFileNameA for the length of the modal call, so pointers to it must
// not outlast the dialog.
struct OpenFileRun {
    // The caller's structure, changed in place while the dialog runs.
    OPENFILENAMEA* ofn;
    std::string pattern;
    // Set by Accept when the path does not fit; it makes the whole call fail.
    DWORD error = 0;
};

// The dialogs open on this thread; nested ones each have their run.
thread_local std::map<HWND, OpenFileRun*> runs;

// Shared by the system controls except the help button, which starts hidden until InitDialog shows
// it for OFN_SHOWHELP.
constexpr DWORD kVisible = WS_VISIBLE | WS_CHILD;
// clang-format off
const DialogControlTemplate kSystemControls[] = {
    {-1, "Static", "File &name:", kVisible, 0, 6, 6, 90, 9},
    {edt1, "Edit", "", kVisible | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 6, 17, 90, 12},
    {lst1, "ListBox", "", kVisible | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY | WS_TABSTOP, 0, 6, 32, 90, 68},
    {-1, "Static", "&Folders:", kVisible, 0, 110, 6, 96, 9},
    {stc1, "Static", "", kVisible | SS_NOPREFIX, 0, 110, 18, 96, 9},
    {lst2, "ListBox", "", kVisible | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, 0, 110, 32, 96, 68},
    {-1, "Static", "List files of &type:", kVisible, 0, 6, 104, 90, 9},
    {cmb1, "ComboBox", "", kVisible | CBS_DROPDOWNLIST | WS_TABSTOP, 0, 6, 114, 90, 36},
    {-1, "Static", "Dri&ves:", kVisible, 0, 110, 104, 96, 9},
    {cmb2, "ComboBox", "", kVisible | CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, 0, 110, 114, 96, 68},
    {IDOK, "Button", "OK", kVisible | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 214, 6, 50, 14},
    {IDCANCEL, "Button", "Cancel", kVisible | BS_PUSHBUTTON | WS_TABSTOP, 0, 214, 24, 50, 14},
    {psh15, "Button", "&Help", WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 214, 46, 50, 14},
    {chx1, "Button", "&Read only", kVisible | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 214, 68, 50, 12},
};
// clang-format on
const DialogTemplate kSystemTemplate = {0,
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        0,
                                        0,
                                        0,
                                        270,
                                        134,
                                        "Open",
                                        "MS Sans Serif",
                                        8,
                                        kSystemControls,
                                        static_cast<int>(sizeof kSystemControls / sizeof kSystemControls[0])};

// Null before WM_INITDIALOG and after WM_DESTROY; the dialog procedure leaves such messages
// unhandled.
OpenFileRun* RunOf(HWND dialog) {
    auto it = runs.find(dialog);
    return it == runs.end() ? nullptr : it->second;
}

std::string TextOf(HWND control) {
    int n = GetWindowTextLengthA(control);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(control, text.data(), n + 1);
    // Drops the terminator's byte, and more if the text copied was shorter than the length
    // reported.
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The pattern of filter pair `index` (from 1), or "*.*".
std::string FilterPattern(const char* filter, DWORD index) {
    if (!filter || !*filter) return "*.*";
    // The filter is a run of zero-ended strings, name then pattern, closed by an empty one. For
    // Text, *.txt, All, *.* and index 2, the first pair is stepped over and the second gives *.*.
    DWORD pair = 1;
    const char* p = filter;
    while (*p) {
        const char* pattern = p + std::strlen(p) + 1;
        if (!*pattern) break;
        // Index 0 is treated as 1. An index past the last pair runs out of the loop and gives *.*
        // as well.
        if (pair == (index == 0 ? 1 : index)) return pattern;
        p = pattern + std::strlen(pattern) + 1;
        ++pair;
    }
    return "*.*";
}

bool IsFolder(const std::string& path) {
    WinStatInfo info{};
    return WinStat(path.c_str(), &info) == 0 && info.isDirectory;
}

// Tells which names Accept must not join to the current folder: those starting with one or two
// backslashes, or with a colon as the second character.
bool IsAbsolute(const std::string& path) {
    return path.rfind("\\\\", 0) == 0 || (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '\\');
}

std::string CurrentFolder() {
    char buffer[1024] = "";
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    // When the buffer is too small the call returns the size it needs, so a result that is not
    // below the buffer size means no usable text.
    return n > 0 && n < sizeof buffer ? std::string(buffer) : std::string();
}

bool OpenFolder(HWND dialog, OpenFileRun& run, const std::string& folder) {
    // The directory must change before the lists are filled, because FillOpenFileLists is given no
    // folder. On failure the lists are left alone.
    if (folder.empty() || !SetCurrentDirectoryA(folder.c_str())) return false;
    FillOpenFileLists(dialog, run.pattern.c_str());
    return true;
}

void FillFileTypes(HWND dialog, const OPENFILENAMEA& ofn) {
    HWND types = GetDlgItem(dialog, cmb1);
    // A caller's template may lack this control, so here and elsewhere a missing one is skipped.
    if (!types || !ofn.lpstrFilter) return;
    for (const char* p = ofn.lpstrFilter; *p;) {
        const char* pattern = p + std::strlen(p) + 1;
        SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
        // A last name without a pattern is still listed, but ends the walk; FilterPattern answers
        // *.* for it.
        if (!*pattern) break;
        p = pattern + std::strlen(pattern) + 1;
    }
    // nFilterIndex counts from 1 and rows from 0, so index 3 selects row 2; index 0 selects the
    // first row.
    SendMessageA(types, CB_SETCURSEL, ofn.nFilterIndex > 0 ? ofn.nFilterIndex - 1 : 0, 0);
}

void InitDialog(HWND dialog, OpenFileRun& run) {
    OPENFILENAMEA& ofn = *run.ofn;
    if (ofn.lpstrTitle) SetWindowTextA(dialog, ofn.lpstrTitle);
    // Done before the lists are filled so that they show this folder. If it fails, the dialog
    // opens in the current one.
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir) SetCurrentDirectoryA(ofn.lpstrInitialDir);
    FillFileTypes(dialog, ofn);
    FillOpenFileLists(dialog, run.pattern.c_str());
    if (HWND name = GetDlgItem(dialog, edt1)) SetWindowTextA(name, ofn.lpstrFile ? ofn.lpstrFile : "");
    if (HWND readOnly = GetDlgItem(dialog, chx1)) {
        if (ofn.Flags & OFN_HIDEREADONLY) ShowWindow(readOnly, SW_HIDE);
        // Set even when the box is hidden, since Accept reads the mark back into the flags.
        SendMessageA(readOnly, BM_SETCHECK, (ofn.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (HWND help = GetDlgItem(dialog, psh15))
        if (ofn.Flags & OFN_SHOWHELP) ShowWindow(help, SW_SHOW);
}

// OK: a folder in the file name field is opened; a file ends the dialog
// with its full path in the caller's buffer.
void Accept(HWND dialog, OpenFileRun& run) {
    OPENFILENAMEA& ofn = *run.ofn;
    HWND nameField = GetDlgItem(dialog, edt1);
    std::string name = nameField ? TextOf(nameField) : "";
    // With no name typed, OK does nothing and the dialog stays open.
    if (name.empty()) return;
    std::string folder = CurrentFolder();
    std::string path = IsAbsolute(name) ? name : folder + (folder.empty() || folder.back() == '\\' ? "" : "\\") + name;
    if (IsFolder(path)) {
        // The field is cleared only if the folder was opened; otherwise the name stays for
        // correction.
        if (OpenFolder(dialog, run, path) && nameField) SetWindowTextA(nameField, "");
        return;
    }
    if (!(ofn.Flags & OFN_NOVALIDATE)) {
        size_t cut = path.rfind('\\');
        // A cut at 2 means a file in a drive's root, where the backslash must be kept: C:\a.txt
        // gives C:\, but C:\docs\a.txt gives C:\docs.
        std::string parent = cut == std::string::npos ? folder : path.substr(0, cut == 2 ? 3 : cut);
        // Requiring the file to exist also requires its folder, and the folder's message wins when
        // both are missing.
        bool pathBad = (ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsFolder(parent);
        bool fileBad = (ofn.Flags & OFN_FILEMUSTEXIST) && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        if (pathBad || fileBad) {
            std::string text = path + "\n" + (pathBad ? "The folder does not exist." : "The file does not exist.") +
                               "\nCheck the name and try again.";
            MessageBoxA(dialog, text.c_str(), ofn.lpstrTitle ? ofn.lpstrTitle : "Open", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // The extra 1 is for the terminator. A path that does not fit is not cut short; the call fails
    // instead.
    if (path.size() + 1 > ofn.nMaxFile) {
        // The size needed goes into the buffer's first two bytes.
        if (ofn.nMaxFile >= 2) {
            auto needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        }
        run.error = FNERR_BUFFERTOOSMALL;
        // Ends as a cancel, while run.error lets the caller tell this from the user's own cancel.
        EndDialog(dialog, IDCANCEL);
        return;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    size_t slash = path.rfind('\\');
    size_t offset = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    ofn.nFileOffset = static_cast<WORD>(offset);
    // For C:\docs\a.txt the name starts at 8 and the extension at 10. A name with no dot, or only
    // a leading one, gets the index of the terminator; a dot in a folder name is ignored.
    ofn.nFileExtension = static_cast<WORD>(dot != std::string::npos && dot > offset ? dot + 1 : path.size());
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        std::string title = path.substr(offset);
        // Unlike the path, the title is cut to fit, with one byte kept for the terminator.
        size_t n = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, title.data(), n);
        ofn.lpstrFileTitle[n] = '\0';
    }
    // Without the check box the caller's read-only flag stays as it was.
    if (HWND readOnly = GetDlgItem(dialog, chx1)) {
        if (SendMessageA(readOnly, BM_GETCHECK, 0, 0) == BST_CHECKED)
            ofn.Flags |= OFN_READONLY;
        else
            ofn.Flags &= ~OFN_READONLY;
    }
    EndDialog(dialog, IDOK);
}

void Command(HWND dialog, OpenFileRun& run, WORD id, WORD code) {
    switch (id) {
        case lst2:
            if (code == LBN_DBLCLK) {
                LRESULT row = SendDlgItemMessageA(dialog, lst2, LB_GETCURSEL, 0, 0);
                // No selected row gives LB_ERR, which is negative.
                if (row >= 0) OpenFolder(dialog, run, FolderOfRow(dialog, static_cast<int>(row)));
            }
            break;
        case cmb2:
            if (code == CBN_SELCHANGE) {
                LRESULT row = SendDlgItemMessageA(dialog, cmb2, CB_GETCURSEL, 0, 0);
                // The backslash added to the row's text below makes it name the drive's root.
                std::string drive = ComboRowText(GetDlgItem(dialog, cmb2), static_cast<int>(row));
                // A drive that cannot be opened leaves the lists as they were.
                if (drive.empty() || !OpenFolder(dialog, run, drive + "\\"))
                    FillOpenFileLists(dialog, run.pattern.c_str());
            }
            break;
        case cmb1:
            if (code == CBN_SELCHANGE) {
                LRESULT row = SendDlgItemMessageA(dialog, cmb1, CB_GETCURSEL, 0, 0);
                run.pattern = FilterPattern(run.ofn->lpstrFilter, static_cast<DWORD>(row + 1));
                // Written at once, so the caller sees the last type chosen even after a cancel.
                run.ofn->nFilterIndex = static_cast<DWORD>(row + 1);
                FillOpenFileLists(dialog, run.pattern.c_str());
            }
            break;
        case lst1:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                HWND files = GetDlgItem(dialog, lst1);
                LRESULT row = SendMessageA(files, LB_GETCURSEL, 0, 0);
                LRESULT n = SendMessageA(files, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
                // With no row selected the length is negative, and there is no text to copy.
                if (n < 0) break;
                std::string name(static_cast<size_t>(n) + 1, '\0');
                SendMessageA(files, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(name.data()));
                SetDlgItemTextA(dialog, edt1, name.c_str());
                // Accept reads the name from the edit field, so the field must be filled first.
                if (code == LBN_DBLCLK) Accept(dialog, run);
            }
            break;
        case IDOK:
            Accept(dialog, run);
            break;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            break;
        default:
            break;
    }
}

INT_PTR CALLBACK OpenFileProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* run = reinterpret_cast<OpenFileRun*>(lParam);
        // Filed before InitDialog, so that messages its calls cause already find their run.
        runs[dialog] = run;
        InitDialog(dialog, *run);
        // At this message the hook gets the caller's structure in lParam, and its result is
        // ignored.
        if ((run->ofn->Flags & OFN_ENABLEHOOK) && run->ofn->lpfnHook)
            run->ofn->lpfnHook(dialog, msg, wParam, reinterpret_cast<LPARAM>(run->ofn));
        return TRUE;
    }
    OpenFileRun* run = RunOf(dialog);
    if (!run) return FALSE;
    if (msg == WM_DESTROY) {
        // Only the map entry goes; the record still belongs to GetOpenFileNameA, so the hook can
        // be called through it afterwards.
        runs.erase(dialog);
        if ((run->ofn->Flags & OFN_ENABLEHOOK) && run->ofn->lpfnHook) run->ofn->lpfnHook(dialog, msg, wParam, lParam);
        return FALSE;
    }
    // A nonzero answer from the hook ends the handling, so it can stop even OK from reaching
    // Accept.
    if ((run->ofn->Flags & OFN_ENABLEHOOK) && run->ofn->lpfnHook && run->ofn->lpfnHook(dialog, msg, wParam, lParam))
        return TRUE;
    if (msg == WM_COMMAND) {
        Command(dialog, *run, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn) {
    lastError = 0;
    // The size is checked before any other field is read.
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA)) {
        lastError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // Accept writes to this buffer without a null test of its own.
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        lastError = CDERR_INITIALIZATION;
        return FALSE;
    }
    const DialogTemplate* tmpl = &kSystemTemplate;
    if (ofn->Flags & OFN_ENABLETEMPLATE) {
        tmpl = FindDialogTemplate(ofn->hInstance, ofn->lpTemplateName);
        if (!tmpl) {
            lastError = CDERR_FINDRESFAILURE;
            return FALSE;
        }
    }
    // Must be read before the dialog runs, since browsing moves the current directory.
    std::string before = CurrentFolder();
    OpenFileRun run{ofn, FilterPattern(ofn->lpstrFilter, ofn->nFilterIndex)};
    INT_PTR result =
        DialogBoxIndirectParamA(ofn->hInstance, tmpl, ofn->hwndOwner, OpenFileProc, reinterpret_cast<LPARAM>(&run));
    // Restores the directory after a cancel or failure too. Without the flag it stays where the
    // user browsed to.
    if (ofn->Flags & OFN_NOCHANGEDIR) SetCurrentDirectoryA(before.c_str());
    // A result of -1 means that the dialog failed, which is different from IDCANCEL.
    if (result == -1) {
        lastError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    // A plain cancel leaves 0 here, so a FALSE result with error 0 means that the user backed out.
    lastError = run.error;
    return result == IDOK && run.error == 0;
}

DWORD CommDlgExtendedError() { return lastError; }
