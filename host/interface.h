// Interface: what the host offers a plug-in while it is edited (and at any
// time through GetCOREInterface): rollup pages in the command panel, time,
// selection, viewports and redraws, node creation, command modes, the
// viewport background, folders, picking and merging.
#pragma once

#include "host/inode.h"
#include "host/mouse.h"
#include "host/viewport.h"

// Flags of AddRollupPage.
constexpr DWORD APPENDROLL_CLOSED = 1 << 0;

// Flags of RedrawViews.
constexpr DWORD REDRAW_BEGIN = 1 << 0;
constexpr DWORD REDRAW_INTERACTIVE = 1 << 1;
constexpr DWORD REDRAW_END = 1 << 2;
constexpr DWORD REDRAW_NORMAL = 1 << 3;

// Aspect settings of the viewport background image.
constexpr int VIEWPORT_BKG_ASPECT_VIEW = 0;
constexpr int VIEWPORT_BKG_ASPECT_BITMAP = 1;
constexpr int VIEWPORT_BKG_ASPECT_OUTPUT = 2;  // follow the renderer's aspect

// Folders of GetDir.
constexpr int APP_FONT_DIR = 0;
constexpr int APP_SCENE_DIR = 1;
constexpr int APP_IMPORT_DIR = 2;
constexpr int APP_EXPORT_DIR = 3;
constexpr int APP_HELP_DIR = 4;
constexpr int APP_EXPRESSION_DIR = 5;
constexpr int APP_PREVIEW_DIR = 6;
constexpr int APP_IMAGE_DIR = 7;
constexpr int APP_SOUND_DIR = 8;
constexpr int APP_PLUGCFG_DIR = 9;
constexpr int APP_MAXSTART_DIR = 10;
constexpr int APP_VPOST_DIR = 11;
constexpr int APP_DRIVERS_DIR = 12;
constexpr int APP_AUTOBACK_DIR = 13;
constexpr int APP_MATLIB_DIR = 14;
constexpr int APP_SCRIPTS_DIR = 15;
constexpr int APP_STARTUPSCRIPTS_DIR = 16;
constexpr int APP_MAXROOT_DIR = 17;

class Interface {
public:
    virtual ~Interface() = default;

    // Rollup pages: a modeless dialog from template dlgTemplate of module
    // hInst, run by dlgProc, which receives param with WM_INITDIALOG.
    virtual HWND AddRollupPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title,
                               LPARAM param = 0, DWORD flags = 0) = 0;
    virtual void DeleteRollupPage(HWND hRollup) = 0;
    virtual void RegisterDlgWnd(HWND hDlg) = 0;
    virtual int UnRegisterDlgWnd(HWND hDlg) = 0;
    // Lets the panel drag-scroll when the mouse is dragged over a rollup.
    virtual void RollupMouseMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    virtual TimeValue GetTime() = 0;
    virtual void SetTime(TimeValue t, BOOL redraw = TRUE) = 0;

    virtual INode* GetRootNode() = 0;
    virtual INode* GetINodeByName(const char* name) = 0;
    virtual int GetSelNodeCount() = 0;
    virtual INode* GetSelNode(int i) = 0;
    // Selects node, replacing the selection when clearSel is nonzero.
    virtual void SelectNode(INode* node, int clearSel = 1) = 0;
    virtual void ClearNodeSelection(BOOL redraw = TRUE) = 0;

    virtual ViewExp* GetActiveViewport() = 0;
    // The viewport whose window is hWnd (null for another window); release
    // it with ReleaseViewport like the active one.
    virtual ViewExp* GetViewport(HWND hWnd) {
        (void)hWnd;
        return nullptr;
    }
    virtual void ReleaseViewport(ViewExp* vpt) = 0;
    virtual void RedrawViews(TimeValue t, DWORD vpFlags = REDRAW_NORMAL, ReferenceTarget* change = nullptr) = 0;

    // The active viewport's background image: its file name ("" for none)
    // and aspect setting.
    virtual const char* GetBkgImageName() = 0;
    virtual int GetBkgImageAspect() = 0;
    virtual void SetBkgImageAspect(int aspect) = 0;

    // A new object through the class descriptor registered for the pair, or null.
    virtual void* CreateInstance(SClass_ID superID, Class_ID classID) = 0;
    // A new node under the root holding obj (recorded for undo when holding).
    virtual INode* CreateObjectNode(Object* obj) = 0;
    // Finishes the creation in progress with the object placed at tm.
    virtual void NonMouseCreate(Matrix3 tm) = 0;

    virtual void PushCommandMode(CommandMode* m) = 0;
    virtual void PopCommandMode() = 0;
    virtual void SetCommandMode(CommandMode* m) = 0;
    // Removes m wherever it stands among the modes.
    virtual void DeleteMode(CommandMode* m) = 0;
    virtual CommandMode* GetCommandMode() = 0;
    virtual void SetStdCommandMode(int cid) = 0;

    virtual const char* GetDir(int which) = 0;

    // The node drawn at pt in hWnd's viewport, or null.
    virtual INode* PickNode(HWND hWnd, IPoint2 pt) = 0;
    // Adds a scene file's nodes to the scene; answers nonzero on success.
    virtual int MergeFromFile(const char* name, BOOL mergeAll = TRUE, BOOL selMerged = FALSE) = 0;
};

Interface* GetCOREInterface();
