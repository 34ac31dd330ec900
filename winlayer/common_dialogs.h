// The open-file dialog (GetOpenFileName) in its two styles:
//
// - system style: the layer's own dialog "Open" with a file name field, the
//   file list, the folder list, the file-type and drive boxes;
// - classic style with a template (OFN_ENABLETEMPLATE, the template named by
//   number in the module of hInstance) and a hook (OFN_ENABLEHOOK). The
//   template holds the dialog's controls under the ids below; any of them
//   may be hidden, and the dialog fills and serves them all the same.
//
// The folder list (lst2) shows the current folder's path, one row a level
// from the root down, then its subfolders by name; a double click (or
// LBN_DBLCLK from anywhere) opens the selected row's folder, which becomes
// the process's current folder; the path field (stc1, a static or an edit)
// shows it. The drive box (cmb2) lists the mapped drives; picking one opens
// its root. The file list (lst1) lists the current folder's files that
// match the chosen filter; picking a row puts its name into the file name
// field (edt1). OK (IDOK) takes the file name field: a folder is opened, a
// file is answered as a full path.
//
// The hook gets every message before the dialog (WM_INITDIALOG after the
// dialog has filled its controls, with the OPENFILENAMEA as lParam); an
// answer of zero lets the dialog's own handling follow, non-zero replaces
// it. A hook may end the dialog itself: EndDialog with IDOK makes
// GetOpenFileName answer TRUE with the file buffer as the hook left it.
#pragma once

#include "winlayer/win_types.h"

using LPOFNHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;  // pairs of description and pattern, ending in an empty one
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;  // from 1; 0 takes the first pair
    LPSTR lpstrFile;     // in: the initial file name; out: the full path
    DWORD nMaxFile;      // characters, terminator included
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};
using OPENFILENAME = OPENFILENAMEA;
using LPOPENFILENAMEA = OPENFILENAMEA*;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
inline constexpr DWORD OFN_NOVALIDATE = 0x00000100;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_SHAREAWARE = 0x00004000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_LONGNAMES = 0x00200000;

// Control ids of the dialog.
inline constexpr int chx1 = 0x0410;   // read-only box
inline constexpr int psh14 = 0x040d;  // "Network..."
inline constexpr int psh15 = 0x040e;  // help
inline constexpr int stc1 = 0x0440;   // path field
inline constexpr int lst1 = 0x0460;   // file list
inline constexpr int lst2 = 0x0461;   // folder list
inline constexpr int cmb1 = 0x0470;   // file-type box
inline constexpr int cmb2 = 0x0471;   // drive box
inline constexpr int edt1 = 0x0480;   // file name field

// CommDlgExtendedError's answers.
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// TRUE when the user accepted a file (or the hook ended the dialog with
// IDOK); FALSE when cancelled or failed, CommDlgExtendedError telling which
// (0 for a cancel). A path too long for lpstrFile answers FALSE with
// FNERR_BUFFERTOOSMALL and the size needed in the buffer's first two bytes.
BOOL GetOpenFileNameA(OPENFILENAMEA* ofn);
inline BOOL GetOpenFileName(OPENFILENAMEA* ofn) { return GetOpenFileNameA(ofn); }
// The error of this thread's last GetOpenFileName.
DWORD CommDlgExtendedError();
